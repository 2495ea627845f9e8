#include "engine/device/SoundOutput.h"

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
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestApp app;
    SoundOutput output;
    ASSERT_TRUE(output.IsOpen());
    for (int count = 0; count < SoundOutput::channelCount + 2; ++count) PlayLooping();
    output.Update();
    EXPECT_EQ(output.SoundingChannels(), SoundOutput::channelCount);
}

TEST(SoundOutput, WithoutADeviceTheSourcesPlayUnheard) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    TestApp app;
    SoundOutput output;
    EXPECT_FALSE(output.IsOpen());
    const AudioSource& source = PlayLooping();
    output.Update();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
