#pragma once

#include "sdk/services/localization/BaseLocalizeHelper.h"
#include "sdk/services/localization/tables/BaseDataStore.h"

namespace ZandrelGames::Localization {

/// Answers from a table: in the active language, or else in the default one.
class BasicLocalizeHelper final : public BaseLocalizeHelper {
public:
    explicit BasicLocalizeHelper(engine::Asset<BaseDataStore> dataStore) : m_dataStore(std::move(dataStore)) {}

    std::optional<std::string> TryGet(std::string_view key) const override;

private:
    void LoadData(const std::string&) override {}

    engine::Asset<BaseDataStore> m_dataStore;
};

}  // namespace ZandrelGames::Localization
