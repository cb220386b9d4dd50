#pragma once

#include <filesystem>

namespace platform {

/// The folder where the saves live, held by this process alone.
class DataFolder {
public:
    /// Creates and locks the folder, as the `PerRun` one. Throws when another process has it.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    static const std::filesystem::path& Path();
    /// Under the user's XDG data folder.
    static std::filesystem::path DefaultPath();

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};

}  // namespace platform
