/*
 * Checks when SoundManager lets a sound start: the gap between starts of one clip, the number of
 * its overlapping plays, the size of the pool and the volume. Tests count the sources that are
 * playing after each step. Waits of 0.12 seconds keep the gap of a tenth of a second from hiding
 * the other limits.
 */
#include "services/SoundManager.h"

#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Clock.h"
#include "support/TestApp.h"

namespace {

class SoundManagerTest : public testing::Test {
protected:
    static SoundManager::Clip LongClip(const std::string& name) {
        // A copy, so that the new name does not reach the loaded clip. Every play thus brings a
        // clip object of its own, and the limits can only hold if clips are told apart by name.
        auto clip = std::make_shared<engine::AudioClip>(*engine::AudioClip::Load("AudioClips/victory"));
        clip->name = name;
        return clip;
    }
    static std::size_t Playing() { return engine::PlayingAudioSources().size(); }
    void Play(const std::string& name, engine::Vec3 position = {}) { sounds.PlaySoundFx(LongClip(name), position); }
    void WaitForSilence() {
        ASSERT_TRUE(app.WaitUntil([] { return Playing() == 0; }));
        app.StepFrames();
    }

    TestApp app;
    SoundManager& sounds = engine::CreateObject("SoundManager").Add<SoundManager>();
};

TEST_F(SoundManagerTest, OneClipStartsOnceATenthOfASecondAndOverlapsFiveTimes) {
    for (int i = 0; i < 10; ++i) Play("horn");
    EXPECT_EQ(Playing(), 1u);
    // With the first start this makes seven attempts, of which five may sound together.
    for (int i = 0; i < 6; ++i) {
        app.Wait(0.12f);
        Play("horn");
    }
    EXPECT_EQ(Playing(), 5u);
    WaitForSilence();
    Play("horn");
    EXPECT_EQ(Playing(), 1u);
}

// The gap between two starts of a clip is real time: a popup that stops the game's time must not mute its buttons.
TEST_F(SoundManagerTest, APausedGameStillSoundsEachTap) {
    engine::GetClock().timeScale = 0;
    Play("button");
    app.Wait(0.05f);
    Play("button");
    EXPECT_EQ(Playing(), 1u);
    // Now 0.12 seconds after the first start. The play refused at 0.05 must not have begun a new
    // gap.
    app.Wait(0.07f);
    Play("button");
    EXPECT_EQ(Playing(), 2u);
}

TEST_F(SoundManagerTest, AFullPoolDropsAPlayWithoutCountingIt) {
    // Thirty different names, so that only the size of the pool sets the limit.
    for (int i = 0; i < 30; ++i) Play(std::to_string(i));
    // Six refused plays, more than the five overlaps allowed: had they been counted, "late" would
    // stay mute later.
    for (int i = 0; i < 6; ++i) {
        Play("late");
        app.Wait(0.12f);
    }
    EXPECT_EQ(Playing(), 30u);
    WaitForSilence();
    Play("late");
    EXPECT_EQ(Playing(), 1u);
    EXPECT_EQ(sounds.object.Children().size(), 30u);
}

TEST_F(SoundManagerTest, ASourceTakenInTheFrameInWhichItFellSilentPlaysOn) {
    Play("first");
    bool replaced = false;
    engine::OnPhase(engine::Phase::Input, [&] {
        // The exchange lets the second sound start once only, in the first frame that finds
        // silence.
        if (Playing() == 0 && !std::exchange(replaced, true)) Play("second");
    });
    ASSERT_TRUE(app.WaitUntil([&] { return replaced; }));
    app.StepFrames(2);
    EXPECT_EQ(Playing(), 1u);
}

TEST_F(SoundManagerTest, PlaysAtTheSavedVolumeAndWithDirectionOnlyFromElsewhere) {
    sounds.SetSoundFxVolume(0);
    Play("near");
    EXPECT_EQ(Playing(), 0u);

    sounds.SetSoundFxVolume(0.25f);
    // Follows the silent play without a wait, so a play at volume 0 must not start the gap.
    Play("near");
    Play("far", {3, 0, 0});
    const std::vector<engine::AudioSource*> sources = engine::PlayingAudioSources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->spatialBlend, 0);
    EXPECT_EQ(sources[1]->spatialBlend, 0.6f);
    EXPECT_EQ(sources[1]->volume, 0.25f);
    EXPECT_EQ(BaseRoamingData::LoadOrCreateUserData()->GetSettingRoammingData().soundValue, 0.25f);
}

}  // namespace
