#include "sdk/services/localization/tables/RawDataStore.h"

namespace ZandrelGames::Localization {

void RawDataStore::Describe(engine::Fields<RawDataStore>& fields) {
    fields.Extends<BaseDataStore>();
    fields.Add("importPaths", &RawDataStore::importPaths);
}

void RawDataStore::Import() {
    std::vector<std::string> paths = engine::Split(importPaths, ",");
    std::erase(paths, "");
    if (paths.empty()) return;
    TextTable table;
    for (const std::string& path : paths) DataUtility::Parse(path, '\t', false, table);
    Data = std::move(table);
}

}  // namespace ZandrelGames::Localization
