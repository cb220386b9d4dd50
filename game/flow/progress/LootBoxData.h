#pragma once

#include "engine/Engine.h"

namespace Models {

/// A reward on the level track. What is already owned is not granted again.
class LootBoxData : public engine::DataAsset {
public:
    std::string adRewardId;
    std::string rewardId;
    /// How many levels must be won to fill it.
    int rewardedAt = 0;
    int quantity = 1;

    static void Describe(engine::Fields<LootBoxData>& fields);

    void Collect() const { Claim(rewardId); }
    void CollectWithAd() const { Claim(adRewardId); }

private:
    void Claim(const std::string& itemId) const;
    virtual void OnGranted(const std::string& itemId) const = 0;
};

/// Equips the launcher that it grants.
class WeaponLootBox : public LootBoxData {
    void OnGranted(const std::string& itemId) const override;
};

/// Equips the armour that it grants.
class ArmorLootBox : public LootBoxData {
    void OnGranted(const std::string& itemId) const override;
};

class CoinLootBox : public LootBoxData {
    void OnGranted(const std::string& /*itemId*/) const override {}
};

/// How full the next box was before the last win and is after it.
struct LootBoxProgress {
    float previous = 0;
    float current = 0;
    /// None after the last box.
    Asset<LootBoxData> box;

    bool IsFull() const;
};

}  // namespace Models
