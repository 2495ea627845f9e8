/*
 * Plays clips on numbered tracks, each with a clock of its own. SetAnimation puts a clip on a
 * track, Advance moves the clocks and raises the cues they pass, and Blend mixes the tracks in
 * ascending order, which the map keeps.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include "engine/animation/Skeleton.h"
#include "engine/runtime/Log.h"

namespace engine {

void ClipPlayer::SetAnimation(int track, std::string_view clipName, bool loop) {
    const auto found =
        std::ranges::find(clips, clipName, [](const ClipPtr& clip) { return std::string_view(clip->name); });
    if (found == clips.end()) return LogError(fmt::format("\"{}\" has no clip \"{}\"", object.name, clipName));

    // Whether it loops is the caller's choice; the changed copy takes the clip's place, to be made only once.
    if ((*found)->looping != loop) {
        // Clips are shared and const, so other holders, including tracks already playing this one,
        // keep the old setting.
        AnimationClip changed = **found;
        changed.looping = loop;
        *found = changed.Share();
    }
    // The new Playback starts at time 0, so naming the clip that already plays restarts it.
    tracks[track] = {*found};
}

std::string_view ClipPlayer::AnimationName(int track) const {
    const auto found = tracks.find(track);
    return found != tracks.end() ? std::string_view(found->second.clip->name) : std::string_view{};
}

void ClipPlayer::Advance(float seconds) {
    std::vector<const AnimationClip::Cue*> cues;
    for (auto& [track, playback] : tracks) {
        // The end is left out: a cue at 0.3 is skipped by the step from 0.2 to 0.3 and raised by
        // the next, so only once.
        playback.clip->CollectCues(playback.time, playback.time + seconds, cues);
        playback.time += seconds;
    }
    if (cues.empty()) return;

    const auto keptAlive = tracks;  // a listener may set another clip
    for (const AnimationClip::Cue* cue : cues) onEvent.Raise(cue->name);
}

void ClipPlayer::Blend(Skeleton& skeleton) const {
    for (const auto& [track, playback] : tracks) {
        skeleton.MixClip(playback.clip, playback.time, 1);
        skeleton.CloseLayer(1);
    }
}

}  // namespace engine
