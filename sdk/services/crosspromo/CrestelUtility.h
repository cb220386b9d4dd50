#pragma once

#include "sdk/services/crosspromo/models/ModuleData.h"

#include <filesystem>

namespace ZandrelGames::CrestelModule {

/// The packaged file "crestel-cache.json".
class CrestelUtility {
public:
    static std::filesystem::path LocalCacheFile();
    /// Empty when the file is missing or unreadable.
    static Models::LocalCache LoadLocalCache();
    /// For authoring tools.
    static bool WriteLocalCache(const Models::LocalCache& cache);
};

}  // namespace ZandrelGames::CrestelModule
