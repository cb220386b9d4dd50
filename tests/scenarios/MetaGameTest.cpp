#include "engine/render/drawables/Renderer.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/UIManager.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/league/RankItemElement.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/missions/MissionViewModel.h"
#include "game/ui/rateus/RateUsViewModel.h"
#include "game/ui/rocketluck/RocketLuckViewModel.h"
#include "game/ui/shop/ShopViewModel.h"
#include "tests/scenarios/ScreensTest.h"

namespace tests {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kStartingCoins = 6000;
constexpr int kNomadCost = 2500;

/// The shop and the popups around it, played through the pointer.
class MetaGameTest : public ScreensTest {
protected:
    void LaunchRich(int level) {
        m_options.preferences.Set("Coin", kStartingCoins);
        LaunchAt(level);
    }

    int Coins() { return State("coins").AsInt(); }

    /// Drags the shop's carousel slowly to the left, a page at a time, until that title is in focus.
    void BrowseTo(const std::string& title) {
        for (int swipe = 0; swipe < 12 && std::ranges::count(Listed("texts"), title) == 0; ++swipe) {
            Do("down 400 650");
            for (int x = 390; x >= 230; x -= 10) {
                Do(Format("move {0} 650", x));
                Do("wait 0.05");
            }
            Do("wait 0.3");
            Do("up");
            Do("wait 1");
        }
        ASSERT_THAT(Listed("texts"), Contains(title));
    }

    /// The avatar's armour shows that skin's texture.
    static bool Wears(const std::string& armorId) {
        const auto skin =
            std::dynamic_pointer_cast<Models::SkinItem>(game::ShopManager::Instance()->Find(armorId)->item);
        engine::Renderer& armor = *game::PlayerController::Instance()->playerArmorSkin;
        return skin && skin->GetTexture() && armor.SharedMaterial(0).mainTexture == skin->GetTexture();
    }

    /// Plays the video that a button asks for, to its end or closing it at once.
    void WatchVideo(const std::string& button, bool toTheEnd = true) {
        Tap(button);
        Do("until screens=Ad 5");
        if (toTheEnd) {
            Do("wait 4");
        } else {
            Do("tap Ad/closeButton");
            Do("wait 1");
        }
        ASSERT_FALSE(IsOpen("Ad"));
    }

    /// Wins the level before a full box and goes on to the box's reveal.
    void OpenLootBox(int coinsAtVictory) {
        Play(5);
        Do("autoplay");
        const int paid = coinsAtVictory + Victory().Model().EarnedMoney.Value();
        Do("wait 2");
        Tap("Victory/continueButton");
        Do("until screens=LootBox 5");
        Do("wait 4");
        ASSERT_EQ(Coins(), paid);
    }

    int ReviewCalls(const std::string& call) {
        int count = 0;
        const engine::Value calls = Do("calls")["calls"];
        for (const engine::Value& each : calls.AsList()) {
            if (each["to"].AsString() == "review" && each["call"].AsString() == call) ++count;
        }
        return count;
    }
    static ViewModels::ShopViewModel& Shop() { return *UIModule::Get<ViewModels::ShopViewModel>(); }
};

TEST_F(MetaGameTest, ABoughtArmourIsPaidOnceWornAndKeptAfterARelaunch) {
    LaunchRich(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    Tap("Shop/buyButton");
    Shop().View().buyButton->OnPointerClick({});  // a second tap that comes before the button has gone

    EXPECT_EQ(Coins(), kStartingCoins - kNomadCost);
    EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
    EXPECT_THAT(Listed("texts"), Contains("Selected"));
    Tap("Shop/topCloseButton");
    EXPECT_TRUE(Wears("qp-Armor-Nomad"));

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), kStartingCoins - kNomadCost);
    EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
    EXPECT_TRUE(Wears("qp-Armor-Nomad"));
}

TEST_F(MetaGameTest, TooFewCoinsBuyNothing) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    Shop().View().buyButton->OnPointerClick({});
    EXPECT_EQ(Coins(), 1000);
    EXPECT_NE(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
}

TEST_F(MetaGameTest, FiveStarsGoOnToTheStoreReviewAndAreRemembered) {
    LaunchRich(2);
    Models::PlayerData::RatedUs.Set(false);
    Do("calls");
    bool closed = false;
    Managers::UIManager::Instance()->ShowRateUsPopup([&closed] { closed = true; });
    Do("wait 1");
    ASSERT_TRUE(IsOpen("RateUs"));
    Tap("RateUs/_stars[3]");
    EXPECT_THAT(Listed("texts"), Contains("Thank you! Every star helps us make it better."));
    EXPECT_TRUE(IsOpen("RateUs")) << "four stars neither close it nor go on to the review";
    EXPECT_EQ(ReviewCalls("RequestReviewFlow"), 0);
    Tap("RateUs/_stars[4]");
    Do("wait 2");
    EXPECT_EQ(ReviewCalls("LaunchReviewFlow"), 1);
    EXPECT_EQ(Pref("RatedUs").AsInt(), 1);
    EXPECT_FALSE(IsOpen("RateUs"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, TwoWholeVideosUnlockALauncherAndAVideoClosedEarlyCountsNothing) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    BrowseTo("Sandstorm");
    EXPECT_THAT(Listed("texts"), Contains("0/"));

    WatchVideo("Shop/unlockRewardButton", false);
    EXPECT_THAT(Listed("texts"), Contains("0/"));
    WatchVideo("Shop/unlockRewardButton");
    EXPECT_THAT(Listed("texts"), Contains("1/"));
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    WatchVideo("Shop/unlockRewardButton");

    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    EXPECT_THAT(Listed("texts"), Contains("Selected"));
    EXPECT_EQ(Coins(), 1000);
    Tap("Shop/topCloseButton");

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(MetaGameTest, AFullLootBoxGivesItsLauncherForAVideoOnce) {
    OpenLootBox(1000);
    const int coins = Coins();
    EXPECT_THAT(Listed("texts"), Contains("JUNGLE DRUM"));

    WatchVideo("LootBox/claimWithAdButton", false);
    EXPECT_TRUE(IsOpen("LootBox")) << "the offer stays after a video closed early";
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");

    WatchVideo("LootBox/claimWithAdButton");
    ClickTwice(*UIModule::Get<ViewModels::LootBoxViewModel>()->View().claimWithAdButton);
    Do("until screens=Map 5");
    Do("wait 2");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(State("level"), 6);

    Launch();
    Do("wait 3");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
}

TEST_F(MetaGameTest, AnOwnedLootBoxRewardPaysItsPriceInCoinsOnce) {
    LaunchAt(5);
    game::InventoryManager::AddItem("qp-Weapon-Jungle", 1);
    Do("advance");
    Do("autoplay");
    const int paid = Coins() + Victory().Model().EarnedMoney.Value();
    Do("wait 2");
    Tap("Victory/continueButton");
    Do("until screens=LootBox 5");
    Do("wait 4");
    EXPECT_THAT(Listed("texts"), Contains("5000 COINS"));

    WatchVideo("LootBox/claimWithAdButton");
    Do("until screens=Map 5");
    Do("wait 3");
    EXPECT_EQ(Coins(), paid + 5000);
    Launch();
    Do("wait 3");
    EXPECT_EQ(Coins(), paid + 5000);
}

TEST_F(MetaGameTest, NoThanksLeavesTheBoxUnclaimed) {
    OpenLootBox(1000);
    const int coins = Coins();
    Tap("LootBox/simpleClaimButton");
    ClickTwice(*UIModule::Get<ViewModels::LootBoxViewModel>()->View().simpleClaimButton);
    Do("until screens=Map 5");
    Do("wait 2");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(State("level"), 6);
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
}

TEST_F(MetaGameTest, ALeagueRewardIsPaidOnceAndStaysClaimed) {
    m_options.preferences.Set("AllTimeXp", 350);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/ClaimButton");
    ClickTwice(*UIModule::Get<ViewModels::LeaderBoardViewModel>()
                    ->View()
                    .leaguesPage->GetComponentInChildren<Views::RankItemElement>()
                    ->ClaimButton);
    Do("wait 2");
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(Pref("RankRewardedIDs").AsString(), "1");

    Launch();
    Do("until screens=StartMenu");
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    EXPECT_EQ(Coins(), 1200);
    Tap("LeaderBoard/ClaimButton");
    Do("wait 2");
    EXPECT_EQ(Coins(), 1600) << "the first claim button left is Iron's";
    EXPECT_EQ(Pref("RankRewardedIDs").AsString(), "1,2");
}

TEST_F(MetaGameTest, AMissionPaysOnceForEachReachedStep) {
    m_options.preferences.Set("ArrowHeadShotCount", 6);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/missionButton");
    Tap("Mission/headShotButton");
    ClickTwice(*UIModule::Get<ViewModels::MissionViewModel>()->View().headShotButton);
    Do("wait 2");
    EXPECT_EQ(Coins(), 1500);
    EXPECT_THAT(Listed("buttons"), Not(Contains("Mission/headShotButton")));

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), 1500);
}

TEST_F(MetaGameTest, TheWheelPaysItsPrizeOnce) {
    LaunchAt(21);
    LeaveForMap();
    Do("until screens=RocketLuck 5");
    Tap("RocketLuck/startButton");
    ViewModels::RocketLuckViewModel& wheel = *UIModule::Get<ViewModels::RocketLuckViewModel>();
    ClickTwice(*wheel.View().startButton);
    Do("wait 8");
    const int prize = wheel.Model().Prize();
    EXPECT_GT(prize, 0);
    Tap("RocketLuck/wonPanelCollectButton");
    ClickTwice(*wheel.View().wonPanelCollectButton);
    Do("wait 3");
    EXPECT_FALSE(IsOpen("RocketLuck"));
    EXPECT_EQ(Coins(), 1000 + prize);

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), 1000 + prize);
    LeaveForMap();
    Do("wait 2");
    EXPECT_FALSE(IsOpen("RocketLuck")) << "it opens by itself once per tenth level";
}

TEST_F(MetaGameTest, EachDayGivesItsGiftOnceWhateverTheClockDoes) {
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/dailyRewardButton");
    Tap("DailyReward/takeRewardButton");
    Do("wait 2");
    EXPECT_EQ(Coins(), 1500);

    const auto takeToday = [this] {
        Launch();
        Do("until screens=StartMenu");
        LeaveForMap();
        Tap("Map/dailyRewardButton");
        if (std::ranges::count(Listed("buttons"), "DailyReward/takeRewardButton") > 0) {
            Tap("DailyReward/takeRewardButton");
        }
        Do("wait 2");
        return Coins();
    };
    EXPECT_EQ(takeToday(), 1500) << "the same day gives nothing more";
    Do("clock 86400");
    EXPECT_EQ(takeToday(), 2250) << "the second day gives 750";
    Do("clock -172800");
    EXPECT_EQ(takeToday(), 2250) << "a clock set back brings no day back";
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, APromoCardOpensItsGamesLinkAndRemembersTheClick) {
    LaunchAt(12);
    LeaveForMap();
    Do("calls");
    const Models::CrossPromoModel& promo = UIModule::Get<ViewModels::CrossPromoViewModel>()->Model();
    ASSERT_TRUE(promo.currentSmallMapPromo);
    const Models::CrossPromoItem clicked = *promo.currentSmallMapPromo;
    Tap("Map/Picture");

    std::vector<std::string> opened;
    const engine::Value calls = Do("calls")["calls"];
    for (const engine::Value& call : calls.AsList()) {
        if (call["to"].AsString() == "url") opened.push_back(call["url"].AsString());
    }
    EXPECT_THAT(opened, testing::ElementsAre(clicked.promoAndroidUrl));
    EXPECT_TRUE(clicked.promoAndroidUrl.starts_with("https://example.com/"));
    EXPECT_EQ(Pref(clicked.promoName).AsInt(), 1);
    EXPECT_THAT(Listed("buttons"), Not(Contains("Map/Picture")));
}

TEST_F(MetaGameTest, AReusedCellShowsTheTickOfItsNewEntryOnly) {
    LaunchAt(10);
    game::InventoryManager::AddItem("qp-Armor-Nomad", 1);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    const auto ticks = [] {
        std::string shown;
        for (SceneObject* cell : Shop().View().elementsRoot->Children()) {
            shown += cell->GetComponent<Views::ShopItemElement>()->check->Object().IsActiveSelf() ? '+' : '.';
        }
        return shown;
    };
    EXPECT_EQ(ticks().substr(0, 3), "++.");
    Tap("Shop/arrowCategoryButton");
    EXPECT_EQ(ticks(), "+....");
}

TEST_F(MetaGameTest, ALauncherInFocusButNotInUseLeavesTheGunsValuesAlone) {
    LaunchAt(10);
    game::InventoryManager::AddItem("qp-Weapon-Sandstorm", 1);
    const int ammo = Models::PlayerData::GunAmmo();
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    Shop().ItemStatsData(*game::ShopManager::Instance()->Find("qp-Weapon-Sandstorm"));
    EXPECT_EQ(Models::PlayerData::GunAmmo(), ammo);
    BrowseTo("Sandstorm");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm") << "browsing to an owned launcher selects it";
    EXPECT_EQ(Models::PlayerData::GunAmmo(), 9);
}

TEST_F(MetaGameTest, AFailedReviewLeavesThePlayerToBeAskedAgain) {
    for (const char* step : {"RequestReviewFlow", "LaunchReviewFlow"}) {
        SCOPED_TRACE(step);
        Set(Format(R"(StandIns.vendors={{"review": {{"mode": "Fail", "only": ["{0}"]}}}})", step));
        LaunchAt(2);
        Models::PlayerData::RatedUs.Set(false);
        Do("calls");
        Managers::UIManager::Instance()->ShowRateUsPopup();
        Do("wait 1");
        Tap("RateUs/_stars[4]");
        Do("wait 2");
        EXPECT_EQ(Pref("RatedUs").AsInt(), 0);
        EXPECT_FALSE(IsOpen("RateUs"));
        const int launches = ReviewCalls("LaunchReviewFlow");
        EXPECT_EQ(launches, std::string_view(step) == "RequestReviewFlow" ? 0 : 1);
        EXPECT_THAT(m_loggedErrors, Contains("ErrorUnknown")) << "the failure is logged by its code's name";
        m_loggedErrors.clear();
        Quit();
    }
}

}  // namespace
}  // namespace tests
