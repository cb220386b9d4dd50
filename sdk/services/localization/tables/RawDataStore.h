#pragma once

#include "sdk/services/localization/tables/BaseDataStore.h"

namespace ZandrelGames::Localization {

/// A table that its author fills from tab-separated sheets.
class RawDataStore : public BaseDataStore {
public:
    /// Separated by commas.
    std::string importPaths;

    static void Describe(engine::Fields<RawDataStore>& fields);

    /// Replaces the table, unless no sheet is named. Throws, and keeps it, when one cannot be read.
    void Import();
    void Delete() { Data.clear(); }
};

}  // namespace ZandrelGames::Localization
