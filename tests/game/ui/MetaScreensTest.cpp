/*
 * Checks the cross-promotion draw and the store's coin pack display. The draw cases build items in
 * memory and call the model's static functions, recording a click through the player data. The
 * store case steps one placed scene through a table of packs, and the chest's animation state
 * carries over between them, so the rows depend on their order.
 */
#include "engine/animation/Animator.h"
#include "game/ui/crosspromo/CrossPromoModel.h"
#include "game/ui/shop/StoreScene.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using Models::CrossPromoItem;
using Models::CrossPromoModel;

class MetaScreensTest : public FlowTest {
protected:
    static Asset<CrossPromoItem> Promo(std::string name, int weight) {
        auto item = std::make_shared<CrossPromoItem>();
        item->promoName = std::move(name);
        item->oddRatio = weight;
        return item;
    }

    /// Which coin piles show, from the smallest.
    static std::string Piles(const Views::StoreScene& store) {
        std::string shown;
        for (const Ref<SceneObject> pile : store.coinPiles) shown += pile->IsActiveSelf() ? '#' : '.';
        return shown;
    }
};

TEST_F(MetaScreensTest, ClickedGamesShareTheWeightedDrawInGrowingRanges) {
    const Models::PromoList clicked{Promo("A", 10), Promo("B", 10), Promo("C", 10)};
    // With weights of 10, each upper bound is twice the lower bound plus the weight: 0 gives 10,
    // 11 gives 32, 33 gives 76. Bounds are inclusive, and the returned 77 is one past the last.
    EXPECT_EQ(CrossPromoModel::WeighClicked(clicked), 77);
    const std::vector<std::pair<int, int>> ranges{{0, 10}, {11, 32}, {33, 76}};
    for (std::size_t index = 0; index < clicked.size(); ++index) {
        EXPECT_EQ(clicked[index]->promoOddMin, ranges[index].first);
        EXPECT_EQ(clicked[index]->promoOddMax, ranges[index].second);
    }
}

TEST_F(MetaScreensTest, AnEmptyEntryFallsBackToAClickedGameAndNothingClickedGivesNoCard) {
    EXPECT_EQ(CrossPromoModel::Pick({}), nullptr);
    const Asset<CrossPromoItem> clicked = Promo("ClickedOne", 3);
    const Models::PromoList holes{nullptr, Promo("Unclicked", 5), nullptr, clicked};
    EXPECT_EQ(CrossPromoModel::Pick({nullptr, nullptr}), nullptr);

    // Until this click is recorded, a list of holes gives null. Afterwards a draw that lands on a
    // hole has ClickedOne to fall back to; 40 draws make it likely that holes are hit.
    Models::PlayerData::SetCrossPromoData("ClickedOne", 1);
    for (int draw = 0; draw < 40; ++draw) {
        const Asset<CrossPromoItem> picked = CrossPromoModel::Pick(holes);
        ASSERT_NE(picked, nullptr);
        EXPECT_TRUE(picked == clicked || picked->promoName == "Unclicked") << picked->promoName;
    }
}

TEST_F(MetaScreensTest, ACoinPackShowsItsPilesAndTheChestOpensForTheLargeOnes) {
    SceneObject& store = Place("Templates/Game/Store");
    store.SetActive(true);
    auto& scene = *store.GetComponent<Views::StoreScene>();
    const struct {
        int coins;
        const char* piles;
        const char* chest;
    } packs[] = {
        {10000, "#....", "MoneyBoxGoldClosed"},  {25000, "##...", "MoneyBoxGoldClosed"},
        {50000, "###..", "MoneyBoxGoldClosed"},  {100000, "####.", "MoneyBoxGoldOpening"},
        {75000, "#####", "MoneyBoxGoldOpening"}, {25000, "##...", "MoneyBoxGoldClosing"},
    };
    // 100000 opens the closed chest, 75000 keeps it opening, and the second 25000 closes it again,
    // where the first found it closed already.
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.coins);
        scene.ChestOpenClosed(pack.coins);
        RunFor(0.1f);
        EXPECT_EQ(Piles(scene), pack.piles);
        EXPECT_EQ(std::string(scene.chest->CurrentState().name), pack.chest);
        EXPECT_TRUE(scene.coinAmount->Object().IsActiveSelf());
    }
}

}  // namespace
}  // namespace tests
