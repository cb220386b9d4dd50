// render-sounds ASSETS OUTPUT: renders every recipe in ASSETS/Sounds to a WAVE file of the same name in OUTPUT/Sounds.
#include "engine/audio/Wave.h"
#include "engine/core/Files.h"
#include "tools/RenderAssets.h"
#include "tools/sounds/Mixdown.h"

#include <limits>

namespace {

// A sample of 0.9 becomes 29490. Samples must stay within -1 and 1 to fit 16 bits, which holds
// because a recipe's peak has to be below 1.
engine::Wave ToWave(const sounds::Samples& samples) {
    engine::Wave wave{sounds::kSampleRate};
    for (const float sample : samples) {
        wave.samples.push_back(
            static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
    }
    return wave;
}

// A sound that does not loop is trimmed at its end, so one that never rises above silence arrives
// here empty and is refused before a file is written.
void Render(const std::string& path, const std::filesystem::path& output) {
    const sounds::Samples samples = sounds::MixDown(*engine::Assets::Load<sounds::Recipe>(path));
    if (samples.empty()) throw std::runtime_error(path + " is silent");
    if (!engine::ReplaceFile(output / (path + ".wav"), ToWave(samples).Encode())) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RenderAssets(argc, argv, "render-sounds", "Sounds", Render);
}
