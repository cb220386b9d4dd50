#pragma once

#include "engine/core/Value.h"

#include <map>
#include <string>

namespace ZandrelGames::CrestelModule::Models {

/// Files by the URL they came from. It is stored as {"m_keys": [...], "m_values": [...]}.
using FileMap = std::map<std::string, std::string>;

/// Empty for anything that is not in that form.
FileMap ReadFileMap(const engine::Value& stored);
engine::Value WriteFileMap(const FileMap& files);

/// What has been downloaded, as absolute paths.
struct ModuleData {
    FileMap images;
    FileMap videos;

    /// What cannot be read is empty.
    static ModuleData FromJson(std::string_view json);
    std::string ToJson() const;
};

/// The packaged files that stand for URLs, by their names.
struct LocalCache {
    FileMap streamingAssets;
};

}  // namespace ZandrelGames::CrestelModule::Models
