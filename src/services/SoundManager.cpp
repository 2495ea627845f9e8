/*
 * Plays each sound as a routine that starts a source, waits until it falls silent and then
 * releases it. An effect must pass the volume test, the limits that Admit sets for its clip name
 * and the search for an idle source; it is dropped at the first that fails. Music skips these
 * tests and has a source of its own.
 */
#include "services/SoundManager.h"

#include "core/Constants.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Tween.h"

namespace {

constexpr float placedSpatialBlend = 0.6f;
constexpr float musicFadeSeconds = 1;

SettingRoammingData& Settings() { return BaseRoamingData::Instance().GetSettingRoammingData(); }

// Returns the number of this play.
unsigned Start(engine::AudioSource& source, SoundManager::Clip clip, float volume, float spatialBlend, bool loop) {
    source.clip = std::move(clip);
    source.volume = volume;
    source.spatialBlend = spatialBlend;
    source.loop = loop;
    source.object.SetActive(true);
    source.Play();
    return source.PlayCount();
}

void Release(engine::AudioSource& source) {
    source.clip = nullptr;
    source.object.SetActive(false);
}

}  // namespace

void SoundManager::PlaySoundSFX(engine::Vec3 position, std::span<const Clip> clips) {
    if (!clips.empty()) PlaySoundFx(clips[random.Range(0, static_cast<int>(clips.size()))], position);
}

void SoundManager::PlaySoundFx(const Clip& clip, engine::Vec3 position) {
    // A null clip or a volume of zero ends here, before anything is copied or counted.
    if (clip && SoundFxVolume() > 0) StartRoutine(IEPlayFx(GetOrLoadClip(clip), position));
}

// Started even at volume zero, so that raising the volume later makes it heard.
void SoundManager::PlaySoundMusic(const Clip& clip) { StartRoutine(IEPlayMusic(GetOrLoadClip(clip))); }

float SoundManager::SoundFxVolume() const { return Settings().soundValue; }

void SoundManager::SetSoundFxVolume(float value) {
    // The exchange stores the new value and gives back the old one; an equal value skips the
    // sources and the save.
    if (std::exchange(Settings().soundValue, value) == value) return;
    SetSoundVolumValue(value);
    Settings().SaveData();
}

float SoundManager::BgMusicVolume() const { return Settings().musicValue; }

void SoundManager::SetBgMusicVolume(float value) {
    if (std::exchange(Settings().musicValue, value) == value) return;
    SetMusicVolumValue(value);
    Settings().SaveData();
}

void SoundManager::SetSoundVolumValue(float value) {
    for (engine::AudioSource* source : sourceInstances) source->volume = value;
}

void SoundManager::SetMusicVolumValue(float value) { musicAudioSource->volume = value; }

SoundManager::Clip SoundManager::GetOrLoadClip(const Clip& clip) {
    // The first clip of a name is copied and serves all later plays of that name, so different
    // clips must not share one.
    Clip& copy = clipsLib[clip->name];
    if (!copy) copy = std::make_shared<engine::AudioClip>(*clip);
    return copy;
}

engine::AudioSource* SoundManager::GetOrCreateSource() {
    for (engine::AudioSource* source : sourceInstances) {
        if (!source->IsPlaying()) return source;
    }
    if (std::ssize(sourceInstances) >= ConfigConstants::LimitSoundPlayingNumber) return nullptr;
    return sourceInstances.emplace_back(object.AddChild("EffectSource").Add<engine::AudioSource>());
}

bool SoundManager::Admit(const std::string& clipName) {
    const double now = engine::GetClock().UnscaledTime();
    const auto [entry, isFirst] = playingFx.try_emplace(clipName);
    Plays& plays = entry->second;
    // With the defaults, a sixth play at once is refused, and so is one 0.05 seconds after the
    // last start. A refusal leaves lastStart as it was, so repeated requests do not put off the
    // next play.
    if (!isFirst && (plays.count >= maxSameFxAllow || now - plays.lastStart < minTimeBetweenSameFx)) return false;
    plays = {plays.count + 1, now};
    return true;
}

// The clip is taken by value, since the routine outlives the call that started it.
engine::Routine SoundManager::IEPlayFx(Clip clip, engine::Vec3 position) {
    if (!Admit(clip->name)) co_return;
    if (const engine::Ref<engine::AudioSource> source = GetOrCreateSource()) {
        source->transform.SetPosition(position);
        // The manager's own position means a sound without direction, for that is what
        // PlaySoundSFX passes when it is given no place.
        const float spatialBlend = position == transform.Position() ? 0 : placedSpatialBlend;
        const unsigned play = Start(*source, clip, SoundFxVolume(), spatialBlend, false);
        while (source->IsPlaying() && source->PlayCount() == play) co_await engine::NextFrame();
        // In the frame in which it fell silent, another play may have taken it already.
        if (source->PlayCount() == play) Release(*source);
    }
    // Undoes the count from Admit, also when no source was idle; otherwise the name would in time
    // be refused for good.
    --playingFx[clip->name].count;
}

engine::Routine SoundManager::IEPlayMusic(Clip clip) {
    Start(*musicAudioSource, clip, BgMusicVolume(), 0, true);
    co_await engine::NextFrame();
    if (musicAudioSource->clip != clip) {
        musicAudioSource->volume = 0;
        engine::TweenField(*musicAudioSource, musicAudioSource->volume, 1, musicFadeSeconds).SetLoops(2, true);
    }
    while (musicAudioSource->IsPlaying()) co_await engine::NextFrame();
    Release(*musicAudioSource);
}

void PlayInterfaceSound(const std::string& name) {
    if (SoundManager* manager = SoundManager::Instance()) {
        // With no variants, PlaySoundSFX plays nothing.
        manager->PlaySoundSFX(engine::AudioClip::LoadVariants("AudioClips/" + name));
    }
}
