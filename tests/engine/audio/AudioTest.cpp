/*
 * Tests the path from a JSON sound recipe to what a listener hears. Recipes are parsed and
 * synthesised into samples, whose pitch and brightness are judged by counting zero crossings. The
 * shipped clips are then measured for peak, edges and loudness, and compared with one another. The
 * last tests play sources under a TestApp, whose waits move sounds towards their end, and check
 * the left and right levels at a camera's ear.
 */
#include <ranges>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Json.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// The layer text is pasted between the brackets, so an empty string gives an empty list of layers.
// Error messages can be searched for the name test.json.
SoundRecipe Recipe(const std::string& layer) {
    return ReadSoundRecipe(Json::Parse(R"({"peak": 0.5, "layers": [)" + layer + "]}", "test.json"));
}

// A plain wave rises through zero once a cycle, so over one second the count is about its
// frequency. Fewer than two samples give 0.
int RisingZeroCrossings(std::span<const float> samples) {
    int count = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) count += samples[index - 1] < 0 && samples[index] >= 0;
    return count;
}

AudioSource& AddHalfSecondSource() {
    AudioSource& source = CreateObject("Source").Add<AudioSource>();
    source.clip =
        std::make_shared<AudioClip>(AudioClip{"tone", Recipe(R"({"wave": "Sine", "length": 0.5, "pitch": 440})")});
    return source;
}

TEST(SoundRecipe, NotesFollowEachOtherAtTheirPitches) {
    const auto samples =
        Recipe(R"({"wave": "Sine", "length": 1, "pitch": 200, "notes": [0, 12], "step": 1})").Synthesise();
    // The second note starts one step, 1 s, after the first and lasts 1 s itself, which makes two
    // seconds in all.
    ASSERT_EQ(samples.size(), 2u * soundSampleRate);
    EXPECT_NEAR(RisingZeroCrossings(std::span(samples).first(soundSampleRate)), 200, 2);
    // Note 12 is an octave up, which doubles 200 to 400. The tolerance of 2 allows for crossings
    // lost where a note begins or ends.
    EXPECT_NEAR(RisingZeroCrossings(std::span(samples).last(soundSampleRate)), 400, 2);
}

TEST(SoundRecipe, FiltersMakeNoiseDullOrBright) {
    // Noise has no pitch, but the higher its content lies, the more often it crosses zero.
    const auto brightness = [](const std::string& filter) {
        const std::string layer = R"({"wave": "Noise", "length": 1, "cutoff": 800, "filter": ")" + filter + "\"}";
        return RisingZeroCrossings(Recipe(layer).Synthesise());
    };
    EXPECT_LT(brightness("Low"), 1000);
    EXPECT_GT(brightness("Band"), brightness("Low"));
    EXPECT_GT(brightness("High"), 10000);
}

TEST(SoundRecipe, AFaultyLayerIsRefusedByFileAndField) {
    // A layer with one fault is paired with the field that the message must name. The last pair is
    // the empty list, where the fault is in the recipe itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"wave": "Flute", "length": 1, "pitch": 200})", "wave"},
        {R"({"wave": "Sine", "length": 0, "pitch": 200})", "length"},
        {R"({"wave": "Sine", "length": 1, "pitch": [200]})", "pitch"},
        {R"({"wave": "Noise", "length": 1, "filter": "Low", "cutoff": 30000})", "cutoff"},
        {"", "layers"},
    };
    for (const auto& [layer, field] : cases) {
        try {
            Recipe(layer);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted " << layer;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.find("test.json") != message.npos && message.find(field) != message.npos) << message;
        }
    }
}

// In decibels of full scale, over the loudest 50 ms: roughly how loud a short sound seems.
float LoudestStretch(std::span<const float> samples) {
    // A twentieth of a second, or the whole sound if it is shorter. At least one sample is needed,
    // because the width is a divisor below.
    const std::size_t width = std::min<std::size_t>(samples.size(), soundSampleRate / 20);
    double sum = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        sum += samples[index] * samples[index];
        // Takes out the sample that has just left the window: with a width of 3, index 3 removes
        // sample 0 and leaves 1 to 3.
        if (index >= width) sum -= samples[index - width] * samples[index - width];
        loudest = std::max(loudest, sum);
    }
    // The sum holds squares, hence a factor of 10 and not 20: a constant 0.5 has a mean square of
    // 0.25, which is about -6 dB.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(width)));
}

TEST(AudioClip, EveryShippedSoundIsAudibleAndNeitherClipsNorClicksNorStandsOut) {
    TestApp app;
    const std::vector<std::string> files = GetResources().ListFiles("AudioClips");
    // With no files the loop would check nothing and the median below would have no element to
    // read.
    ASSERT_FALSE(files.empty());
    std::vector<std::pair<float, std::string>> levels;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto samples = AudioClip::Load(file.substr(0, file.rfind('.')))->recipe.Synthesise();
        const float peak = std::ranges::max(samples | std::views::transform([](float s) { return std::abs(s); }));
        // Below the mixer's knee, so that a sound on its own is heard as it was made.
        EXPECT_LT(peak, 0.7f);
        EXPECT_GT(peak, 0.1f);
        EXPECT_NEAR(samples.front(), 0, 0.001);
        EXPECT_NEAR(samples.back(), 0, 0.001);
        // Soft edges: a quarter of a millisecond in, and as long before the end, it is still or already faint.
        const std::size_t edge = soundSampleRate / 4000;
        for (const std::size_t index : {edge, samples.size() - 1 - edge}) EXPECT_LT(std::abs(samples[index]), peak / 5);
        levels.emplace_back(LoudestStretch(samples), file);
    }
    // Pairs sort by level first, so the front is the quietest sound and the back the loudest.
    std::ranges::sort(levels);
    const float median = levels[levels.size() / 2].first;
    // 6 dB is about twice the amplitude of the median sound, and 24 dB below is about a sixteenth
    // of it.
    EXPECT_LT(levels.back().first, median + 6) << levels.back().second << " is far louder than the rest";
    EXPECT_GT(levels.front().first, median - 24) << levels.front().second << " can hardly be heard";
}

TEST(AudioClip, VariantsAreFoundByNumber) {
    TestApp app;
    const auto hits = AudioClip::LoadVariants("AudioClips/hit");
    ASSERT_EQ(hits.size(), 3u);
    // Shared pointers are compared, so both ways of loading must hand out the same clip object.
    EXPECT_EQ(hits[2], AudioClip::Load("AudioClips/hit_3"));
    EXPECT_EQ(AudioClip::LoadVariants("AudioClips/victory").at(0)->name, "victory");
    EXPECT_THROW(AudioClip::LoadVariants("AudioClips/nothing"), DataError);
}

TEST(AudioSource, StopsOnTimeEvenInAPauseUnlessItLoops) {
    TestApp app;
    // Stops game time, so the clip can only run out if sources go by real time.
    GetClock().timeScale = 0;
    AudioSource& once = AddHalfSecondSource();
    AudioSource& looping = AddHalfSecondSource();
    looping.loop = true;
    once.Play();
    looping.Play();
    // The clip lasts 0.5 s: both sources still play at 0.46 s, and by 0.54 s only the looping one
    // is left.
    app.Wait(0.46f);
    EXPECT_EQ(PlayingAudioSources().size(), 2u);
    app.Wait(0.08f);
    EXPECT_EQ(PlayingAudioSources(), std::vector{&looping});

    looping.object.SetActive(false);
    // A Play on an inactive object is not kept for later: activating the object does not start the
    // sound.
    looping.Play();
    looping.object.SetActive(true);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST(AudioSource, ASpatialSoundPansAndFadesAroundWhatTheCameraLooksAt) {
    TestApp app;
    Transform& camera = CreateObject("Camera").transform;
    camera.SetPosition({50, 20, 30});
    camera.LookAt({50, 0, 50});
    const Ear ear = Ear::Of(camera);
    AudioSource& source = AddHalfSecondSource();
    source.volume = 0.5f;
    EXPECT_FLOAT_EQ(source.LevelsAt(ear).right, 0.5f);

    // With some blend, distance counts: the source, not yet moved near the point looked at, falls
    // silent.
    source.spatialBlend = 0.6f;
    EXPECT_FLOAT_EQ(source.LevelsAt(ear).left, 0);
    // Five units to the right of the point looked at, the right ear keeps the full volume and the
    // left one loses some.
    source.transform.SetPosition({55, 0, 50});
    EXPECT_FLOAT_EQ(source.LevelsAt(ear).right, 0.5f);
    EXPECT_LT(source.LevelsAt(ear).left, 0.4f);
}

}  // namespace
}  // namespace engine
