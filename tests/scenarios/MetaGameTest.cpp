/*
 * Plays the shop, leagues, missions, daily gifts, loot boxes, promo cards, rating prompt and prize
 * wheel by scripted commands, then checks balance, saved preferences and views. A test sets its
 * preferences and assets before launching, then goes through the start menu or the map to the
 * screen it is about. Commands go in through Do, Tap and WatchVideo, and results come back through
 * State, Listed, Pref and the view models. Where a tap could come too late for the pointer, the
 * button's click handler is called directly. Many tests launch a second time on the same saves, to
 * show that a payment or choice was stored and is not repeated. Asking for "calls" hands over the
 * recorded outside calls and starts the record afresh, so its place in a test matters.
 */
#include "engine/core/Screen.h"
#include "engine/render/drawables/Renderer.h"
#include "engine/ui/layout/Elements.h"
#include "engine/ui/localization/Locale.h"
#include "game/combat/avatar/PlayerController.h"
#include "game/flow/UIManager.h"
#include "game/flow/levels/LevelManager.h"
#include "game/flow/progress/LootBoxData.h"
#include "game/flow/progress/PlayerData.h"
#include "game/flow/progress/RocketLuckManager.h"
#include "game/flow/shop/InventoryManager.h"
#include "game/flow/shop/ShopManager.h"
#include "game/ui/chests/BoxBar.h"
#include "game/ui/chests/ChestUI.h"
#include "game/ui/crosspromo/CrossPromoViewModel.h"
#include "game/ui/dailyreward/DailyRewardViewModel.h"
#include "game/ui/league/LeaderBoardItemElement.h"
#include "game/ui/league/LeaderBoardViewModel.h"
#include "game/ui/league/RankItemElement.h"
#include "game/ui/lootbox/LootBoxViewModel.h"
#include "game/ui/map/MapView.h"
#include "game/ui/missions/MissionViewModel.h"
#include "game/ui/rateus/RateUsViewModel.h"
#include "game/ui/rocketluck/RocketLuckViewModel.h"
#include "game/ui/shop/ShopViewModel.h"
#include "game/ui/shop/StoreScene.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "sdk/foundation/logging/LogManager.h"
#include "tests/scenarios/ScreensTest.h"

namespace tests {
namespace {

using testing::Contains;
using testing::Not;

// The balance that LaunchRich sets up. Tests that launch without it count from 1000 coins instead,
// which is too little for Nomad.
constexpr int kStartingCoins = 6000;
// Must equal the catalogue's price: TooFewCoinsBuyNothing looks for this number among the shown
// texts, so a changed price shows up there first.
constexpr int kNomadCost = 2500;

/// The shop and the popups around it, played through the pointer.
class MetaGameTest : public ScreensTest {
protected:
    // The balance goes into the launch options first, because the game has to start with it;
    // setting the option after the launch would come too late for that run.
    void LaunchRich(int level) {
        m_options.preferences.Set("Coin", kStartingCoins);
        LaunchAt(level);
    }

    int Coins() { return State("coins").AsInt(); }

    /// Drags the shop's carousel slowly to the left, a page at a time, until that title is in focus.
    void BrowseTo(const std::string& title) {
        // The title is looked for before each swipe, so a title already in focus costs no drag at
        // all. Twelve swipes are the limit, which keeps a misspelt title from looping for ever.
        // Whole texts are compared, so part of a title does not match.
        for (int swipe = 0; swipe < 12 && std::ranges::count(Listed("texts"), title) == 0; ++swipe) {
            Do("down 400 650");
            // Seventeen moves of 10 pixels, from 390 down to 230, with 0.05 s after each: about
            // 0.85 s for a drag of 170 pixels from the press at 400.
            for (int x = 390; x >= 230; x -= 10) {
                Do(Format("move {0} 650", x));
                Do("wait 0.05");
            }
            // The pointer rests before it lifts, so the release comes from a standstill and not
            // out of a movement.
            Do("wait 0.3");
            Do("up");
            // Leaves the carousel time to settle, since the loop's condition reads the title in
            // focus next.
            Do("wait 1");
        }
        // A failed ASSERT in a helper returns from the helper only; the calling test runs on, with
        // the failure recorded.
        ASSERT_THAT(Listed("texts"), Contains(title));
    }

    /// That renderer shows that skin's texture; the avatar's armour by default.
    static bool Wears(const std::string& armorId, engine::Renderer* armor = nullptr) {
        // The id must be one that the shop knows, as the entry found is used at once. An entry
        // that is not a skin turns into null in the cast and makes the answer false.
        const auto skin =
            std::dynamic_pointer_cast<Models::SkinItem>(game::ShopManager::Instance()->Find(armorId)->item);
        // A launcher has to be compared with its own renderer, so callers asking about one pass
        // the weapon renderer; without an argument the armour is meant.
        if (!armor) armor = game::PlayerController::Instance()->playerArmorSkin.Get();
        // A skin without a texture counts as not worn. Without that check, a missing texture on
        // both sides would pass for a match.
        return skin && skin->GetTexture() && armor->SharedMaterial(0).mainTexture == skin->GetTexture();
    }

    /// Two presses on a button in two frames running, through the pointer, as a hurried thumb gives them.
    void DoubleTap(const std::string& button) {
        // Waits for the button to be listed, in at most 480 waits of 0.02 s, so a button that
        // comes in late is still found.
        for (int frame = 0; frame < 480 && std::ranges::count(Listed("buttons"), button) == 0; ++frame) Do("wait 0.02");
        // Gives a button that is still moving in a moment to arrive; its position is read only
        // after this.
        Do("wait 0.25");
        const engine::Value buttons = State("buttons");
        for (const engine::Value& each : buttons.AsList()) {
            if (each["name"].ToString() != button) continue;
            // The position is fixed once for both presses. The second press therefore lands on the
            // same spot even if the first has moved or removed the button.
            const std::string press = Format("down {0} {1}", each["x"].AsInt(), each["y"].AsInt());
            // No wait stands between the steps, which is what puts the second press right behind
            // the first. The pointers from press stay valid because the string outlives the loop.
            for (const char* step : {press.c_str(), "up", press.c_str(), "up"}) Do(step);
            Do("wait 0.3");
            return;
        }
        // Reached when no listed button bears the name after the wait. Like any fatal check in a
        // helper, it ends the helper and not the test.
        FAIL() << button << " is not within reach";
    }

    /// Quits and launches again on the same saves, and waits for the start menu.
    void Relaunch() {
        Launch();
        Do("until screens=StartMenu");
        Do("wait 1");
    }

    /// Wins the level before a full box and goes on to the box's reveal.
    void OpenLootBox(int coinsAtVictory) {
        // Level 5 is the one whose win fills the box, so the reveal follows its victory screen.
        Play(5);
        Do("autoplay");
        // The earnings are read from the victory screen and added to the balance the caller
        // expects at that moment, giving what the player should have once the win is paid.
        const int paid = coinsAtVictory + Victory().Model().EarnedMoney.Value();
        Do("wait 2");
        Tap("Victory/continueButton");
        Do("until screens=LootBox 5");
        Do("wait 4");
        // Settles that the win has been paid and the box has paid nothing yet, so the tests that
        // follow can take the present balance as their starting point.
        ASSERT_EQ(Coins(), paid);
    }

    /// The parameters of each event of that name that reached Firebase since last asked, as "key=value" lines.
    std::vector<std::string> FirebaseEvents(std::string_view name) {
        std::vector<std::string> events;
        // This takes the calls to all services, not just Firebase's, so asking for a second event
        // name straight afterwards finds nothing of the same stretch. The value is kept in a local
        // so that the list looped over belongs to something that lives through the loop.
        const engine::Value calls = Do("calls")["calls"];
        for (const engine::Value& each : calls.AsList()) {
            if (each["to"].AsString() != "firebase" || each["name"].AsString() != name) continue;
            // The pairs of one event are joined into a single string with a space after each, so
            // an expected text ends in a space too: "RankUp_Action=Claim Level=12 ".
            std::string parameters;
            for (const auto& [key, value] : each["parameters"].AsMap())
                parameters += key + "=" + value.ToString() + " ";
            events.push_back(parameters);
        }
        return events;
    }

    // Counts the review calls of that kind since the record was last taken, and takes the record
    // in doing so. Two kinds cannot be counted over the same stretch by two calls of this method.
    int ReviewCalls(const std::string& call) {
        int count = 0;
        const engine::Value calls = Do("calls")["calls"];
        for (const engine::Value& each : calls.AsList()) {
            if (each["to"].AsString() == "review" && each["call"].AsString() == call) ++count;
        }
        return count;
    }
    // Looked up at each call, so a test need not carry a reference over from one launch to the
    // next. It needs a running game, because the result is used unchecked.
    static ViewModels::ShopViewModel& Shop() { return *UIModule::Get<ViewModels::ShopViewModel>(); }
};

// Three attempts to buy are made, two by the pointer and one on the handler. Paid once, 6000 -
// 2500 leaves 3500; a second payment would leave 1000.
TEST_F(MetaGameTest, ABoughtArmourIsPaidOnceWornAndKeptAfterARelaunch) {
    LaunchRich(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    const Views::StoreScene& store = *Views::StoreScene::Instance();
    EXPECT_TRUE(store.Object().IsActive()) << "the 3D store stands behind the shop";
    EXPECT_TRUE(Wears("qp-Armor-Nomad", store.armorSkin.Get())) << "the store's character tries on the skin in focus";
    DoubleTap("Shop/buyButton");
    Shop().View().buyButton->OnPointerClick({});  // a second tap that comes before the button has gone

    EXPECT_EQ(Coins(), kStartingCoins - kNomadCost);
    EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
    EXPECT_THAT(Listed("texts"), Contains("Selected"));
    Tap("Shop/topCloseButton");
    // With the shop closed, the avatar itself is looked at and no longer the store's character:
    // here the skin is bought, so both wear it.
    EXPECT_TRUE(Wears("qp-Armor-Nomad"));

    // The second launch starts from the stored saves, so the balance, the selection and the worn
    // skin below have to come from there.
    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), kStartingCoins - kNomadCost);
    EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
    EXPECT_TRUE(Wears("qp-Armor-Nomad"));
}

// A plain launch leaves the player 1000 coins against a price of 2500, so the purchase must be
// refused without touching the balance or the selection.
TEST_F(MetaGameTest, TooFewCoinsBuyNothing) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    EXPECT_THAT(Listed("texts"), Contains(std::to_string(kNomadCost))) << "the price, as the catalogue has it";
    // Calls the handler directly, so the refusal is tested in the purchase itself and does not
    // rest on whether the pointer can reach the button.
    Shop().View().buyButton->OnPointerClick({});
    EXPECT_EQ(Coins(), 1000);
    EXPECT_NE(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
}

TEST_F(MetaGameTest, TheShopReopensWithTheStoreCharacterInTheLockedSkinItShows) {
    LaunchAt(2);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    const Views::StoreScene& store = *Views::StoreScene::Instance();
    // Asserted and not merely expected: unless Nomad is still locked and tried on here, reopening
    // the shop would prove nothing about a locked skin.
    ASSERT_THAT(Listed("texts"), Contains("Level 4"));
    ASSERT_TRUE(Wears("qp-Armor-Nomad", store.armorSkin.Get()));
    Tap("Shop/topCloseButton");
    Do("until screens=StartMenu");

    Tap("StartMenu/shopButton");
    Do("wait 1");
    EXPECT_THAT(Listed("texts"), testing::AllOf(Contains("Nomad"), Contains("Level 4")));
    EXPECT_TRUE(Wears("qp-Armor-Nomad", store.armorSkin.Get())) << "the preview shows what the title shows";
}

TEST_F(MetaGameTest, FiveStarsGoOnToTheStoreReviewAndAreRemembered) {
    LaunchRich(2);
    // With the flag cleared here, the 1 read at the end can only come from the five stars.
    Models::PlayerData::RatedUs.Set(false);
    // Empties the record, so the review calls counted below are those made after the popup was
    // asked for.
    Do("calls");
    bool closed = false;
    Managers::UIManager::Instance()->ShowRateUsPopup([&closed] { closed = true; });
    Do("wait 1");
    ASSERT_TRUE(IsOpen("RateUs"));
    // Stars are counted from zero, so index 3 is the fourth star and index 4 the fifth.
    Tap("RateUs/_stars[3]");
    EXPECT_THAT(Listed("texts"), Contains("Thank you! Every star helps us make it better."));
    EXPECT_TRUE(IsOpen("RateUs")) << "four stars neither close it nor go on to the review";
    EXPECT_EQ(ReviewCalls("RequestReviewFlow"), 0);
    Tap("RateUs/_stars[1]");
    std::string lit;
    for (const Ref<engine::Button> star : UIModule::Get<ViewModels::RateUsViewModel>()->View()._stars) {
        // A star counts as lit by the opacity of its "Lit" image. That object exists for a dark
        // star as well, so its mere presence would say nothing.
        lit += star->Object().FindChild("Lit")->GetComponent<engine::Image>()->GetColor().a > 0 ? '*' : '.';
    }
    EXPECT_EQ(lit, "****.") << "a lower second rating dims nothing";
    Tap("RateUs/_stars[4]");
    Do("wait 2");
    // The count above already took the calls made up to the fourth star, so this one covers what
    // came after it.
    EXPECT_EQ(ReviewCalls("LaunchReviewFlow"), 1);
    EXPECT_EQ(Pref("RatedUs").AsInt(), 1);
    EXPECT_FALSE(IsOpen("RateUs"));
    EXPECT_TRUE(closed);
    // Rating is not rewarded: the balance is the one the test started with.
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, TwoWholeVideosUnlockALauncherAndAVideoClosedEarlyCountsNothing) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    BrowseTo("Sandstorm");
    // Contains compares whole entries, so the label reads exactly "0/"; the number of videos
    // needed is not part of this text.
    EXPECT_THAT(Listed("texts"), Contains("0/"));

    // The second argument false closes the video before its end. The count has to stay at "0/"
    // afterwards.
    WatchVideo("Shop/unlockRewardButton", false);
    EXPECT_THAT(Listed("texts"), Contains("0/"));
    DoubleTap("Shop/unlockRewardButton");
    Do("until screens=Ad 5");
    // Long enough for the one video to play out. Had the second tap started another, the screen
    // would still be open at the next line or the count would be past "1/".
    Do("wait 4");
    ASSERT_FALSE(IsOpen("Ad"));
    EXPECT_THAT(Listed("texts"), Contains("1/")) << "a double tap plays one video and counts it once";
    // One of the two videos is not enough, so the launcher must not be selected yet.
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    WatchVideo("Shop/unlockRewardButton");

    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    EXPECT_THAT(Listed("texts"), Contains("Selected"));
    // The launcher was paid for in videos, so the 1000 coins are untouched.
    EXPECT_EQ(Coins(), 1000);
    Tap("Shop/topCloseButton");

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
    // The avatar's controller is fetched anew here, because the launch above started another run
    // of the game.
    EXPECT_TRUE(Wears("qp-Weapon-Sandstorm", game::PlayerController::Instance()->playerWeaponSkin.Get()))
        << "the avatar carries it in the level";
    EXPECT_EQ(Coins(), 1000);
}

// The box is offered, turned down by an early close, then claimed. Closing early must leave the
// offer standing, and a whole video must give the launcher without changing the balance.
TEST_F(MetaGameTest, AFullLootBoxGivesItsLauncherForAVideoOnce) {
    OpenLootBox(1000);
    const int coins = Coins();
    EXPECT_THAT(Listed("texts"), Contains("JUNGLE DRUM"));
    EXPECT_TRUE(ViewModels::TopBar().Model().ShowMoney.Value()) << "the balance stays in sight";

    WatchVideo("LootBox/claimWithAdButton", false);
    EXPECT_TRUE(IsOpen("LootBox")) << "the offer stays after a video closed early";
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");

    WatchVideo("LootBox/claimWithAdButton");
    // Two more clicks straight on the handler after the reward was claimed, before the map comes.
    // They may neither give it again nor disturb the way to the map.
    ClickTwice(*UIModule::Get<ViewModels::LootBoxViewModel>()->View().claimWithAdButton);
    Do("until screens=Map 5");
    Do("wait 2");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
    EXPECT_EQ(Coins(), coins);
    // Level 5 was won on the way to the box, so the player now stands on 6.
    EXPECT_EQ(State("level"), 6);

    Launch();
    Do("wait 3");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
}

TEST_F(MetaGameTest, AnOwnedLootBoxRewardPaysItsPriceInCoinsOnce) {
    LaunchAt(5);
    // The launcher is given before the win, so the box finds its reward already owned and offers
    // coins in its place.
    game::InventoryManager::AddItem("qp-Weapon-Jungle", 1);
    Do("advance");
    Do("autoplay");
    // The balance read here does not yet hold the win's earnings, so they are added. With 5000
    // from the box, the expected end is this sum plus 5000.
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
    // Another 5000 after the launch would mean that the claim was not stored with its payment.
    EXPECT_EQ(Coins(), paid + 5000);
}

// The button is tapped twice by the pointer and clicked twice on its handler, and still the player
// must get neither coins nor launcher and move on by one level only.
TEST_F(MetaGameTest, NoThanksLeavesTheBoxUnclaimed) {
    OpenLootBox(1000);
    const int coins = Coins();
    DoubleTap("LootBox/simpleClaimButton");
    ClickTwice(*UIModule::Get<ViewModels::LootBoxViewModel>()->View().simpleClaimButton);
    Do("until screens=Map 5");
    Do("wait 2");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(State("level"), 6);
    EXPECT_NE(Pref("SelectedGun").AsString(), "qp-Weapon-Jungle");
}

// With a first league that asks for points, the points of the first win fall short of it; the player still stands in
// the first league, and is not put in the last because none was reached.
TEST_F(MetaGameTest, PointsShortOfTheFirstLeaguePlaceThePlayerInIt) {
    // Written before the launch, so the game starts with a first league that asks for 300 points.
    WriteAsset("Leagues/Wood.json", R"({"rankID": 1, "leagueName": "Wood", "leagueTresholdXp": 300,
        "leaugeImageTemplate": {"components": {"Image": {"sprite": "Sprites/Leagues/Wood"}}},
        "reward": {"category": "Coin", "amount": 200, "rewardName": "Coins"},
        "battlePassReward": {"category": "Coin", "amount": 300, "rewardName": "300 Coins"}})");
    Play(2);
    ASSERT_EQ(Do("autoplay")["result"].AsString(), "won");
    Do("wait 4");
    Tap("Victory/continueButton");
    Do("until screens=Map 10");
    // The points must lie strictly between 0 and 300: with none, the win would not have counted,
    // and with 300 the first league would be reached and the case under test gone.
    const int points = Pref("AllTimeXp").AsInt();
    ASSERT_GT(points, 0);
    ASSERT_LT(points, 300);
    Tap("Map/leaderBoardButton");

    const Views::LeaderBoardView& league = UIModule::Get<ViewModels::LeaderBoardViewModel>()->View();
    EXPECT_EQ(league.RankNameText->GetText(), "Wood");
    EXPECT_EQ(league.RankProgressText->GetText(), "0/300 XP") << "none of Iron's 300 points yet";
}

// 350 points reach the first two leagues, which start at 0 and 300. The first claim pays 200,
// giving 1200; after the new launch the second pays 400, giving 1600.
TEST_F(MetaGameTest, ALeagueRewardIsPaidOnceAndStaysClaimed) {
    m_options.preferences.Set("AllTimeXp", 350);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    DoubleTap("LeaderBoard/ClaimButton");
    // The first row's button is clicked through its handler, since the pointer would by now land
    // on whatever button is left to claim.
    ClickTwice(*UIModule::Get<ViewModels::LeaderBoardViewModel>()
                    ->View()
                    .leaguesPage->GetComponentInChildren<Views::RankItemElement>()
                    ->ClaimButton);
    Do("wait 2");
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(Pref("RankRewardedIDs").AsString(), "1");

    Launch();
    Do("until screens=StartMenu");
    // Declared before the handle of the subscription, so the vector that the callback holds by
    // reference is destroyed after the handle.
    std::vector<std::string> logged;
    const auto listening = engine::Log::Written().Add(
        [&logged](engine::LogSeverity, std::string_view text) { logged.emplace_back(text); });
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    EXPECT_THAT(logged, Contains(testing::HasSubstr("isCollectedAd : False : 1")))
        << "each row tells whether its video reward is had";
    EXPECT_EQ(Coins(), 1200);
    Tap("LeaderBoard/ClaimButton");
    Do("wait 2");
    EXPECT_EQ(Coins(), 1600) << "the first claim button left is Iron's";
    // The saved list grows by the new league's id behind a comma; "1" from before the launch must
    // still be in it.
    EXPECT_EQ(Pref("RankRewardedIDs").AsString(), "1,2");
}

TEST_F(MetaGameTest, TheLeagueRowsTellTheirVideoRewardsOnlyToTheDebugLog) {
    using ZandrelGames::Utilities::LogLevel;
    using ZandrelGames::Utilities::LogManager;
    m_options.preferences.Set("AllTimeXp", 350);
    LaunchAt(12);
    LeaveForMap();
    std::vector<std::string> logged;
    const auto listening = engine::Log::Written().Add(
        [&logged](engine::LogSeverity, std::string_view text) { logged.emplace_back(text); });
    // Counts all matching lines gathered since the listener was added, as the vector is not
    // emptied between calls. A line with either marker counts once.
    const auto rowLines = [&logged] {
        return std::ranges::count_if(logged, [](const std::string& line) {
            return line.find("isCollectedAd : ") != std::string::npos ||
                   line.find("REWARDED LEADER") != std::string::npos;
        });
    };
    LogManager::SetGlobalLevel(LogLevel::Info);
    Tap("Map/leaderBoardButton");
    // This press claims the first league's reward and the next one the second's. After that the
    // second league offers its video, which is saved as "2A".
    Tap("LeaderBoard/ClaimButton");
    Tap("LeaderBoard/ClaimButton");
    Do("wait 2");
    WatchVideo("LeaderBoard/ClaimAdButton");
    Do("wait 2");
    EXPECT_EQ(Pref("RankRewardedIDs").AsString(), "1,2,2A");
    EXPECT_EQ(rowLines(), 0) << "a log that leaves out debug lines has none of the rows'";

    // The counterpart to the zero above: with debug lines let through, opening the board again
    // must write some. Otherwise the zero could simply mean that the rows write nothing at all.
    LogManager::SetGlobalLevel(LogLevel::Debug);
    Tap("LeaderBoard/closeButton");
    Tap("Map/leaderBoardButton");
    EXPECT_GT(rowLines(), 0);
}

TEST_F(MetaGameTest, TheLeaguesButtonPulsesOnceHoweverOftenTheBoardIsDrawnUp) {
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/boardButton");
    Do("wait 0.8");  // popped in, and half way through a swing of its pulse
    auto& league = *UIModule::Get<ViewModels::LeaderBoardViewModel>();
    SceneObject& leagues = league.View().leaguesButton->Object();
    // The button has to be caught in mid pulse and above its normal size, or the reset to full
    // size checked below would hold without anything having been done.
    ASSERT_TRUE(engine::Tweens::IsTweening(leagues));
    ASSERT_GT(leagues.LocalScale().x, 1.001f);
    league.OrderBoard();
    EXPECT_EQ(leagues.LocalScale(), engine::kOne) << "a pulse under way is brought back to full size";

    // Shown again while it shrinks away, it stays.
    Do("tap LeaderBoard/leaguesButton");
    Do("wait 0.1");
    // Drawn up 0.1 s into the shrinking. The old animation must not finish and hide the button,
    // which the list a second later would show.
    league.OrderBoard();
    Do("wait 1");
    EXPECT_THAT(Listed("buttons"), Contains("LeaderBoard/leaguesButton"));
    EXPECT_EQ(State("errors").AsInt(), 0);
}

/// The board's rows from the first place, as "name score".
std::vector<std::string> BoardRows() {
    std::vector<std::pair<int, std::string>> rows;
    const auto& board = *UIModule::Get<ViewModels::LeaderBoardViewModel>()->View().board;
    for (const Ref<SceneObject> row : board.elementsRoot->Object().Children()) {
        const auto& shown = *row->GetComponent<Views::LeaderBoardItemElement>();
        // The place is read as a number, so place 10 sorts behind place 9; as text it would come
        // right after 1.
        rows.emplace_back(std::stoi(shown.leaderBoardOrder->GetText()),
                          shown.name->GetText() + " " + shown.xpPoint->GetText());
    }
    // Sorts by place, the first member of the pair, so the order of the children in the scene does
    // not matter.
    std::ranges::sort(rows);
    std::vector<std::string> listed;
    // The texts are moved out, which is fine because the rows are not read again.
    for (auto& [place, row] : rows) listed.push_back(std::move(row));
    return listed;
}

TEST_F(MetaGameTest, TheRivalsBoardCountsThePlayersOwnPointsAmongTheSameRivals) {
    // 800 points lie in Bronze, which runs from 750 to 1350, with room for another win in the same
    // league.
    m_options.preferences.Set("AllTimeXp", 800);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/boardButton");
    const std::vector<std::string> first = BoardRows();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_THAT(first, Contains("You 800")) << "the points that the header shows";
    EXPECT_THAT(Listed("texts"), Contains("800"));
    std::vector<std::string> names;
    // Marks that no row has been read yet, as the first place has nobody above it to be compared
    // with.
    int previous = std::numeric_limits<int>::max();
    for (const std::string& row : first) {
        // A row is cut at its first space, name before and score behind, so a name must not
        // contain a space.
        names.push_back(row.substr(0, row.find(' ')));
        const int score = std::stoi(row.substr(row.find(' ') + 1));
        // Neighbours must differ by 2 to 6 points: 800 below 804 passes with 4, while equal scores
        // fail.
        EXPECT_GE(previous - score, 2) << row;
        // For the first row the upper limit is the sentinel itself, which any score from zero up
        // satisfies; from the second row on the limit is 6.
        EXPECT_LE(previous - score, previous == std::numeric_limits<int>::max() ? previous : 6) << row;
        previous = score;
    }
    std::ranges::sort(names);
    // The names are sorted, so two equal ones would stand side by side and be found here.
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "no rival twice";

    // A win later, in the same league: the same rivals, the player higher among them.
    Tap("LeaderBoard/closeButton");
    Tap("Map/continueButton");
    Do("advance");
    Do("autoplay");
    Tap("Victory/continueButton");
    Do("until screens=Map 10");
    const int points = Pref("AllTimeXp").AsInt();
    // Another win must not carry the player out of Bronze, since the comparison of rivals below is
    // meant for one and the same league.
    ASSERT_LT(points, 1350) << "still in Bronze";
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/boardButton");
    const std::vector<std::string> second = BoardRows();
    EXPECT_THAT(second, Contains(Format("You {0}", points)));
    int kept = 0;
    // Adds one for each name of the second board that was on the first. The player's own "You" is
    // on both and counts as one of the names kept.
    for (const std::string& row : second) kept += std::ranges::count(names, row.substr(0, row.find(' ')));
    EXPECT_GE(kept, 8) << "the player took one rival's place, and at most one other's came back";
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, ARewardRowNamesTheAmountItPaysBeforeAndAfterTheFirstClaim) {
    m_options.preferences.Set("AllTimeXp", 350);
    // With the first league marked as claimed, the first claim button that is left belongs to the
    // second, Iron.
    m_options.preferences.Set("RankRewardedIDs", "1");
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    // Looks the row up again at each call, so the text is the one shown at that moment, after a
    // claim or a reopening too. Pages count from zero, so page 1 is the second league.
    const auto ironReward = [] {
        const auto rows = UIModule::Get<ViewModels::LeaderBoardViewModel>()->View().scrollSnap->Pages();
        return rows.at(1)->GetComponent<Views::RankItemElement>()->rewardName->GetText();
    };
    EXPECT_EQ(ironReward(), "400 Coins");
    Tap("LeaderBoard/ClaimButton");
    EXPECT_EQ(ironReward(), "800 Coins") << "the video's reward, offered next";
    Tap("LeaderBoard/closeButton");
    Tap("Map/leaderBoardButton");
    EXPECT_EQ(ironReward(), "800 Coins");
}

TEST_F(MetaGameTest, TheMissionsFollowAChangeOfLanguageWhileOpen) {
    // The table is written before the launch and holds the one word this test needs in both
    // languages.
    WriteAsset("Languages/GameTexts.json", R"({"entries": {"COIN": {"en": "Coins", "de": "Münzen"}}})");
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/missionButton");
    EXPECT_THAT(Listed("texts"), Contains("+500 Coins"));
    engine::Locale::Select("de");
    // The popup is left open while the language changes, so the new word can only come from the
    // open view refreshing itself.
    Do("wait 0.1");
    EXPECT_THAT(Listed("texts"), Contains("+500 Münzen"));
    EXPECT_THAT(Listed("texts"), Not(Contains("+500 Coins")));

    Tap("Mission/closeButton");
    // This time the language changes while the popup is closed, and the next opening has to show
    // it.
    engine::Locale::Select("en");
    Tap("Map/missionButton");
    EXPECT_THAT(Listed("texts"), Contains("+500 Coins"));
}

TEST_F(MetaGameTest, AMissionPaysOnceForEachReachedStep) {
    // Six head shots reach one step, worth 500 coins: 1000 becomes 1500 however often the button
    // is pressed.
    m_options.preferences.Set("ArrowHeadShotCount", 6);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/missionButton");
    DoubleTap("Mission/headShotButton");
    ClickTwice(*UIModule::Get<ViewModels::MissionViewModel>()->View().headShotButton);
    Do("wait 2");
    EXPECT_EQ(Coins(), 1500);
    // With the reached step paid, the button is no longer among those that can be pressed; it
    // would stay if a further step were due.
    EXPECT_THAT(Listed("buttons"), Not(Contains("Mission/headShotButton")));

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), 1500);
}

// A video asked for again while the first is coming up is turned down, and the first still pays when it has been
// watched: the league's video offer guards no second tap of its own.
TEST_F(MetaGameTest, ALeagueVideoTappedTwicePlaysOnceAndPaysItsReward) {
    m_options.preferences.Set("AllTimeXp", 350);
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/leaderBoardButton");
    // The first league offers no video; the next one reached does, once its plain reward is claimed.
    const auto ranks = UIModule::Get<ViewModels::LeaderBoardViewModel>()
                           ->View()
                           .leaguesPage->GetComponentsInChildren<Views::RankItemElement>();
    // Clicks the claim button of all the rows directly, so no scrolling to a row is needed before
    // its video can be offered.
    for (const auto& each : ranks) each->ClaimButton->OnPointerClick({});
    Do("wait 1");
    const auto offering =
        std::ranges::find_if(ranks, [](const auto& each) { return each->ClaimAdButton->Object().IsActive(); });
    // Must be fatal: the iterator is dereferenced on the next line.
    ASSERT_NE(offering, ranks.end()) << "no league offers its video";
    // The first star follows the iterator to the handle in the list, the second follows the handle
    // to the row.
    const Views::RankItemElement& rank = **offering;
    const int coins = Coins();

    ClickTwice(*rank.ClaimAdButton);
    Do("until screens=Ad 5");
    Do("wait 4");
    ASSERT_FALSE(IsOpen("Ad"));
    EXPECT_FALSE(rank.ClaimAdButton->Object().IsActive()) << "the watched video was not paid";
    EXPECT_TRUE(rank.ClaimedObject->IsActive());
    EXPECT_GT(Coins(), coins);
    // The record has not been taken before in this test, so a second video asked for at any point
    // since the launch would be counted.
    const engine::ValueList calls = Do("calls")["calls"].AsList();
    EXPECT_EQ(std::ranges::count_if(calls, [](const Value& call) { return call["call"] == "ShowRewarded"; }), 1)
        << "the second tap asked for no second video";
}

TEST_F(MetaGameTest, TheWheelPaysItsPrizeOnce) {
    LaunchAt(21);
    LeaveForMap();
    Do("until screens=RocketLuck 5");
    Tap("RocketLuck/startButton");
    // Kept as a reference because the prize is both read and replaced through it, all within this
    // first run of the game.
    ViewModels::RocketLuckViewModel& wheel = *UIModule::Get<ViewModels::RocketLuckViewModel>();
    ClickTwice(*wheel.View().startButton);
    Do("wait 8");
    EXPECT_GT(wheel.Model().Prize(), 0);
    // Five coins fly, each with a fifth of the prize in whole coins.
    wheel.Model().rewardCounts.at(wheel.Model().CurrentStep()) = 1001;
    DoubleTap("RocketLuck/wonPanelCollectButton");
    ClickTwice(*wheel.View().wonPanelCollectButton);
    Do("wait 3");
    EXPECT_FALSE(IsOpen("RocketLuck"));
    // 1001 is not divisible by five: each coin brings 200, so 1000 arrive on top of the 1000 held
    // and the odd coin is dropped. A second collect would show as 3000.
    EXPECT_EQ(Coins(), 1000 + 1000);

    Launch();
    Do("until screens=StartMenu");
    EXPECT_EQ(Coins(), 1000 + 1000);
    LeaveForMap();
    Do("wait 2");
    EXPECT_FALSE(IsOpen("RocketLuck")) << "it opens by itself once per tenth level";
}

// The balance grows by a fifth of the prize, in whole coins, as each coin reaches the counter: the first 0.3 s after
// the collect, the others a tenth of a second apart.
TEST_F(MetaGameTest, EachCoinThatReachesTheCounterPaysAFifthOfThePrize) {
    LaunchAt(21);
    LeaveForMap();
    Do("until screens=RocketLuck 5");
    Tap("RocketLuck/startButton");
    Do("wait 8");
    Models::RocketLuckModel& wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()->Model();
    wheel.rewardCounts.at(wheel.CurrentStep()) = 1001;
    AwaitButton("RocketLuck/wonPanelCollectButton");
    // The time is taken directly before the tap, so the landings are measured from the collect.
    const float collected = State("time").AsFloat();
    Do("tap RocketLuck/wonPanelCollectButton");

    std::vector<int> payments;
    std::vector<float> landings;
    // Looks at the balance 60 times, 0.02 s apart, so for at least 1.2 s. The last coin is due 0.3
    // + 4 * 0.1 = 0.7 s after the tap and falls well inside that.
    for (int coins = Coins(), frame = 0; frame < 60; ++frame) {
        Do("wait 0.02");
        const int now = Coins();
        if (now == coins) continue;
        // The difference to the last balance is what one coin paid. Two coins landing between two
        // looks would show as one payment of 400 and fail the comparison below.
        payments.push_back(now - coins);
        landings.push_back(State("time").AsFloat() - collected);
        coins = now;
    }
    EXPECT_EQ(payments, std::vector<int>(5, 200));
    ASSERT_EQ(landings.size(), 5u);
    constexpr float kFrames = 3 / 48.0f;  // the tap's frame and the waits' rounding to whole frames
    EXPECT_NEAR(landings.front(), 0.3f, kFrames) << "nothing is paid before the first coin lands";
    // Starts at the second coin, because the gap is measured to the one before it.
    for (std::size_t coin = 1; coin < landings.size(); ++coin) {
        EXPECT_NEAR(landings[coin] - landings[coin - 1], 0.1f, kFrames) << coin;
    }
    EXPECT_FALSE(IsOpen("RocketLuck"));
}

TEST_F(MetaGameTest, AWheelThatComesWhileTheMissionsAreOpenWaitsBeneathThemAndTurnsOnceTheyClose) {
    LaunchAt(12);
    LeaveForMap();
    // The second tap beats the video to the screen, so the wheel comes while the missions, which pause the game, are
    // open.
    Do("wait 1");
    Do("tap Map/rocketLuckButton");
    Do("tap Map/missionButton");
    Do("until screens=RocketLuck 10");
    ASSERT_TRUE(IsOpen("Mission"));
    Tap("Mission/closeButton");
    ASSERT_FALSE(IsOpen("Mission"));
    Tap("RocketLuck/startButton");
    Do("wait 8");
    // Read before the collect, while the wheel still stands on the step that was won.
    const int prize = UIModule::Get<ViewModels::RocketLuckViewModel>()->Model().Prize();
    Tap("RocketLuck/wonPanelCollectButton");
    Do("wait 3");
    EXPECT_FALSE(IsOpen("RocketLuck"));
    // Exact only for a prize that five divides, since the prize is paid as five whole fifths.
    EXPECT_EQ(Coins(), 1000 + prize);
}

TEST_F(MetaGameTest, AGiftThatOffersItselfOverTheSpinningWheelHoldsItStillUntilItCloses) {
    // The daily gift is left unopened, which lets it come up by itself while the wheel is turning.
    LaunchAt(11, /*dailyGiftOpened=*/false);
    LeaveForMap();
    AwaitButton("RocketLuck/startButton");
    Do("tap RocketLuck/startButton");
    Do("until screens=DailyReward 5");
    const Models::RocketLuckModel& wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()->Model();
    // The wheel gets a moment to come to rest under the gift before its light is noted; the same
    // step must then be lit three seconds later.
    Do("wait 1");
    const int lit = wheel.CurrentStep();
    Do("wait 3");
    EXPECT_EQ(wheel.CurrentStep(), lit) << "the light ran on beneath the gift";
    EXPECT_FALSE(UIModule::Get<ViewModels::RocketLuckViewModel>()->View().wonPanel->Object().IsActive());

    Tap("DailyReward/closeButton");
    // The spin still has to run its course after the gift is closed, hence the full wait of a spin
    // here.
    Do("wait 8");
    const int prize = wheel.Prize();
    Tap("RocketLuck/wonPanelCollectButton");
    Do("wait 3");
    EXPECT_FALSE(IsOpen("RocketLuck"));
    EXPECT_EQ(Coins(), 1000 + prize);
}

TEST_F(MetaGameTest, AMapLeftBeneathTheShopStaysLeftWhenTheShopCloses) {
    LaunchAt(12);
    LeaveForMap();
    // The second tap beats the video to the screen; the video's reward then leaves the map for the level.
    while (std::ranges::count(Listed("buttons"), "Map/shopButton") == 0) Do("wait 0.1");
    Do("tap Map/bulletRewardButton");
    Do("tap Map/shopButton");
    Do("until screens=Ad 5");
    // Lets the video end and its reward take effect while the shop is still open, as the map has
    // to be left beneath it.
    Do("wait 6");
    Tap("Shop/topCloseButton");
    Do("wait 1");
    EXPECT_FALSE(IsOpen("Map"));
    Do("advance");
    // The map was left for level 12 and the advance plays on there, so the level must not have
    // moved on.
    EXPECT_EQ(State("level"), engine::Value(12));
}

TEST_F(MetaGameTest, EachDayGivesItsGiftOnceWhateverTheClockDoes) {
    LaunchAt(12);
    LeaveForMap();
    Tap("Map/dailyRewardButton");
    Tap("DailyReward/takeRewardButton");
    Do("wait 2");
    EXPECT_EQ(Coins(), 1500);

    // Starts the game again, takes a gift if there is one and returns the balance. A day without a
    // gift has no button, so its absence is passed over and left to the balance to tell.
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
    // One day forward in seconds. The second gift brings 750, so 1500 becomes 2250.
    Do("clock 86400");
    EXPECT_EQ(takeToday(), 2250) << "the second day gives 750";
    // Two days back from the second day, which is one day before the first. The balance must stay
    // at 2250.
    Do("clock -172800");
    EXPECT_EQ(takeToday(), 2250) << "a clock set back brings no day back";
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, APromoCardOpensItsGamesLinkAndRemembersTheClick) {
    LaunchAt(12);
    LeaveForMap();
    // Takes the calls made so far, so a link opened before the tap is not counted.
    Do("calls");
    const Models::CrossPromoModel& promo = UIModule::Get<ViewModels::CrossPromoViewModel>()->Model();
    ASSERT_TRUE(promo.currentSmallMapPromo);
    // A copy, so that the card clicked stays known whatever the model holds after the click.
    const Models::CrossPromoItem clicked = *promo.currentSmallMapPromo;
    Tap("Map/Picture");

    std::vector<std::string> opened;
    const engine::Value calls = Do("calls")["calls"];
    for (const engine::Value& call : calls.AsList()) {
        if (call["to"].AsString() == "url") opened.push_back(call["url"].AsString());
    }
    // Demands exactly one opened link, the clicked card's own; a second one would fail as well.
    EXPECT_THAT(opened, testing::ElementsAre(clicked.promoAndroidUrl));
    EXPECT_TRUE(clicked.promoAndroidUrl.starts_with("https://example.com/"));
    // The click is stored under the promo's own name as the key.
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
        // One character for each cell in order, '+' for a visible tick. The tick's own switch is
        // read, so a hidden parent does not matter.
        for (SceneObject* cell : Shop().View().elementsRoot->Children()) {
            shown += cell->GetComponent<Views::ShopItemElement>()->check->Object().IsActiveSelf() ? '+' : '.';
        }
        return shown;
    };
    // The default skin and Nomad are owned, the third is not. Only the first three are compared,
    // so the length of the armour list does not matter.
    EXPECT_EQ(ticks().substr(0, 3), "++.");
    Tap("Shop/arrowCategoryButton");
    // The second cell was ticked for Nomad and now shows a projectile that is not owned, so its
    // tick must have gone out.
    EXPECT_EQ(ticks(), "+....");
}

TEST_F(MetaGameTest, EachTabHasACellAndADotAnEntryAndTheInfoPanelTellsWhatAnEntryNeeds) {
    LaunchAt(21);
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    ViewModels::ShopViewModel& shop = Shop();
    const Views::ShopView& view = shop.View();
    const auto cells = [&view] { return view.elementsRoot->Children().size(); };
    const auto dots = [&view] { return view.indicatorRoot->Children().size(); };
    const std::size_t launchers = shop.Model().CurrentState.Value().items.size();
    // More launchers than the five projectiles, so the change of tabs first has to do without some
    // cells and then bring them back.
    ASSERT_GT(launchers, 5u);
    EXPECT_EQ(cells(), launchers);
    EXPECT_EQ(dots(), launchers);
    // The address of the cell is kept, to tell a reused cell from a new one built in its place.
    SceneObject* const firstCell = view.elementsRoot->Children().front();
    Tap("Shop/arrowCategoryButton");
    Do("wait 0.1");
    const std::size_t projectiles = shop.Model().CurrentState.Value().items.size();
    EXPECT_EQ(cells(), projectiles);
    EXPECT_EQ(dots(), projectiles);
    Tap("Shop/bowCategoryButton");
    Do("wait 0.1");
    EXPECT_EQ(cells(), launchers);
    EXPECT_EQ(view.elementsRoot->Children().front(), firstCell) << "cells are kept and reused";

    // Fills the info panel directly for one entry, without browsing there, and joins both labels
    // with a bar.
    const auto stats = [&](const char* id) {
        shop.ItemStatsData(*game::ShopManager::Instance()->Find(id));
        return view.gunAmmo->GetText() + "|" + view.gunStability->GetText();
    };
    // Both labels hold a single space here, which gives space, bar, space.
    EXPECT_EQ(stats("qp-Weapon-Default"), " | ") << "no gap to the standard launcher";
    EXPECT_EQ(stats("qp-Weapon-Bumblebee"), "+1|+0.4");
    // The space at the end belongs to the id as the catalogue spells it; without it this would be
    // another key.
    EXPECT_EQ(stats("qp-Weapon-Rivet "), "+3|+1.4");

    Models::ShopItemModel& ahead = *game::ShopManager::Instance()->Find("qp-Weapon-Glacier");
    // Asserted first, since the checks below are about an entry the player cannot buy yet: on
    // level 21 this launcher is still two levels away.
    ASSERT_FALSE(ahead.item->CanBuy);
    shop.ItemStatsData(ahead);
    EXPECT_TRUE(view.unlockLevelDisplay->Object().IsActiveSelf());
    EXPECT_EQ(view.unlockLevelDisplay->GetText(), "Level 23") << "offered once level 22 is won";
    EXPECT_EQ(view.unlockLevelDisplay->GetColor(), shop.negativeFeedbackColor);
    EXPECT_FALSE(view.moneyTextDisplay->Object().IsActiveSelf()) << "no price for what cannot be had yet";
    EXPECT_FALSE(view.moneyImageDisplay->Object().IsActiveSelf());
    EXPECT_FALSE(view.gunAmmo->Object().Parent()->IsActiveSelf());
}

TEST_F(MetaGameTest, ALockedSkinNamesTheLevelOnWhichTheShopOffersIt) {
    WithoutAdFreeItem();
    LaunchUnratedAt(6);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Ranger");
    EXPECT_THAT(Listed("texts"), Contains("Level 7")) << "not the level being played, where it is still locked";
    EXPECT_THAT(Listed("texts"), Not(Contains("3500")));
    Tap("Shop/topCloseButton");

    Do("advance");
    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("wait 4");
    Tap("Victory/continueButton");
    Do("until screens=Map 10");
    // The win must really have led to level 7, where the same skin changes from its level to its
    // price.
    ASSERT_EQ(State("level"), 7);
    Tap("Map/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Ranger");
    EXPECT_THAT(Listed("texts"), Contains("3500")) << "on level 7 it is offered at its price";
    // The level notice must go when the price comes; the two are not shown together.
    EXPECT_THAT(Listed("texts"), Not(Contains("Level 7")));
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, ATapOnACellBringsItToTheMiddleAsASwipeWould) {
    WithoutAdFreeItem();
    LaunchUnratedAt(6);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    const Views::StoreScene& store = *Views::StoreScene::Instance();
    const engine::Carousel& carousel = *Shop().View().scrollSnap;
    // The taps below assume that the default skin is in the middle, so that its right neighbour is
    // page 1.
    ASSERT_EQ(carousel.CurrentPage(), 0);

    // Each time the cell to the right of the middle: Nomad, offered and not owned, then Ranger, still locked.
    const struct {
        int page;
        const char* title;
        const char* id;
        const char* label;
    } cases[] = {{1, "Nomad", "qp-Armor-Nomad", "2500"}, {2, "Ranger", "qp-Armor-Ranger", "Level 7"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        // Pressed and released on one spot to the right of the middle, without a move between, so
        // it is a tap and not a drag.
        Do("down 435 650");
        Do("up");
        Do("wait 1");
        EXPECT_EQ(carousel.CurrentPage(), each.page);
        EXPECT_THAT(Listed("texts"), testing::IsSupersetOf({each.title, each.label}));
        // The model's selected entry must follow the tap as well as the picture, or the buy button
        // could stand for another skin than the one shown.
        EXPECT_EQ(Shop().Model().CurrentState.Value().selectedItemId, each.id);
        EXPECT_TRUE(Wears(each.id, store.armorSkin.Get())) << "the store character wears what the middle shows";
    }
    EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Default") << "nothing was bought or chosen";
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, TheTabInViewTakesNoNoticeOfATapAndAnotherAnswersWithAPulse) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    // Counts the vibration calls since it was last asked and takes the record with it, so one tap
    // can be looked at by itself.
    const auto pulses = [this] {
        const engine::Value calls = Do("calls")["calls"];
        return std::ranges::count_if(calls.AsList(),
                                     [](const engine::Value& call) { return call["to"] == "vibrator"; });
    };
    // The result is dropped on purpose: this clears what opening the shop may have recorded.
    pulses();
    Tap("Shop/armorCategoryButton");
    EXPECT_EQ(pulses(), 0) << "the armour tab is in view already";
    Tap("Shop/bowCategoryButton");
    EXPECT_EQ(pulses(), 1);
    EXPECT_EQ(Shop().Model().SelectedPage.Value(), game::ShopItemCategory::Bow);
}

TEST_F(MetaGameTest, ABuyButtonThatCannotActLooksGreyedAndAnswersATapWithABuzz) {
    LaunchRich(10);
    Tap("StartMenu/shopButton");
    const Views::ShopView& view = Shop().View();
    const auto pulses = [this] {
        const engine::Value calls = Do("calls")["calls"];
        return std::ranges::count_if(calls.AsList(),
                                     [](const engine::Value& call) { return call["to"] == "vibrator"; });
    };
    // Checks the look, the answer to a tap and the balance for whatever entry is in focus. With
    // 6000 coins at hand, a refusal cannot be for want of a few coins unless the entry costs more.
    const auto refusesATap = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(view.buyButton->CanBePressed());
        EXPECT_TRUE(view.buyButton->blackens.front()->IsActive()) << "it looks greyed";
        // Clears the pulses that switching tabs and browsing left behind, so the one expected
        // below belongs to the tap.
        pulses();
        Tap("Shop/buyButton");
        EXPECT_EQ(pulses(), 1) << "the tap is answered";
        EXPECT_EQ(Coins(), kStartingCoins);
    };

    Tap("Shop/bowCategoryButton");
    BrowseTo("Glacier");
    EXPECT_THAT(Listed("texts"), Contains("Level 23"));
    refusesATap("a launcher of a later level");
    EXPECT_FALSE(game::ShopManager::IsUnlocked("qp-Weapon-Glacier"));

    Tap("Shop/coinCategoryButton");
    Do("wait 1");
    EXPECT_THAT(Listed("texts"), Not(Contains("FREE")));
    EXPECT_THAT(Listed("texts"), Contains("Not for sale"));
    refusesATap("a coin pack");
    EXPECT_FALSE(game::ShopManager::IsUnlocked("qp-Coin-10k"));

    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    // The counter-check: with enough coins for Nomad, the same button must come back to life after
    // having been greyed twice.
    EXPECT_TRUE(view.buyButton->CanBePressed()) << "what can be bought keeps its green button";
    EXPECT_FALSE(view.buyButton->blackens.front()->IsActive());
}

/// Where an element stands on the screen, in pixels.
engine::Rect OnScreen(const SceneObject& object) {
    return engine::LocalToScreen(object, engine::RectTransform::LocalRectOf(object));
}

TEST_F(MetaGameTest, ARefusedBuyShakesItsButtonAndTheReasonAboveItInPlainSight) {
    WithoutAdFreeItem();
    LaunchUnratedAt(6);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    const Views::ShopView& view = Shop().View();
    // Scales the limits to the screen, taking 540 units as its width. On a screen 1080 pixels wide
    // this is 2, and the limit of 10 units below becomes 20 pixels.
    const float pixel = engine::Screen::Size().x / 540.0f;

    // Nomad costs 2500 of the player's 1000 coins; Ranger is not offered before level 7.
    const struct {
        const char* cell;
        const char* reason;
        const engine::Text* label;
    } cases[] = {{"Shop/Cell[1]", "2500", view.moneyTextDisplay.Get()},
                 {"Shop/Cell[2]", "Level 7", view.unlockLevelDisplay.Get()}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reason);
        Tap(each.cell);
        Do("wait 1");
        ASSERT_THAT(Listed("texts"), Contains(each.reason));
        ASSERT_FALSE(view.buyButton->CanBePressed());
        // Taken before the taps, as the place and size at rest that the swings and the return are
        // measured against.
        const engine::Rect label = OnScreen(each.label->Object());
        const engine::Rect button = OnScreen(view.buyButton->Object());

        // A second tap comes while the first shake is under way.
        const engine::Vec2 centre{button.Center().x, engine::Screen::Size().y - button.Center().y};
        // The height was turned over above because the pointer counts it from the opposite edge to
        // the rectangle.
        const std::string press = Format("down {0} {1}", std::lround(centre.x), std::lround(centre.y));
        // The second tap falls 0.1 s into the first shake, when the label is off its place. If
        // that place were taken for the resting one, the label would end up shifted, which the
        // last checks of the round would show.
        for (const char* step : {press.c_str(), "up", "wait 0.1", press.c_str(), "up"}) Do(step);
        // The greatest swings seen so far: to the left as a negative number, to the right as a
        // positive one, then the label after 0.3 s, the button to either side, and the label's
        // greatest width.
        float left = 0, right = 0, late = 0, buttonShake = 0, widest = 0;
        // The step of 1/48 s is one frame, which is what a wait of 0.02 s comes to when rounded to
        // whole frames. The loop samples about a second.
        for (float time = 0; time < 1; time += 1 / 48.0f) {
            const float dx = OnScreen(each.label->Object()).Center().x - label.Center().x;
            left = std::min(left, dx);
            right = std::max(right, dx);
            if (time > 0.3f) late = std::max(late, std::abs(dx));
            buttonShake =
                std::max(buttonShake, std::abs(OnScreen(view.buyButton->Object()).Center().x - button.Center().x));
            widest = std::max(widest, OnScreen(each.label->Object()).Size().x);
            Do("wait 0.02");
        }
        EXPECT_LT(left, -10 * pixel) << "the reason swings to either side";
        EXPECT_GT(right, 10 * pixel);
        EXPECT_GT(late, 2 * pixel) << "and still moves a third of a second on";
        EXPECT_GT(widest, label.Size().x * 1.1f) << "it swells as it shakes";
        EXPECT_GT(buttonShake, 10 * pixel) << "the button shakes with it";

        Do("wait 0.5");
        // Half a pixel is allowed for rounding. A label or button left off its place by the
        // interrupted shake would exceed it.
        EXPECT_NEAR(OnScreen(each.label->Object()).Center().x, label.Center().x, 0.5f) << "and both come to rest";
        EXPECT_NEAR(OnScreen(each.label->Object()).Size().x, label.Size().x, 0.5f);
        EXPECT_NEAR(OnScreen(view.buyButton->Object()).Center().x, button.Center().x, 0.5f);
    }
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, ALauncherInFocusButNotInUseLeavesTheGunsValuesAlone) {
    LaunchAt(10);
    // Owned but not selected, so the launcher can be looked at without being the one in use.
    game::InventoryManager::AddItem("qp-Weapon-Sandstorm", 1);
    const int ammo = Models::PlayerData::GunAmmo();
    Tap("StartMenu/shopButton");
    Tap("Shop/bowCategoryButton");
    // Filling the info panel for a launcher must only describe it. The player's own ammunition,
    // compared on the next line, stays that of the launcher in use.
    Shop().ItemStatsData(*game::ShopManager::Instance()->Find("qp-Weapon-Sandstorm"));
    EXPECT_EQ(Models::PlayerData::GunAmmo(), ammo);
    BrowseTo("Sandstorm");
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm") << "browsing to an owned launcher selects it";
    // Browsing to the owned launcher did select it, and now the player's value has to follow.
    EXPECT_EQ(Models::PlayerData::GunAmmo(), 9);
}

TEST_F(MetaGameTest, AFailedReviewLeavesThePlayerToBeAskedAgain) {
    for (const char* step : {"RequestReviewFlow", "LaunchReviewFlow"}) {
        SCOPED_TRACE(step);
        // Doubled braces come out as single ones, and {0} becomes the step, so the first round
        // sets {"review": {"mode": "Fail", "only": ["RequestReviewFlow"]}}.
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
        // If the request fails, there is nothing to launch, so no launch is made; in the second
        // round the request succeeds and the launch is tried once.
        EXPECT_EQ(launches, std::string_view(step) == "RequestReviewFlow" ? 0 : 1);
        EXPECT_THAT(m_loggedErrors, Contains("ErrorUnknown")) << "the failure is logged by its code's name";
        // Emptied so that the second round has to log its own error and cannot pass on the first
        // round's.
        m_loggedErrors.clear();
        Quit();
    }
}

TEST_F(MetaGameTest, AVideoClosedEarlyPaysNothingAndAWholeOnePaysOnce) {
    const struct {
        const char* offer;
        const char* progressKey;
        int progress;
        // Buttons to press before the video is on offer. The league needs its first two plain
        // rewards claimed, the mission just its popup opened.
        std::vector<std::string> taps;
        const char* video;
        int reward;
    } offers[] = {
        {"the league's second gift",
         "AllTimeXp",
         350,
         {"Map/leaderBoardButton", "LeaderBoard/ClaimButton", "LeaderBoard/ClaimButton"},
         "LeaderBoard/ClaimAdButton",
         800},
        {"a mission twice over", "ArrowHeadShotCount", 6, {"Map/missionButton"}, "Mission/adHeadShotButton", 1000},
    };
    for (const auto& each : offers) {
        SCOPED_TRACE(each.offer);
        m_options.preferences.Set(each.progressKey, each.progress);
        LaunchAt(12);
        LeaveForMap();
        for (const std::string& button : each.taps) Tap(button);
        Do("wait 2");
        // Read after those presses, so the plain rewards claimed on the way are already in it and
        // the difference is the video's alone.
        const int before = Coins();

        WatchVideo(each.video, false);
        EXPECT_EQ(Coins(), before);
        WatchVideo(each.video);
        Do("wait 2");
        EXPECT_EQ(Coins(), before + each.reward);
        EXPECT_THAT(Listed("buttons"), Not(Contains(each.video))) << "nothing is left to claim";

        Relaunch();
        EXPECT_EQ(Coins(), before + each.reward);
    }
}

TEST_F(MetaGameTest, TheWheelDoublesForAWholeVideoAndPaysThePlainPrizeForOneClosedEarly) {
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "watched" : "closed early");
        m_options.preferences.Set("SnipersLuck", 0);
        LaunchAt(21);
        // Read anew in each round, so the sum does not depend on what the round before paid.
        const int before = Coins();
        LeaveForMap();
        Do("until screens=RocketLuck 5");
        Tap("RocketLuck/startButton");
        Do("wait 8");
        const int prize = UIModule::Get<ViewModels::RocketLuckViewModel>()->Model().Prize();
        WatchVideo("RocketLuck/wonPanelX2WithAd", whole);
        Do("wait 3");
        EXPECT_FALSE(IsOpen("RocketLuck"));
        // With a prize of 500, a whole video brings 1000 and one closed early still brings the 500
        // that was won.
        const int paid = before + (whole ? 2 : 1) * prize;
        EXPECT_EQ(Coins(), paid);

        Relaunch();
        EXPECT_EQ(Coins(), paid);
    }
}

// While the prize swells to its double the buttons stay where they were, out of reach, and go only as the coins fly.
TEST_F(MetaGameTest, TheWheelsButtonsStayOutOfReachWhileItsPrizeDoubles) {
    LaunchAt(21);
    LeaveForMap();
    Do("until screens=RocketLuck 5");
    Tap("RocketLuck/startButton");
    Do("wait 8");
    const Views::RocketLuckView& wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()->View();
    // Kept as the text shown, since the same label is compared during the swelling and parsed for
    // the doubled value afterwards.
    const std::string prize = wheel.wonPanelCount->GetText();
    Tap("RocketLuck/wonPanelX2WithAd");
    Do("until screens=Ad 5");
    // Follows the video frame by frame, up to 480 times, because the test needs the moment right
    // after it closes. A fixed wait could overshoot the swelling, which is over within 0.7 s.
    for (int frame = 0; frame < 480 && IsOpen("Ad"); ++frame) Do("wait 0.02");
    Do("wait 0.1");

    EXPECT_EQ(wheel.wonPanelCount->GetText(), prize) << "still swelling";
    // Both buttons must still be there to see and yet refuse a press, so visibility and usability
    // are checked apart.
    for (const engine::Button* button : {&*wheel.wonPanelCollectButton, &*wheel.wonPanelX2WithAd}) {
        EXPECT_TRUE(button->Object().IsActive());
        EXPECT_FALSE(button->IsInteractable());
    }
    Do("wait 0.6");
    EXPECT_EQ(wheel.wonPanelCount->GetText(), std::to_string(2 * std::stoi(prize)));
    EXPECT_FALSE(wheel.wonPanelCollectButton->Object().IsActive()) << "the coins fly";
    Do("wait 2");
    ASSERT_FALSE(IsOpen("RocketLuck"));

    // The next spin offers both buttons again.
    Tap("Map/rocketLuckButton");
    Do("until screens=Ad 5");
    Do("wait 4");
    Tap("RocketLuck/startButton");
    Do("wait 8");
    // The buttons were blocked and hidden during the doubling, so the next win has to give them
    // back.
    EXPECT_TRUE(wheel.wonPanelCollectButton->IsInteractable());
    EXPECT_TRUE(wheel.wonPanelX2WithAd->IsInteractable());
}

TEST_F(MetaGameTest, TheThirdWinAsksForStarsAndFiveAreRememberedAcrossARelaunch) {
    Play(3);
    Models::PlayerData::RatedUs.Set(false);
    Do("calls");
    // The win is reported directly, because the autoplay command closes the request for a rating
    // and this test needs it open.
    Managers::LevelManager::Instance()->CurrentLevel->LevelCompleteState(true);
    Do("until screens=RateUs 10");
    const int coins = Coins();
    DoubleTap("RateUs/_stars[4]");
    Do("until screens=Victory 5");
    EXPECT_FALSE(IsOpen("RateUs"));
    // The record was emptied before the win, so this covers both taps: the second must not have
    // asked again.
    EXPECT_EQ(ReviewCalls("RequestReviewFlow"), 1) << "one review however many taps";
    EXPECT_EQ(Pref("RatedUs").AsInt(), 1);
    EXPECT_EQ(Coins(), coins);

    Relaunch();
    EXPECT_EQ(Pref("RatedUs").AsInt(), 1);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(MetaGameTest, OnlyTodaysPicturePulsesUntilItsGiftIsTaken) {
    LaunchAt(12);
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        // The second round moves the clock by a day and starts anew, so that the second picture
        // becomes today's.
        if (day > 1) {
            Do("clock 86400");
            Relaunch();
        }
        LeaveForMap();
        const auto& pictures = UIModule::Get<ViewModels::DailyRewardViewModel>()->View().dailyRewardImages;
        ASSERT_EQ(pictures.size(), 7u);
        // It has pulsed since the game started, not since the popup opened.
        EXPECT_TRUE(engine::Tweens::IsTweening(pictures[day - 1]->Object())) << "before the popup opens";
        Tap("Map/dailyRewardButton");
        Do("wait 0.4");
        for (int cell = 0; cell < 7; ++cell) {
            // Checks all seven cells: today's must pulse and the other six must not.
            EXPECT_EQ(engine::Tweens::IsTweening(pictures[cell]->Object()), cell == day - 1) << cell;
        }
        // Within one swing of the pulse the picture draws in well below its size.
        float smallest = 1;
        // Ten samples 0.1 s apart cover about a second; the smallest scale among them tells how
        // far the picture draws in.
        for (int step = 0; step < 10; ++step, Do("wait 0.1")) {
            smallest = std::min(smallest, pictures[day - 1]->Object().LocalScale().x);
        }
        EXPECT_LT(smallest, 0.9f);

        Tap("DailyReward/takeRewardButton");
        Do("wait 1");
        Tap("Map/dailyRewardButton");
        EXPECT_FALSE(engine::Tweens::IsTweening(pictures[day - 1]->Object())) << "a gift taken";
        // Stopping a pulse midway could leave the picture shrunken, so its scale must be back at
        // exactly one.
        EXPECT_EQ(pictures[day - 1]->Object().LocalScale(), engine::kOne);
        Tap("DailyReward/closeButton");
    }
}

// Taking the gift stops its own pulses and nothing else: the pin of the next level on the map beneath pulses on, where
// stopping every animation of the game would leave it still, at whatever size the gift found it.
TEST_F(MetaGameTest, TakingTheGiftLeavesTheMapsPulsingPinAsItWas) {
    LaunchAt(12);
    LeaveForMap();
    Do("wait 2");
    const auto pulsingPins = [] {
        const auto& pins = Managers::UIManager::Instance()->_mapView->trailPoints;
        return std::ranges::count_if(pins, [](const auto& pin) {
            // Not every pin has a highlight, so its presence is checked before it is followed.
            return pin.second.highlight && engine::Tweens::IsTweening(*pin.second.highlight);
        });
    };
    // One pulsing pin is needed from the start; with none, the check after the gift would have
    // nothing to lose.
    ASSERT_EQ(pulsingPins(), 1);

    Tap("Map/dailyRewardButton");
    Tap("DailyReward/takeRewardButton");
    Do("wait 2");
    ASSERT_FALSE(IsOpen("DailyReward"));
    EXPECT_EQ(pulsingPins(), 1);
}

TEST_F(MetaGameTest, TheDailyGiftsFollowTheClockAndNoDayPaysTwice) {
    const struct {
        const char* when;
        // Added to the clock as it stands, not counted from the start. The rows put it at 0, 23,
        // 30, 54, -42, 54 and 103 hours after the launch.
        int clockSeconds;
        // The whole balance after the row, not the day's gift: from 1000 it rises by 500, then
        // 750, and by 500 again when the series starts over.
        int coins;
    } days[] = {
        {"the first day", 0, 1500},
        {"the same day, later", 23 * 3600, 1500},
        {"the next day", 7 * 3600, 2250},
        {"the third day gives Nomad", 24 * 3600, 2250},
        {"a clock set back before the first day", -96 * 3600, 2250},
        {"the clock put right", 96 * 3600, 2250},
        {"two days missed start over", 49 * 3600, 2750},
    };
    LaunchAt(12);
    for (const auto& day : days) {
        SCOPED_TRACE(day.when);
        Do(Format("clock {0}", day.clockSeconds));
        Relaunch();
        LeaveForMap();
        Tap("Map/dailyRewardButton");
        // An object outside the popup with an endless animation of its own. It runs on unscaled
        // time, so a paused game does not stop it, and if it has stopped after the gift, the popup
        // stopped it.
        SceneObject& elsewhere = SceneObject::Create("Elsewhere");
        engine::Tweens::Scale(elsewhere, engine::Vec3(2), 1).SetLoops(engine::Tween::kForever).Unscaled();
        if (std::ranges::count(Listed("buttons"), "DailyReward/takeRewardButton") > 0) {
            DoubleTap("DailyReward/takeRewardButton");
        }
        EXPECT_TRUE(engine::Tweens::IsTweening(elsewhere)) << "taking the gift stops the popup's own tweens only";
        Do("wait 2");
        EXPECT_EQ(Coins(), day.coins);
        if (std::string_view(day.when).ends_with("Nomad")) {
            EXPECT_EQ(Pref("SelectedArmor").AsString(), "qp-Armor-Nomad");
            EXPECT_TRUE(Wears("qp-Armor-Nomad"));
        }
    }

    // Text that cannot be read as a date. The game must neither fail on it nor treat it as a new
    // day, so no gift is offered and the balance stays.
    Models::PlayerData::LastPlayDate.Set("not a date");
    Relaunch();
    LeaveForMap();
    Tap("Map/dailyRewardButton");
    EXPECT_THAT(Listed("buttons"), Not(Contains("DailyReward/takeRewardButton"))) << "an unreadable day pays nothing";
    EXPECT_EQ(Coins(), 2750);
}

TEST_F(MetaGameTest, AScreenOpenedAgainBuildsNothingTwice) {
    const struct {
        const char* open;
        const char* close;
    } screens[] = {
        {"Map/leaderBoardButton", "LeaderBoard/closeButton"}, {"Map/missionButton", "Mission/closeButton"},
        {"Map/dailyRewardButton", "DailyReward/closeButton"}, {"Map/shopButton", "Shop/topCloseButton"},
        {"Map/rocketLuckButton", "RocketLuck/startButton"},
    };
    m_options.preferences.Set("AllTimeXp", 350);
    m_options.preferences.Set("ArrowHeadShotCount", 6);
    LaunchAt(12);
    LeaveForMap();
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.open);
        // The number of running animations at each of the three openings. One left behind by an
        // earlier opening would make the later numbers larger than the first.
        std::vector<int> tweens;
        for (int opening = 0; opening < 3; ++opening) {
            // From the map the wheel comes only after a video, so it cannot be opened by a simple
            // tap like the others.
            if (std::string_view(screen.open) == "Map/rocketLuckButton") {
                WatchVideo(screen.open);
            } else {
                Tap(screen.open);
            }
            // Lets the animations of the opening itself end, so the count holds those that keep
            // running.
            Do("wait 1");
            tweens.push_back(engine::Tweens::ActiveCount());
            // The wheel has no close button in this list: it is left by spinning it and collecting
            // the prize.
            if (std::string_view(screen.close) == "RocketLuck/startButton") {
                Tap(screen.close);
                Do("wait 8");
                Tap("RocketLuck/wonPanelCollectButton");
                Do("wait 2");
            } else {
                Tap(screen.close);
                Do("wait 1");
            }
        }
        EXPECT_EQ(tweens[1], tweens[0]);
        EXPECT_EQ(tweens[2], tweens[0]);
    }

    const Views::LeaderBoardView& league = UIModule::Get<ViewModels::LeaderBoardViewModel>()->View();
    EXPECT_EQ(league.scrollSnap->PageCount(), 10) << "one row a league";
    for (const Ref<SceneObject> row : league.scrollSnap->Pages()) {
        // A second emblem under a row would mean that reopening the board built it again on top of
        // the first.
        EXPECT_EQ(row->GetComponent<Views::RankItemElement>()->rankIconParent->Children().size(), 1u);
    }
    for (const auto& anchor : {league.CurrentRankParent, league.NextRankParent}) {
        EXPECT_EQ(anchor->Children().size(), 1u) << "one emblem an anchor";
    }
    const auto& wheel = UIModule::Get<ViewModels::RocketLuckViewModel>()->View();
    // The size is copied before the wheel is opened once more, to be compared with the size
    // afterwards.
    const engine::Vec2 panel = wheel.panel->SizeDelta();
    game::RocketLuckManager::Instance()->OpenRocketLuck();
    Do("wait 1");
    EXPECT_EQ(wheel.panel->SizeDelta(), panel) << "the wheel keeps its size from one opening to the next";
}

TEST_F(MetaGameTest, EachLootBoxPaysForItsOwnRewardOnly) {
    LaunchAt(5);
    game::InventoryManager::AddItem("qp-Weapon-Jungle", 1);
    Do("advance");
    Do("autoplay");
    Do("wait 2");
    Tap("Victory/continueButton");
    Do("until screens=LootBox 5");
    Do("wait 4");
    ASSERT_THAT(Listed("texts"), Contains("5000 COINS")) << "the launcher is owned, and its price is offered instead";
    Tap("LootBox/simpleClaimButton");
    Do("until screens=Map 5");
    Do("wait 2");
    // The first box was left unclaimed, so its 5000 coins are not in here. If that offer lingered,
    // the next claim would add them.
    const int coins = Coins();

    const struct {
        const char* reward;
        const char* shown;
    } boxes[] = {{"qp-Weapon-Sandstorm", "SANDSTORM"}, {"qp-Weapon-Nowhere", "LOOT BOX"}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.reward);
        // The second id names nothing that the game can show a title for: the box keeps its
        // general one and a watched video must give no coins.
        auto next = std::make_shared<Models::WeaponLootBox>();
        next->adRewardId = box.reward;
        // Goes from 0.8 to 1, so the box is full and reveals its reward.
        Models::LootBoxModel::LootBox(0.8f, 1, next);
        Do("wait 4");
        EXPECT_THAT(Listed("texts"), Contains(box.shown));
        EXPECT_FALSE(UIModule::Get<ViewModels::LootBoxViewModel>()->View().screenBlocker->IsActive())
            << "the screen takes taps again once the chest is open";
        WatchVideo("LootBox/claimWithAdButton");
        Do("until screens=Map 5");
        Do("wait 2");
        EXPECT_EQ(Coins(), coins) << "nothing is left over from the owned reward";
    }
    // The box with the unknown id came last and must have left the launcher from the box before it
    // selected.
    EXPECT_EQ(Pref("SelectedGun").AsString(), "qp-Weapon-Sandstorm");
}

TEST_F(MetaGameTest, AnUnfinishedBoxCountsUpToItsProgressAndGoesOnWithoutAReward) {
    LaunchAt(12);
    LeaveForMap();
    const int coins = Coins();
    auto box = std::make_shared<Models::WeaponLootBox>();
    box->adRewardId = "qp-Weapon-Sandstorm";
    // Starts at 0.2 and ends at 0.6, short of full, which is why no reward may be shown in spite
    // of the one handed over here.
    Models::LootBoxModel::LootBox(0.2f, 0.6f, box);
    const Views::LootBoxView& view = UIModule::Get<ViewModels::LootBoxViewModel>()->View();
    // Barely begun, so the counter still has to read its starting value; three seconds later it
    // has reached 60%.
    Do("wait 0.05");
    EXPECT_EQ(view.topTextView->GetText(), "20%");
    Do("wait 3");
    EXPECT_EQ(view.topTextView->GetText(), "60%");
    EXPECT_FLOAT_EQ(view.uiFillMask->FillAmount(), 0.6f);
    EXPECT_TRUE(view.defaultButtonsContainer->IsActiveSelf());
    EXPECT_FALSE(view.adButtonsContainer->IsActiveSelf());
    EXPECT_FALSE(view.thumbnail->Object().IsActiveSelf()) << "no reward is revealed";
    Tap("LootBox/continueButton");
    Do("until screens=Map 5");
    EXPECT_EQ(Coins(), coins);
    // Going on from an unfinished box must not quietly give its reward.
    EXPECT_FALSE(game::ShopManager::IsUnlocked("qp-Weapon-Sandstorm"));
}

TEST_F(MetaGameTest, AShopCarouselSettlingPastItsEntriesFocusesTheNearestOne) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/arrowCategoryButton");
    Do("wait 1");
    const auto& entries = Shop().Model().CurrentState.Value().items;
    // One page far behind the last entry and one before the first.
    for (const int page : {99, -4}) {
        SCOPED_TRACE(page);
        // Reports the end of a swipe directly, as if the carousel had come to rest on a page that
        // does not exist.
        Shop().OnSelectionChangeEnd(page);
        Do("wait 1");
        // Page -4 leads to the first entry and 99 to the last.
        const std::string& expected = (page < 0 ? entries.front() : entries.back())->item->id;
        EXPECT_EQ(Shop().Model().CurrentState.Value().selectedItemId, expected);
    }
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(MetaGameTest, TheStandAloneChestsTakeOneChestAKeyAndTheBarOpensItsBoxWhenFull) {
    m_options.scene = "UIFullScene";
    Launch();
    Do("wait 1");
    const Views::ChestUI& chests = *engine::FindOfType<Views::ChestUI>();
    int won = 0;
    for (int chest = 0; chest < 3; ++chest) {
        // The amount is read from the chest before it is opened, and the three are added up for
        // the comparison with the saved total.
        won += std::stoi(chests.coinQuantities.at(chest)->GetText());
        // The first button is listed under the plain name; the later ones carry their index in
        // brackets.
        Tap(chest == 0 ? "Treasury/chestButList" : Format("Treasury/chestButList[{0}]", chest));
    }
    EXPECT_THAT(Listed("buttons"), Not(Contains("Treasury/chestButList[3]"))) << "three keys open three chests";
    Do("wait 3");
    EXPECT_EQ(Pref("totalCoinKey").AsInt(), won);
    EXPECT_THAT(Listed("texts"), Contains(std::to_string(won)));
    EXPECT_THAT(Listed("texts"), Contains("CONTINUE"));

    const Views::BoxBar& bar = *engine::FindOfType<Views::BoxBar>();
    EXPECT_FALSE(bar.OpenBox->IsActive());
    for (int quarter = 0; quarter < 3; ++quarter) Tap("Treasury/AddButton");
    Do("wait 4");
    EXPECT_TRUE(bar.OpenBox->IsActive()) << "a full bar empties and shows the box open";
}

TEST_F(MetaGameTest, TheTenthWinShowsTheLargePromoOverTheVictoryUntilItIsClosed) {
    Play(10);
    Do("autoplay");
    Do("wait 1");
    ASSERT_TRUE(Victory().View().crossPromoLargePopup->IsActive());
    EXPECT_THAT(Listed("buttons"), Not(Contains("Victory/continueButton"))) << "the victory waits behind the panel";
    Tap("Victory/crossPromoLargeCloseButton");
    EXPECT_FALSE(Victory().View().crossPromoLargePopup->IsActive());
    EXPECT_THAT(Listed("buttons"), Contains("Victory/continueButton"));
}

TEST_F(MetaGameTest, AfterTheRatingPromptTheLargePromoStillGetsItsCloseButton) {
    LaunchUnratedAt(20);
    Do("advance");
    Do("autoplay");  // closes the request for a rating that comes before the victory
    ASSERT_TRUE(Victory().View().crossPromoLargePopup->IsActive());
    // The close button comes some time after the panel: after 4.5 s it must still be missing, one
    // second later it must be there.
    Do("wait 4.5");
    EXPECT_THAT(Listed("buttons"), Not(Contains("Victory/crossPromoLargeCloseButton")))
        << "the panel is seen for a while before it may be closed";
    Do("wait 1");
    EXPECT_THAT(Listed("buttons"), Contains("Victory/crossPromoLargeCloseButton"));
    // Empties the record just before the close, so any link found later was opened by the close or
    // by what followed it.
    Do("calls");
    Tap("Victory/crossPromoLargeCloseButton");
    EXPECT_FALSE(Victory().View().crossPromoLargePopup->IsActive());
    Tap("Victory/continueButton");
    Do("wait 4");
    EXPECT_FALSE(IsOpen("Victory"));
    const engine::Value calls = Do("calls")["calls"];
    for (const engine::Value& each : calls.AsList()) EXPECT_NE(each["to"].AsString(), "url") << "no link was opened";
    // None means that nothing was ever stored under this key, which is more than a stored zero
    // would say.
    EXPECT_TRUE(Pref("RatedUs").IsNone()) << "the player was asked for a rating and gave none";
    EXPECT_EQ(State("errors").AsInt(), 0);
}

TEST_F(MetaGameTest, TheShopReopensWhereItWasLeftAndClosingTakesTheTryOnOff) {
    LaunchAt(10);
    Tap("StartMenu/shopButton");
    Tap("Shop/armorCategoryButton");
    BrowseTo("Nomad");
    EXPECT_TRUE(Wears("qp-Armor-Nomad", Views::StoreScene::Instance()->armorSkin.Get()));
    Tap("Shop/topCloseButton");
    Do("wait 1");
    // Nomad was only looked at, not bought. The store's character may try it on, but the avatar
    // must go back to the selected default skin.
    EXPECT_TRUE(Wears("qp-Armor-Default")) << "the avatar wears what is selected, not what was tried on";

    Tap("StartMenu/shopButton");
    Do("wait 1");
    EXPECT_EQ(Shop().Model().SelectedPage.Value(), game::ShopItemCategory::Armor);
    // The tab button has to look selected too, not just the model remember the page.
    EXPECT_EQ(Shop().View().armorCategoryButton->buttonImage->GetSprite(),
              Shop().View().armorCategoryButton->selectedSprite);
    EXPECT_EQ(Shop().Model().CurrentState.Value().selectedItemId, "qp-Armor-Nomad");
    EXPECT_THAT(Listed("texts"), Contains("Nomad"));
    EXPECT_TRUE(Wears("qp-Armor-Nomad", Views::StoreScene::Instance()->armorSkin.Get()))
        << "the store character wears again what the reopened shop shows";
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(MetaGameTest, TheLeagueHeaderMeasuresThePointsFromTheLeaguesStartTowardsTheNext) {
    // The leagues start at 0, 300, 750, 1350, 2100, 3000, 4050, 5250, 6750 (Master, 9) and 8550 (Legend, 10) points.
    const struct {
        int xp;
        const char* league;
        int emblem;
        int nextEmblem;
        const char* progress;
        // The filled part of the bar. With 350 points, 50 of Iron's 450 are gained (350 - 300 of
        // 750 - 300). Where the span shown is 0, the bar is empty at 0 points into the league and
        // full beyond that, as with 6750 and 7000.
        float bar;
    } cases[] = {
        {0, "Wood", 1, 2, "0/300 XP", 0},       {350, "Iron", 2, 3, "50/450 XP", 50.0f / 450},
        {6750, "Master", 9, 10, "0/0 XP", 0},  // the span towards the last league counts as none
        {7000, "Master", 9, 10, "250/0 XP", 1}, {9000, "Legend", 10, 10, "450/0 XP", 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.xp);
        m_options.preferences.Set("AllTimeXp", each.xp);
        LaunchAt(12);
        LeaveForMap();
        Tap("Map/leaderBoardButton");
        const Views::LeaderBoardView& view = UIModule::Get<ViewModels::LeaderBoardViewModel>()->View();
        EXPECT_EQ(view.leagueText->GetText(), std::to_string(each.xp));
        EXPECT_EQ(view.RankNameText->GetText(), each.league);
        EXPECT_EQ(view.RankProgressText->GetText(), each.progress);
        EXPECT_FLOAT_EQ(view.progressImage->FillAmount(), each.bar);
        // The emblem is found by its object name, which ends in the league's number.
        EXPECT_TRUE(view.CurrentRankParent->FindChild(Format("Emblem{0}", each.emblem)));
        EXPECT_TRUE(view.NextRankParent->FindChild(Format("Emblem{0}", each.nextEmblem)));
        // Each case needs other points from the start, so the game is ended before the next
        // launch.
        Quit();
    }
}

TEST_F(MetaGameTest, ALeagueRowShowsWhatIsMissingAndFillsItsLineByThePointsAroundIt) {
    WithoutAdFreeItem();
    m_options.preferences.Set("AllTimeXp", 1200);
    m_options.preferences.Set("RankRewardedIDs", "1,2");
    LaunchUnratedAt(12);
    LeaveForMap();
    const SceneObject& badge = *Managers::UIManager::Instance()->_mapView->rocketpassNotificationObject;
    // The label is searched among inactive objects as well, so its text is found even when it is
    // switched off.
    EXPECT_EQ(badge.GetComponentInChildren<engine::Text>(engine::Include::Inactive)->GetText(), "5")
        << "Wood's pass, Iron's video and pass, Bronze's two";
    Tap("Map/leaderBoardButton");
    const std::vector<Ref<SceneObject>> rows =
        UIModule::Get<ViewModels::LeaderBoardViewModel>()->View().scrollSnap->Pages();
    // The line is half full at a league's start, and full at the next one's.
    const struct {
        int index;
        // Silver starts at 1350 and Bronze at 750, so 1200 points have covered 450 of 600; less
        // the half that lies before Bronze's end, 0.25 remains. Bronze itself comes to 0.5 + 0.75
        // and is capped at 1.
        float line;
        bool reached;
        // The league's start less the player's points, so a league already reached shows a
        // negative number: 1350 - 1200 gives 150 for Silver, 0 - 1200 gives -1200 for Wood.
        const char* missing;
        const char* count;
    } cases[] = {
        {0, 1, true, "-1200", "1/1 Reward"},                   // Wood, claimed
        {1, 1, true, "-900", "1/1 Reward"},                    // Iron, its video reward still open
        {2, 1, true, "-450", "1/1 Reward"},                    // Bronze, past three quarters of its span
        {3, 450.0f / 600 - 0.5f, false, "150", "0/1 Reward"},  // Silver
        {4, 0, false, "900", "0/1 Reward"},
        {5, 0, false, "1800", "0/1 Reward"},  // Emerald, with no video reward, counts nothing until reached
        {7, 0, false, "4050", "0/1 Reward"},  // Diamond, likewise
        {8, 0, false, "5550", "0/1 Reward"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.index);
        const Views::RankItemElement& shown = *rows.at(each.index)->GetComponent<Views::RankItemElement>();
        EXPECT_FLOAT_EQ(shown.ProgressImage->FillAmount(), each.line);
        // The area with the missing points is shown only for leagues not reached. Its text is
        // filled in either way, which is why it can be compared for all the rows.
        EXPECT_EQ(shown.XpArea->IsActiveSelf(), !each.reached);
        EXPECT_EQ(shown.XpText->GetText(), each.missing);
        EXPECT_EQ(shown.RewardCountText->GetText(), each.count);
        EXPECT_EQ(shown.ClaimButton->IsInteractable(), each.reached);
        EXPECT_EQ(shown.BPClaimButton->IsInteractable(), each.reached);
    }
}

TEST_F(MetaGameTest, TheLeagueListOpensOnTheFirstLeagueWithNothingClaimed) {
    const struct {
        const char* claimed;
        // Pages count from zero and league ids from one, so "1,2" leads to page 2, the third
        // league. A video claim such as "2A" also counts as claimed, which takes "1,2A,3" to page
        // 3. With an empty list the page is 1.
        int page;
    } cases[] = {{"", 1}, {"1,2", 2}, {"1,2A,3", 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.claimed);
        m_options.preferences.Set("RankRewardedIDs", each.claimed);
        LaunchAt(12);
        LeaveForMap();
        Tap("Map/leaderBoardButton");
        Do("wait 1");
        EXPECT_EQ(UIModule::Get<ViewModels::LeaderBoardViewModel>()->View().scrollSnap->CurrentPage(), each.page);
        Quit();
    }
}

TEST_F(MetaGameTest, ThePromoCardsShowOnTheirLevels) {
    const struct {
        // The last level completed, not the one being played. Level 30 is in the list because it
        // shows the map card alone, while 10, 20 and 40 show the large card as well.
        int level;
        bool map;
        bool win;
        bool large;
    } levels[] = {
        {0, false, false, true}, {1, false, false, false}, {3, true, true, false},   {4, true, false, false},
        {10, true, false, true}, {20, true, false, true},  {30, true, false, false}, {40, true, false, true},
    };
    LaunchAt(12);
    auto& promo = *UIModule::Get<ViewModels::CrossPromoViewModel>();
    for (const auto& each : levels) {
        SCOPED_TRACE(each.level);
        // The level is set by hand and the cards are worked out again on the same views, so a card
        // shown for one level also has to be switched off for the next.
        Managers::GameManager::SetLastCompletedLevel(each.level);
        promo.InitializeCrossPromo();
        EXPECT_EQ(promo.View().contentSmallMap->IsActiveSelf(), each.map);
        EXPECT_EQ(promo.View().contentSmallWin->IsActiveSelf(), each.win);
        EXPECT_EQ(promo.View().contentLargeWin->IsActiveSelf(), each.large);
    }
}

TEST_F(MetaGameTest, TheLeagueReportsItsVisitsAndClaimsAndTheShopWhatIsBrowsed) {
    m_options.preferences.Set("AllTimeXp", 350);
    LaunchAt(12);
    LeaveForMap();
    // Empties the record after the launch and the way to the map, so the list of events below
    // begins with the opening of the board.
    Do("calls");
    Tap("Map/leaderBoardButton");
    Tap("LeaderBoard/ClaimButton");
    Tap("LeaderBoard/BPClaimButton");
    Do("wait 2");
    Tap("LeaderBoard/closeButton");
    Do("wait 1");
    EXPECT_THAT(
        FirebaseEvents("RankUp_Visit"),
        testing::ElementsAre("RankUp_Action=Popup_Open Level=12 ", "RankUp_Action=Claim Level=12 ",
                             "RankUp_Action=ClaimedBAttlePass Level=12 ", "RankUp_Action=Popup_Closed Level=12 "));

    Tap("Map/shopButton");
    Tap("Shop/bowCategoryButton");
    BrowseTo("Sandstorm");
    Tap("Shop/coinCategoryButton");
    Do("wait 1");
    const std::vector<std::string> browsed = FirebaseEvents("Browse_Shop");
    // The tab called bow in the button names is reported under the category Launcher.
    EXPECT_THAT(browsed, Contains(testing::HasSubstr("Category=Launcher")));
    EXPECT_THAT(browsed.back(), Not(testing::HasSubstr("Category"))) << "coin packs have no category";
}

}  // namespace
}  // namespace tests
