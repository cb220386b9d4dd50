/*
 * Drives the Hollin inventory through its static calls and checks what remains in the preference
 * store under the key "hollin". The fixture lays down a small catalogue before the base set-up
 * runs; a test then starts Hollin, changes quantities and often restarts, so that the last look
 * reads stored data and not memory. Some tests fill that key themselves, through a Kopple or with
 * raw text, to decide what Hollin finds when it starts.
 */
#include "engine/console/DebugConsole.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/inventory/ItemDatabase.h"
#include "sdk/foundation/storage/Kopple.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::HollinModule;
using engine::DebugConsole;
using platform::Preferences;
using ZandrelGames::InitializationResult;
using ZandrelGames::KoppleModule::Kopple;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr std::string_view kNoAds = "zv-noads-dataitem";

class HollinTest : public tests::SdkTest {
protected:
    void SetUp() override {
        Override("Config/HollinConfig", R"({"itemDatabase": {"coin": {}, "gem": {"maxQuantity": 5}}})");
        SdkTest::SetUp();
    }

    void StartHollin() { ASSERT_EQ(Start(Hollin::Instance()), InitializationResult::Initialized); }

    void Restart() {
        Relaunch();
        StartHollin();
    }

    static std::unique_ptr<Kopple> OpenStore() {
        // The type is registered first because a test may open the store before Hollin has
        // started. Autosave is on, so a Set here is written at once.
        ZandrelGames::KoppleModule::StoredTypes::Register<Models::InventoryPayload>();
        return Kopple::Prefs("hollin", {}, true);
    }
};

TEST_F(HollinTest, QuantitiesFollowTheRulesOfTheirItem) {
    const auto add = &Hollin::AddItem;
    const auto remove = &Hollin::RemoveItem;
    const auto set = &Hollin::SetOwnedQuantity;
    // Gems stay within 0 to 5, while coins may go below zero through AddItem and stop at the ends
    // of int. Removal ignores the sign of the quantity and stops at zero. Setting reports the
    // difference: 3 to 7 is "added 4", and -5 to the largest int, a difference of 2147483652, is
    // reported as 2147483647.
    const struct {
        const char* item;
        std::optional<int> before;
        void (*operation)(std::string_view, int);
        int quantity;
        int after;
        const char* event;
    } cases[] = {
        {"gem", 3, add, 4, 5, "added 4"},
        {"gem", {}, add, 9, 5, "added 5"},
        {"gem", 2, add, -5, 0, "added -5"},
        {"coin", 2, add, -5, -3, "added -5"},
        {"coin", 2, add, 0, 2, "added 0"},
        {"coin", kMost, add, 1, kMost, "added 1"},
        {"coin", kLeast, add, -1, kLeast, "added -1"},
        {"coin", 2, remove, 5, 0, "removed 2"},
        {"coin", 2, remove, -1, 1, "removed 1"},
        {"coin", 2, remove, kLeast, 0, "removed 2"},
        {"coin", {}, remove, 1, 0, ""},
        {"coin", 3, set, 7, 7, "added 4"},
        {"coin", 9, set, 7, 7, "removed 2"},
        {"coin", 7, set, 7, 7, ""},
        {"coin", -5, set, kMost, kMost, "added 2147483647"},
        {"unknown", {}, add, 1, 0, ""},
    };
    for (const auto& [item, before, operation, quantity, after, event] : cases) {
        SCOPED_TRACE(Format("{0} from {1} by {2}", item, before, quantity));
        Preferences::DeleteKey("hollin");
        Restart();
        // Seeded before the listeners are attached, so that only the operation under test is
        // heard.
        if (before) Hollin::AddItem(item, *before);
        std::string heard;
        // Both handlers append to one string, so a second or unwanted event spoils the comparison
        // as well.
        Hollin::ItemAdded().Add([&](const std::string&, int count) { heard += Format("added {0}", count); });
        Hollin::ItemRemoved().Add([&](const std::string&, int count) { heard += Format("removed {0}", count); });
        operation(item, quantity);
        EXPECT_EQ(heard, event);
        Restart();
        EXPECT_EQ(Hollin::GetOwnedQuantity(item), after);
        EXPECT_EQ(Hollin::HasItem(item), after > 0);
        // Only gem rows end on 5; a coin at the largest int is still not at capacity.
        EXPECT_EQ(Hollin::IsMaxCapacity(item), after == 5);
    }
}

TEST_F(HollinTest, DoesNothingUntilItIsReady) {
    Hollin::AddItem("coin", 5);
    Hollin::Save();
    EXPECT_FALSE(Hollin::HasItem(kNoAds));
    EXPECT_FALSE(Preferences::HasKey("hollin"));
    StartHollin();
    // The early AddItem was dropped, not queued for the start.
    EXPECT_EQ(Hollin::GetOwnedQuantity("coin"), 0);
}

TEST_F(HollinTest, StartingItemsAreThereWhenItReportsAndAreGrantedOnlyOnce) {
    bool ownedWhenReady = false;
    Hollin::Instance().WhenInitialized([&] { ownedWhenReady = Hollin::HasItem(kNoAds); });
    StartHollin();
    EXPECT_TRUE(ownedWhenReady);
    // Removing the granted item and restarting shows that its absence alone does not bring it
    // back.
    Hollin::RemoveItem(kNoAds, 1);
    Restart();
    EXPECT_FALSE(Hollin::HasItem(kNoAds));
}

TEST_F(HollinTest, WithoutAutoSaveItWritesOnPauseAndOnQuit) {
    Override("Config/HollinConfig", R"({"AutoSave": false})");
    Restart();
    Hollin::AddItem("coin", 5);
    EXPECT_FALSE(Preferences::HasKey("hollin"));
    engine::Application::SetFocused(false);
    EXPECT_TRUE(Preferences::HasKey("hollin"));
    // This coin comes after the write on pause, so only the quit within Restart can store it: 5 +
    // 1 = 6.
    Hollin::AddItem("coin", 1);
    Restart();
    EXPECT_EQ(Hollin::GetOwnedQuantity("coin"), 6);
}

TEST_F(HollinTest, RetiredAndRepeatedIdsAreDropped) {
    // The first of two equal ids wins, so coin keeps 7 and not 9, and the starting item is
    // appended behind it.
    OpenStore()->Set("inventory", Models::InventoryPayload{{{"retired", 1}, {"coin", 7}, {"coin", 9}}});
    StartHollin();
    EXPECT_THAT(OpenStore()->Get<Models::InventoryPayload>("inventory").items,
                testing::ElementsAre(testing::FieldsAre("coin", 7), testing::FieldsAre(std::string(kNoAds), 1)));
}

TEST_F(HollinTest, StartsWhateverItsStoreHolds) {
    // This store can be read but holds the wrong type under its key; the one below cannot be read
    // at all, and only that one logs the error.
    OpenStore()->Set("inventory", "not a payload");
    StartHollin();
    Preferences::SetString("hollin", "damaged");
    Restart();
    EXPECT_EQ(CountLogged("Error loading hollin kopple: CorruptedFile"), 1);
    EXPECT_EQ(Preferences::GetString("hollin.corrupted"), "damaged");
    EXPECT_TRUE(Hollin::HasItem(kNoAds));
}

TEST_F(HollinTest, ThePanelShowsNewItemsAfterARefresh) {
    DebugConsole::Start();
    Hollin::Inject();
    RunFor(6);
    DebugConsole::Find("Hollin/Initialize")->press();
    Hollin::AddItem("coin", 5);
    DebugConsole::Find("Hollin/ExpandOptions")->press();
    EXPECT_FALSE(DebugConsole::Find("Hollin/coin"));

    DebugConsole::Find("Hollin/RefreshOptionalContainer")->press();
    DebugConsole::Find("Hollin/ExpandOptions")->press();
    // Added after the panel was expanded, so reading 6 shows that the option reads the current
    // quantity.
    Hollin::AddItem("coin", 1);
    EXPECT_EQ(DebugConsole::Find("Hollin/coin")->read(), Value(6));
}

TEST_F(HollinTest, TheCatalogueCanBeSearchedBeforeTheStart) {
    EXPECT_EQ(ItemDatabase::Find("gem")->ToString(), "Item id: gem\nTitle: \nMaxQuantity: 5");
    EXPECT_FALSE(ItemDatabase::Find("unknown"));
    EXPECT_THAT(ItemDatabase::Filter([](const Item& item) { return item.MaxQuantity() == 5; }),
                testing::ElementsAre(ItemDatabase::Find("gem")));
}

}  // namespace
