#pragma once

#include "engine/Engine.h"

namespace engine {
class Sprite;
}

namespace Models {

/// One of the publisher's other games, as a card shows it.
class CrossPromoItem : public engine::DataAsset {
public:
    /// Opened on a click.
    std::string promoAndroidUrl;
    std::string promoIosUrl;
    std::string impressionAndroidUrl;
    std::string impressionIosUrl;
    Asset<engine::Sprite> promoImage;
    /// Its range in the weighted pick, worked out at each pick.
    int promoOddMin = 0;
    int promoOddMax = 0;
    int oddRatio = 1;
    /// Whether the player has clicked it, as last read.
    int clickValue = 0;
    /// The preference that remembers a click.
    std::string promoName;
    std::string deepLinkAppId;
    std::int64_t appID = 0;

    static void Describe(engine::Fields<CrossPromoItem>& fields);
};

using PromoList = std::vector<Asset<CrossPromoItem>>;

/// The game on each card, picked again whenever the game moves on from a level.
class CrossPromoModel {
public:
    Asset<CrossPromoItem> currentSmallWinPromo;
    Asset<CrossPromoItem> currentLargeWinPromo;
    Asset<CrossPromoItem> currentSmallMapPromo;
    /// Nothing runs it.
    Action CloseAction;

    /// Picks the small map card, then the small win card, then the large win panel.
    void Initialize();

    void SmallMapPromoClickAction();
    void SmallWinPromoClickAction();
    void LargeWinPromoClickAction();

    /// A uniform pick from the list; an empty entry there falls back to a pick weighted among the clicked games.
    static Asset<CrossPromoItem> Pick(const PromoList& items);
    /// Gives each clicked item its range and returns the end of the last, or 0.
    static int WeighClicked(const PromoList& clicked);

private:
    void Click(const Asset<CrossPromoItem>& item, Ref<SceneObject> card);
};

}  // namespace Models
