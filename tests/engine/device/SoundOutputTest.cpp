/*
 * Checks how playing sources reach the sound device, and the limiter on its own. SDL's driver is
 * chosen through the environment, once as a device that makes no sound and once as a missing one.
 */
#include "engine/device/SoundOutput.h"

#include <algorithm>
#include <cstdlib>

#include "support/TestApp.h"

namespace engine {
namespace {

AudioSource& PlayLooping() {
    AudioSource& source = CreateObject("Source").Add<AudioSource>();
    source.clip = AudioClip::Load("AudioClips/hit_1");
    source.loop = true;
    source.Play();
    return source;
}

TEST(SoundOutput, SoundsAsManySourcesAsItHasChannels) {
    // Must be set before the output is built, which is when the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestApp app;
    SoundOutput output;
    ASSERT_TRUE(output.IsOpen());
    // Two sources more than there are channels: the surplus must do without one.
    for (int count = 0; count < SoundOutput::channelCount + 2; ++count) PlayLooping();
    output.Update();
    EXPECT_EQ(output.SoundingChannels(), SoundOutput::channelCount);
}

TEST(SoundOutput, WithoutADeviceTheSourcesPlayUnheard) {
    // SDL has no driver of this name, so opening fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    TestApp app;
    SoundOutput output;
    EXPECT_FALSE(output.IsOpen());
    const AudioSource& source = PlayLooping();
    output.Update();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(SoundOutput, TheLimiterLeavesOneSoundAloneAndKeepsAnySumWithinFullScale) {
    for (const float sample : {0.0f, 0.3f, -0.5f, SoundOutput::limiterKnee})
        EXPECT_EQ(SoundOutput::Limit(sample), sample);
    float previous = SoundOutput::limiterKnee;
    // Goes up in steps of a tenth, far past full scale, to show that louder input does not come
    // out quieter.
    for (float sample = 0.71f; sample < 40; sample *= 1.1f) {
        const float limited = SoundOutput::Limit(sample);
        EXPECT_GE(limited, previous) << sample;
        EXPECT_LE(limited, 1) << sample;
        EXPECT_EQ(SoundOutput::Limit(-sample), -limited);
        // For larger input the result may round to exactly 1, so it is held strictly below only up
        // to here.
        if (sample < 2) {
            EXPECT_LT(limited, std::min(sample, 1.0f)) << sample;
        }
        previous = limited;
    }
    // No kink at the knee, which would be heard as a buzz on loud notes.
    const float slope = (SoundOutput::Limit(SoundOutput::limiterKnee + 0.001f) - SoundOutput::limiterKnee) / 0.001f;
    EXPECT_NEAR(slope, 1, 0.01);
}

}  // namespace
}  // namespace engine
