#pragma once

#include "engine/assets/Assets.h"
#include "sdk/services/localization/DataUtility.h"

namespace ZandrelGames::Localization {

/// A table of texts in every language: {"Data": {"OK": {"en": "OK", "de": "OK"}}}.
class BaseDataStore : public engine::DataAsset {
public:
    TextTable Data;

    static void Describe(engine::Fields<BaseDataStore>& fields) { fields.Add("Data", &BaseDataStore::Data); }
};

}  // namespace ZandrelGames::Localization
