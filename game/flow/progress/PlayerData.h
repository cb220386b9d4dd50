#pragma once

#include "engine/Engine.h"
#include "game/flow/progress/Saved.h"

#include <optional>

namespace game {
enum class WeaponType;
}

namespace Models {

/// The player's progress and settings. The keys, kinds and defaults below are the stored format. Coins and owned items
/// are not here but in the inventory.
class PlayerData {
    static void MirrorLevel(int level);
    static void MirrorWeapon(game::WeaponType weapon);
    static void AnnounceCoin(int balance);

public:
    /// How many levels are won, which is the index of the one to play. Setting it sets the game manager's index too.
    static constexpr Saved<int> LastPlayedLevel{"LastPlayedLevel", 0, &MirrorLevel};
    /// Setting it sets the game manager's `SelectedWeaponType` too.
    static constexpr Saved<game::WeaponType> LastPlayedWeapon{"LastPlayedWeapon", {}, &MirrorWeapon};
    /// The balance of saves from before the inventory, which starts with it. Setting it raises `CoinChanged`.
    static constexpr Saved<int> Coin{"Coin", 1000, &AnnounceCoin};
    static constexpr Saved<float> BestDistance{"BestDistance"};
    static constexpr Saved<bool> ISBulletHitted{"ISBulletHitted"};
    static constexpr Saved<bool> DidArcherTutorial{"DidArcherTutorial"};
    static constexpr Saved<bool> DidShopOpen{"DidShopOpen"};
    static constexpr Saved<bool> RatedUs{"RatedUs"};

    // Skins. These defaults are no catalogue ids: the shop replaces them when it first reads them.
    static constexpr Saved<std::string> SelectedGun{"SelectedGun", "qp_Weapon_Default"};
    static constexpr Saved<std::string> SelectedArmor{"SelectedArmor", "qp_Armor_Default"};
    static constexpr Saved<std::string> SelectedArrow{"SelectedArrow", "qp_Arrow_Default"};
    static constexpr Saved<int> GunDamage{"GunDamage", 70};
    static constexpr Saved<float> GunStability{"GunStability", 2};
    static constexpr Saved<int> GunAmmo{"GunAmmo", 8};
    static constexpr Saved<int> WeaponUnlockedCount{"WeaponUnlockedCount"};
    static constexpr Saved<int> ArmorUnlockedCount{"ArmorUnlockedCount"};
    static constexpr Saved<int> ArrowUnlockedCount{"ArrowUnlockedCount"};

    // Missions: the progress, the target and the reward step of each.
    static constexpr Saved<int> ArrowHeadShotCount{"ArrowHeadShotCount"};
    static constexpr Saved<int> ArrowHeadShotCountMax{"ArrowHeadShotCountMax", 5};
    static constexpr Saved<int> ArrowHeadRewardCount{"ArrowHeadRewardCount"};
    static constexpr Saved<int> ArrowDeadCount{"ArrowDeadCount"};
    static constexpr Saved<int> ArrowDeadMax{"ArrowDeadMax", 10};
    static constexpr Saved<int> ArrowDeadRewardCount{"ArrowDeadRewardCount"};
    static constexpr Saved<int> ArrowExplosionShotCount{"ArrowExplosionShotCount"};
    static constexpr Saved<int> ArrowExplosionShotMax{"ArrowExplosionShotMax", 3};
    static constexpr Saved<int> ArrowExplosionRewardCount{"ArrowExplosionRewardCount"};

    // The daily reward. The dates go through `EncodeDate` and `DecodeDate`.
    static constexpr Saved<bool> IsFirstDay{"IsFirstDay", true};
    static constexpr Saved<std::string> FirstPlayDate{"FirstPlayDate"};
    static constexpr Saved<std::string> LastPlayDate{"LastPlayDate"};
    static constexpr Saved<bool> IsTodayRewardTaken{"IsTodayRewardTaken"};
    static constexpr Saved<bool> IsDailyRewardShowed{"IsDailyRewardShowed"};

    // The league. The claimed rewards are rank ids joined with commas.
    static constexpr Saved<int> LeagueData{"LeagueData"};
    static constexpr Saved<int> CurrentXp{"CurrentXp"};
    static constexpr Saved<int> AllTimeXp{"AllTimeXp"};
    static constexpr Saved<std::string> RankRewardedIDs{"RankRewardedIDs"};
    static constexpr Saved<std::string> RankBPRewardedIDs{"RankBPRewardedIDs"};

    static constexpr SavedUnlessMuted SoundEnabled{"MutePreference"};
    static constexpr SavedUnlessMuted MusicEnabled{"MusicMutePreference"};
    static constexpr Saved<bool> VibrationEnabled{"VbrtnPreference", true};

    static int GetMarketItem(const std::string& id);
    static void SetMarketItem(const std::string& id, int value);
    static int GetCrossPromoData(const std::string& name);
    static void SetCrossPromoData(const std::string& name, int value);

    /// The old balance and the new.
    static Event<int, int>& CoinChanged();

    static std::string EncodeDate(DateTime date);
    /// None for a date that is not set or cannot be read.
    static std::optional<DateTime> DecodeDate(std::string_view text);
};

}  // namespace Models
