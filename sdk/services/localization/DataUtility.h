#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ZandrelGames::Localization {

/// By key, and then by language code.
using TextTable = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

class DataUtility {
public:
    /// In lower-case hexadecimal; empty for a file that cannot be read.
    static std::string Md5(const std::filesystem::path& absolutePath);

    /// The lines of a UTF-8 file, without their endings or a byte-order mark. Throws when it cannot be read.
    static std::vector<std::string> ReadLines(const std::filesystem::path& path);

    /// Adds a sheet's new keys to `output`. The first line that names a language is the header, and in each later one
    /// the first cell is the key.
    static void Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages, TextTable& output);
};

}  // namespace ZandrelGames::Localization
