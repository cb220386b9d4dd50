#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Wave.h"

#include <filesystem>
#include <string>

namespace engine {

/// A sound, by the path of its recipe: "Sounds/Weapons/RocketLaunch". The build renders the recipes; docs/sound.md
/// describes them. Loading reads only the length, so a game without a sound device never touches the samples.
class AudioClip {
public:
    static Asset<AudioClip> LoadAsset(const std::string& path);

    AudioClip(std::string path, std::filesystem::path file, float length)
        : m_path(std::move(path)), m_file(std::move(file)), m_length(length) {}

    const std::string& Path() const { return m_path; }
    /// In seconds.
    float Length() const { return m_length; }
    /// None when the file has gone or been spoilt since it was loaded.
    std::optional<Wave> ReadSamples() const;

private:
    std::string m_path;
    std::filesystem::path m_file;
    float m_length;
};

}  // namespace engine
