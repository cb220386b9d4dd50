/*
 * Reads and writes the JSON file that maps URLs to packaged files, with one shared key for both
 * directions. A failed read is logged and gives an empty map, so callers simply redirect nothing.
 */
#include "sdk/services/crosspromo/CrestelUtility.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace ZandrelGames::CrestelModule {

namespace {
constexpr std::string_view kFileName = "crestel-cache.json";
constexpr const char* kFilesKey = "streamingAssets";
}  // namespace

std::filesystem::path CrestelUtility::LocalCacheFile() {
    // Without an existing file this names the place for a new one. The fallback is evaluated even
    // when the file is found, so at least one packaged root must exist.
    return engine::Assets::Locate(kFileName).value_or(engine::AssetSettings::Packaged().roots.front() / kFileName);
}

Models::LocalCache CrestelUtility::LoadLocalCache() {
    const std::optional<std::string> text = engine::Assets::ReadBytes(kFileName);
    const std::optional<Value> cache = text ? engine::TryParseJson(*text) : std::nullopt;
    if (cache) return {Models::ReadFileMap((*cache)[kFilesKey])};
    engine::Log::Error(
        Format("Failed to load resource: {0}! {1}", LocalCacheFile().string(), text ? "Not JSON" : "No such file"));
    return {};
}

bool CrestelUtility::WriteLocalCache(const Models::LocalCache& cache) {
    const ValueMap document{{kFilesKey, Models::WriteFileMap(cache.streamingAssets)}};
    return engine::ReplaceFile(LocalCacheFile(), engine::ToJson(document) + "\n");
}

}  // namespace ZandrelGames::CrestelModule
