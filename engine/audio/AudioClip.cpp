/*
 * Finds the .wav file behind a clip's path and keeps only its name, location and length; the
 * samples are read from disk anew whenever they are asked for.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

Asset<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::string fileName = path + ".wav";
    const std::optional<std::filesystem::path> file = Assets::Locate(fileName);
    if (!file) return nullptr;
    const std::optional<float> length = Wave::ReadLength(*file);
    // The next line uses the length unchecked, so it relies on this call not returning.
    if (!length) LoadContext(fileName).Fail("is no WAVE file of one 16-bit channel");
    return std::make_shared<AudioClip>(path, *file, *length);
}

std::optional<Wave> AudioClip::ReadSamples() const {
    return Wave::Read(m_file);
}

}  // namespace engine
