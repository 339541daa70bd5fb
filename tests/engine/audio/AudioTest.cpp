/*
 * Renders and plays sounds, then judges them by measuring the samples. The synthesizer tests build
 * sounds from inline JSON and check peak, RMS, loudness and zero crossings. The playback tests
 * hand a loopback speaker to the audio service, request sounds, run the engine and measure what
 * was recorded meanwhile. Levels there are mostly compared as ratios to a recording of one plain
 * voice, so they don't depend on the absolute level of the test sound. The last tests check the
 * playing state of sources and what opening the default speaker prints.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "support/EngineTest.h"

using synthesizer::Loudness;
using synthesizer::sampleRate;

namespace {

Sound Recipe(const char* text) {
    return ReadSound("Test", AssetValue(Json::parse(text), "Test"));
}

// The greatest distance from zero on either side: samples from -0.5 to 0.3 give 0.5. There must be
// at least one sample, as minmax has no answer for an empty range.
float Peak(const std::vector<float>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// Counts the steps from below zero to zero or above, one for each cycle of a simple wave. A wave
// that starts at zero has no such step at its start, so a count can be one short.
int CyclesIn(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

// The sum is a double, so that small squares aren't lost when added to a large total.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return static_cast<float>(std::sqrt(sum / double(samples.size())));
}

TEST(Synthesizer, EveryTakeOfEverySoundIsHeardAndMeetsItsLoudnessWithoutClippingOrClicking) {
    // Far below the quietest sound of the game, whose peak is about 0.1 and whose RMS is about 0.02.
    constexpr float leastPeak = 0.02f, leastRms = 0.002f;
    ASSERT_FALSE(Sounds().Names().empty());
    for (const std::string& name : Sounds().Names()) {
        const Sound* sound = Sounds().Find(name);
        ASSERT_TRUE(sound) << name;
        for (int variant = 0; variant < sound->variants; ++variant) {
            SCOPED_TRACE(fmt::format("{} take {}", name, variant));
            const auto samples = synthesizer::Render(*sound, variant);
            ASSERT_FALSE(samples.empty());
            EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
            EXPECT_GT(Peak(samples), leastPeak);
            EXPECT_LT(Peak(samples), 1);
            EXPECT_GT(Rms(samples), leastRms);
            EXPECT_NEAR(Loudness(samples), sound->loudness, 1);
            // A loop goes from its last sample straight back to its first, so a gap between them
            // would be heard as a click.
            EXPECT_NEAR(samples.front(), samples.back(), sound->isLoop ? 0.1f : 0.01f);
        }
    }
}

TEST(Synthesizer, PlaysNotesAndSweepsInTune) {
    const auto notes = synthesizer::Render(Recipe(R"({"pitch": 2, "layers": [
        {"wave": "saw", "hz": 220, "notes": [0, 12], "every": 1, "hold": 0.6}]})"),
                                           0);
    // The pitch of 2 doubles the 220 Hz to 440, which makes 220 cycles in half a second.
    EXPECT_NEAR(CyclesIn(std::span(notes).first(sampleRate / 2)), 220, 1);
    // The second note starts after one second and is 12 semitones higher, so at 880 Hz half a
    // second holds 440 cycles.
    EXPECT_NEAR(CyclesIn(std::span(notes).subspan(sampleRate, sampleRate / 2)), 440, 1);

    // An octave in a second passes 100 / ln 2 cycles.
    const auto sweep = synthesizer::Render(Recipe(R"({"layers": [
        {"wave": "sine", "hz": [100, 200], "glide": 1, "hold": 1}]})"),
                                           0);
    // The glide is even in pitch, not in frequency: a linear one would average 150 Hz and fall
    // outside the tolerance.
    EXPECT_NEAR(CyclesIn(std::span(sweep).first(sampleRate)), 144, 1);
}

TEST(Synthesizer, BadRecipesAreRefusedWithThePlace) {
    // The second text must occur in the error's message. The misspelled "dekay" shows that an
    // unknown key is an error and isn't skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"wave": "sine"}]})", "layers[0]"},
        {R"({"layers": [{"wave": "noise", "decay": 0}]})", "layers[0].decay"},
        {R"({"layers": [{"wave": "noise", "lowpass": [100, 0]}]})", "lowpass"},
        {R"({"layers": [{"wave": "noise", "dekay": 1}]})", "dekay"},
        {R"({"layers": [{"wave": "noise"}], "echo": [0.1, 1]})", "echo"},
        {R"({"base": "Nothing"})", "base"}};
    for (const auto& [recipe, place] : cases) {
        EXPECT_THAT([&] { Recipe(recipe); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(place)));
    }
}

class Playback : public EngineTest {
protected:
    void SetUp() override {
        auto opened = Speaker::OpenLoopback();
        ASSERT_TRUE(opened);
        // Taken before the move, which leaves `opened` empty and gives the speaker to the audio
        // service.
        speaker = opened.get();
        audio.UseSpeaker(std::move(opened));
    }

    // The buffer gets its full size before Record receives it, and the run that follows fills it,
    // so the order of these steps matters.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard(RoundToInt(seconds * sampleRate));
        speaker->Record(heard);
        RunSeconds(seconds);
        return heard;
    }

    const Sound hum = Recipe(R"({"loudness": -40, "layers": [{"wave": "sine", "hz": 600, "hold": 1.5}]})");
    Audio& audio = Service<Audio>();
    Speaker* speaker = nullptr;
};

TEST_F(Playback, VolumesGoUpToThreeAndRequestsOfOneFrameAreOne) {
    audio.PlayOnce(hum);
    const float plain = Peak(Listen(2));
    ASSERT_GT(plain, 0.005f);
    // Played separately, the three would add up to 6 times the plain peak. The loudest request
    // counts, and it stands in the middle so that neither the first nor the last could pass for
    // it.
    for (float volume : {1.0f, 3.0f, 2.0f}) audio.PlayOnce(hum, volume);
    EXPECT_NEAR(Peak(Listen(2)) / plain, 3, 0.1f);
}

TEST_F(Playback, RequestsOfTheUpdatesOfOneLongFrameAreOne) {
    audio.PlayOnce(hum);
    const float plain = Peak(Listen(2));
    bool isAsking = true;
    engine.On(Phase::Effects, [&] {
        // The handler stays registered, so the flag has to silence it before Listen runs more
        // frames.
        if (isAsking) audio.PlayOnce(hum);
    });
    // Six updates, which reach the speaker together.
    clock.Advance(0.2);
    engine.Frame();
    isAsking = false;
    EXPECT_NEAR(Peak(Listen(2)) / plain, 1, 0.1f);
}

TEST_F(Playback, OneSoundOverlapsItselfOnlySoOften) {
    // A tenth of a second is a whole number of the hum's cycles, so its voices add up.
    std::vector<float> peaks;
    // Each round adds a voice and measures only its second half, after the new voice has started.
    // The eight rounds take 0.8 s, less than the hum's hold of 1.5 s, so the early voices still
    // sound at the end.
    for (int i = 0; i < 8; ++i) {
        audio.PlayOnce(hum);
        Listen(0.05f);
        peaks.push_back(Peak(Listen(0.05f)));
    }
    EXPECT_NEAR(peaks[1] / peaks[0], 2, 0.1f);
    EXPECT_NEAR(peaks[7] / peaks[0], Audio::voicesPerSound, 0.1f);
}

TEST_F(Playback, AFullFightNeitherClipsNorCutsOffALoop) {
    auto& flame = CreateNode("Gun").Add<AudioSource>();
    flame.sound = "Flame";
    flame.Play();
    for (int volley = 0; volley < 5; ++volley) {
        for (const std::string& name : Sounds().Names()) {
            if (const Sound* sound = Sounds().Find(name); !sound->isLoop && sound->seconds < 1.2f) {
                audio.PlayOnce(*sound, 3);
            }
        }
        EXPECT_THAT(Peak(Listen(0.1f)), testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
    }
    // Outlasts the short sounds, so that the flame is measured alone. A loop that had lost its
    // voice in the crowd would fail the next check.
    Listen(5);
    const float loud = Loudness(Listen(2));
    EXPECT_GT(loud, -35);
    flame.SetVolume(0.5f);
    Listen(0.1f);
    // Half the amplitude is 20 log10(0.5), about -6 dB.
    EXPECT_NEAR(Loudness(Listen(2)), loud - 6, 1);

    Destroy(flame.node());
    Listen(0.1f);
    Listen(0.1f);
    EXPECT_LT(Peak(Listen(0.1f)), 0.0001f);
}

using Silence = EngineTest;

TEST_F(Silence, SourcesKnowWhetherTheyPlayAlsoInAPause) {
    Time::SetScale(0);
    Node& node = CreateNode("Sources");
    auto& loop = node.Add<AudioSource>();
    auto& once = node.Add<AudioSource>();
    loop.sound = "Flame";
    once.sound = "Explosion";
    loop.Play();
    once.Play();
    RunSeconds(0.5f);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    node.SetActive(false);
    EXPECT_FALSE(loop.IsPlaying());
    // Playing on an inactive node must not start the source.
    loop.Play();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST(Speaker, OpensQuietlyWithOrWithoutASoundCardAndLeavesTheLogWorking) {
    testing::internal::CaptureStderr();
    // The result is dropped, so the test holds whether or not a device was found. The exact
    // comparison below fails if opening prints anything or if the later warning is lost.
    Speaker::OpenDefault();
    Log::Warning("heard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: heard\n");
}

}  // namespace
