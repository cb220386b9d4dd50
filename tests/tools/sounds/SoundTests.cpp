/*
 * Checks that recipes render to the right notes and that faulty ones are refused, then measures
 * the packaged sounds themselves. The first two tests render JSON written in place; the last walks
 * through the clips under "Sounds" and looks at their level, offset and ends.
 */
#include "engine/audio/AudioClip.h"
#include "tests/support/EngineTest.h"
#include "tools/sounds/Mixdown.h"

#include <numeric>

namespace sounds {
namespace {

using engine::Assets;

class SoundTest : public tests::EngineTest {
protected:
    static Samples Render(std::string_view json) { return MixDown(engine::FromValue<Recipe>(engine::ParseJson(json))); }

    /// By counting the rises through zero.
    static float PitchOf(const Samples& samples, float from, float to) {
        int rises = 0;
        // Reads one sample past `i`, so `to` must lie before the end of the samples, or `at`
        // throws.
        for (std::size_t i = SampleAt(from); i < SampleAt(to); ++i)
            rises += samples.at(i) <= 0 && samples.at(i + 1) > 0;
        return static_cast<float>(rises) / (to - from);
    }
};

TEST_F(SoundTest, NotesSoundAtTheirPitchAndTimeAndRepeatInALoop) {
    // Four steps of half a second fill 2 of the loop's 4 seconds, so the notes play twice. The
    // dash holds C#5, which is why 554.4 Hz is expected at both 0.5 and 1, and A4 returns at 2.
    const Samples samples =
        Render(R"({"step": 0.5, "loop": 4, "layers": [{"notes": "A4 C#5 - Bb3", "sustain": 1, "decay": 0.01}]})");
    ASSERT_EQ(samples.size(), SampleAt(4));
    for (const auto& [start, hertz] :
         {std::pair{0.0f, 440.0f}, {0.5f, 554.4f}, {1, 554.4f}, {1.5f, 233.1f}, {2, 440}}) {
        // The margins keep the count clear of the changes between notes. Over the 0.4 seconds
        // left, one rise more or less shifts the result by 2.5 Hz, which the tolerance of 3
        // allows.
        EXPECT_NEAR(PitchOf(samples, start + 0.05f, start + 0.45f), hertz, 3) << start;
    }
}

TEST_F(SoundTest, AFaultyRecipeIsRefused) {
    for (const char* json : {
             R"({"layers": []})",
             R"({"layers": [{"notes": "C4 H4"}]})",
             R"({"layers": [{"lowPass": 0}]})",
             R"({"layers": [{"steady": true}]})",
             R"({"layers": [{"sound": "Sounds/Missing"}]})",
             R"({"layers": [{}], "peak": 1.5})",
         }) {
        EXPECT_THROW(Render(json), engine::AssetError) << json;
    }
}

TEST_F(SoundTest, EveryPackagedSoundIsAudibleAndNeitherClipsNorClicks) {
    constexpr int kFullScale = 32767;
    const std::vector<std::string> paths = Assets::List("Sounds");
    // With no paths the loop below would pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<std::int16_t> samples = Assets::Load<engine::AudioClip>(path)->ReadSamples().value().samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The unary plus makes `highest` an int like `-lowest`, as `std::max` needs both of one
        // type. The peak must lie between 8192 and 31128.
        EXPECT_THAT(std::max(-lowest, +highest),
                    testing::AllOf(testing::Gt(kFullScale / 4), testing::Lt(kFullScale * 0.95)));
        // The mean shows a constant offset, which would be heard as a click where the sound starts
        // or stops. Starting from 0.0 sums in floating point.
        EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size()), kFullScale * 0.02);

        if (Assets::Load<Recipe>(path)->loop > 0) {
            // The jump from the last sample back to the first may be no greater than the steepest
            // step near the start, so the seam does not stand out. The clip must have at least
            // 2000 samples.
            int steepest = 0;
            for (std::size_t i = 1; i < 2000; ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        } else {
            // A sound that does not loop must end at zero, as a cut from any other value clicks.
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

}  // namespace
}  // namespace sounds
