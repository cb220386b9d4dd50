// render-sounds ASSETS OUTPUT: renders every recipe in ASSETS/Sounds to a WAVE file of the same name in OUTPUT/Sounds.
#include "engine/audio/Wave.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "tools/sounds/Mixdown.h"

#include <iostream>
#include <limits>

namespace {

engine::Wave ToWave(const sounds::Samples& samples) {
    engine::Wave wave{sounds::kSampleRate};
    for (const float sample : samples) {
        wave.samples.push_back(
            static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
    }
    return wave;
}

void RenderAll(const std::filesystem::path& assets, const std::filesystem::path& output) {
    engine::Assets::Configure({.roots = {assets}});
    for (const std::string& path : engine::Assets::List("Sounds")) {
        const sounds::Samples samples = sounds::MixDown(*engine::Assets::Load<sounds::Recipe>(path));
        if (samples.empty()) throw std::runtime_error(path + " is silent");
        if (!engine::ReplaceFile(output / (path + ".wav"), ToWave(samples).Encode())) {
            throw std::runtime_error("cannot write " + path);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    try {
        if (argc != 3) throw std::runtime_error("usage: render-sounds ASSETS OUTPUT");
        RenderAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    engine::EndRun();
    return status;
}
