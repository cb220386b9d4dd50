/*
 * Supplies the hooks that Saved::Set runs ahead of a write, and the accessors for values whose
 * keys are built at run time. Dates travel as the decimal text of their binary form.
 */
#include "game/flow/progress/PlayerData.h"

#include "engine/core/Strings.h"
#include "game/flow/GameManager.h"

namespace Models {
namespace {

// Part of the stored key: item "x" is kept under "MI_x", so a changed prefix would lose sight of
// values already saved.
constexpr const char* kMarketItemPrefix = "MI_";

struct CoinEvents {
    Event<int, int> changed;
};

}  // namespace

void PlayerData::MirrorLevel(int level) {
    Managers::GameManager::SetLastCompletedLevel(level);
}

void PlayerData::MirrorWeapon(game::WeaponType weapon) {
    if (const auto manager = Managers::GameManager::Instance()) manager->SelectedWeaponType = weapon;
}

// Coin() still reads the old balance here: with 1000 stored, Coin.Set(1200) raises (1000, 1200).
void PlayerData::AnnounceCoin(int balance) {
    CoinChanged().Raise(Coin(), balance);
}

Event<int, int>& PlayerData::CoinChanged() {
    return PerRun<CoinEvents>::Get().changed;
}

int PlayerData::GetMarketItem(const std::string& id) {
    return platform::Preferences::GetInt(kMarketItemPrefix + id);
}

void PlayerData::SetMarketItem(const std::string& id, int value) {
    platform::Preferences::SetInt(kMarketItemPrefix + id, value);
}

int PlayerData::GetCrossPromoData(const std::string& name) {
    return platform::Preferences::GetInt(name);
}

void PlayerData::SetCrossPromoData(const std::string& name, int value) {
    platform::Preferences::SetInt(name, value);
}

std::string PlayerData::EncodeDate(DateTime date) {
    return std::to_string(date.ToBinary());
}

std::optional<DateTime> PlayerData::DecodeDate(std::string_view text) {
    const auto binary = engine::ParseNumber<std::int64_t>(text);
    return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

}  // namespace Models
