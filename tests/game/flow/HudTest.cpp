/*
 * Checks the interface and sound managers without a battle: target rows and their payout, shot
 * distances, flying coins, fades, the top bar and muting. SetUp places the packaged templates and
 * initializes the UI, after which the tests call the managers directly through their instances.
 * Results are read from the widgets themselves, such as label texts, colours, active states and
 * volumes. Several tests run with the time scale at zero, because these effects must finish while
 * the game is paused.
 */
#include "engine/audio/AudioSource.h"
#include "game/flow/UIManager.h"
#include "game/flow/feedback/AudioManager.h"
#include "game/flow/feedback/HitObjectManager.h"
#include "game/flow/hud/CoinManager.h"
#include "game/flow/hud/DistanceGUIManager.h"
#include "game/flow/hud/TargetUIManager.h"
#include "game/flow/levels/EnemyController.h"
#include "game/ui/topbar/TopBarViewModel.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using game::HitObjectType;
using game::TargetUIs;
using Managers::UIManager;
using ViewModels::TopBar;

/// The packaged interface, without a level or an avatar.
class HudTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Build(R"({"components": {"LocalizationManager": {"mtable": "Languages/GameTexts"}}})");
        Place("Templates/Game/Audio");  // before the buttons that ask for it, as in the game's managers
        Place("Templates/Game/Interface");
        UIManager::Instance()->InitializeUi();
        RunFrames(1);
    }

    // Looks at direct children alone. Coins that are not in use remain children but inactive, so
    // this gives the number in flight.
    static int ActiveChildren(const SceneObject& parent) {
        return static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::IsActive));
    }
};

TEST_F(HudTest, TargetRowsPayThePercentageDestroyedOfEachKind) {
    game::TargetUIManager& targets = *game::TargetUIManager::Instance();
    for (int i = 0; i < 3; ++i) targets.CreateOrUpdate(HitObjectType::Default, true);
    for (const auto type : {HitObjectType::Tank, HitObjectType::Wood}) targets.CreateOrUpdate(type, false);
    for (const auto kind : {TargetUIs::Enemy, TargetUIs::Enemy, TargetUIs::Tank, TargetUIs::Tank, TargetUIs::Heli}) {
        targets.DestroyTargetCountIncrease(kind);
    }

    // The enemy row has 2 of 3 destroyed, which pays 66, the fraction being cut off. The other row
    // is complete and pays 100. The Heli has no row and adds nothing.
    EXPECT_EQ(targets.CalculateEarnedMoneyForWin(), 66 + 100);
    const auto rows = targets.Root->GetComponentsInChildren<game::TargetItemElement>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->DestroyedCount->GetText() + "/" + rows[0]->totalCount->GetText(), "2/3");
    EXPECT_FALSE(rows[0]->DestroyedIcon->Object().IsActive());
    EXPECT_TRUE(rows[1]->DestroyedIcon->Object().IsActive());

    targets.ResetTargets();
    EXPECT_EQ(targets.Root->ChildCount(), 0);
    EXPECT_EQ(targets.CalculateEarnedMoneyForWin(), 0);
}

TEST_F(HudTest, TheEnemyRowCountsTheSpawnersOfEveryWave) {
    Build(R"({"components": {"EnemyController": {"enemyPosList": ["First", "Second"]}}, "children": [
        {"name": "First", "components": {"EnemySpawner": {"EnemyTemplate": {}}}},
        {"name": "Second", "active": false, "components": {"EnemySpawner": {}}, "children": [
            {"components": {"EnemySpawner": {"EnemyTemplate": {}}}},
            {"components": {"EnemySpawner": {"EnemyTemplate": {}}}},
            {"active": false, "components": {"EnemySpawner": {"EnemyTemplate": {}}}}]}]})");

    // First gives one. Second has no template of its own and gives none, but two of its children
    // count even though Second is inactive. The child that is itself inactive is left out, or the
    // total would be 4.
    EXPECT_EQ(game::TargetUIManager::Instance()->targets.at(TargetUIs::Enemy).totalCount, 3);
}

TEST_F(HudTest, AShotIsTheBestOnlyWhenItBeatsTheSavedOne) {
    game::DistanceGUIManager& feedback = *game::DistanceGUIManager::distanceGUI();
    // The label shows twice the distance, cut to whole metres: 37.4 becomes 74.8 and then 74. The
    // third shot's 74 does not beat the saved best, so it gets the plain label; 80 does.
    const std::pair<float, std::string> shots[] = {
        {37.4f, "Best Distance: 74 m.\n"}, {10, "20 m.\n"}, {37, "74 m.\n"}, {40, "Best Distance: 80 m.\n"}};
    for (const auto& [distance, label] : shots) {
        feedback.ShowIcon(game::DistanceGUIManager::IconState::Explosion, distance);
        EXPECT_EQ(feedback.distanceText->GetText(), label);
    }

    EXPECT_EQ(Models::PlayerData::BestDistance(), 80);
    EXPECT_TRUE(feedback.DistancePanel->IsActive());
    RunFor(1.1f);
    EXPECT_FALSE(feedback.DistancePanel->IsActive());
}

TEST_F(HudTest, CoinsAreLimitedAndAllComeBackEvenWhenPausedOrKilled) {
    game::CoinManager& coins = *game::CoinManager::Instance();
    Time::SetScale(0);
    // Five more coins than the pool holds are asked for, and the surplus is dropped.
    coins.AddCoinsHouse(coins.maxCoins + 5);
    EXPECT_EQ(ActiveChildren(coins.Object()), coins.maxCoins);
    // Killing a tween midway must still hand its coin back. The check on the target position
    // therefore uses child 1, whose flight was left to finish.
    engine::Tweens::Kill(coins.Object().Child(0));
    RunFor(coins.maxAnimDuration + 0.1f);
    EXPECT_EQ(ActiveChildren(coins.Object()), 0);
    EXPECT_THAT(coins.Object().Child(1).Position(), IsNear(coins.targetCoinHouse->Position(), 0.1f));

    // A second full batch works only if every coin came back, the one with the killed tween
    // included.
    coins.AddCoinsHouse(coins.maxCoins);
    EXPECT_EQ(ActiveChildren(coins.Object()), coins.maxCoins);
}

TEST_F(HudTest, AFadeToWhereTheLayerAlreadyIsFollowsItsOwnRule) {
    UIManager& ui = *UIManager::Instance();
    std::string calls;
    const auto note = [&](char call) { return [&calls, call] { calls += call; }; };
    Time::SetScale(0);

    // The first callback runs at the start of a fade and the second at its end. Fading in when
    // already in runs neither, so no 'x' is noted. Fading out when already out runs both at once,
    // whatever the duration: 'e' and 'f' are there with no frame run in between.
    ui.FadeIn(note('a'), note('b'), 0.1f);
    RunFor(0.2f);
    ui.FadeIn(note('x'), note('x'), 0.1f);
    ui.FadeOut(note('c'), note('d'), 0);
    RunFor(0.2f);
    EXPECT_FALSE(ui._fade->Object().IsActive());
    ui.FadeOut(note('e'), note('f'), 1);
    EXPECT_EQ(calls, "abcdef");
}

TEST_F(HudTest, TheTopBarFollowsItsModel) {
    const Views::TopBarView& view = TopBar().View();
    EXPECT_EQ(view.levelIndicator->GetText(), "LEVEL 1");
    // Three bullets are still green and two are red, so the warning colour starts between them.
    TopBar().Model().Bullet.SetValue(3);
    EXPECT_EQ(view.bulletIndicator->GetColor(), Color(0, 1, 0, 1));
    TopBar().Model().Bullet.SetValue(2);
    EXPECT_EQ(view.bulletIndicator->GetColor(), Color(1, 0, 0, 1));

    TopBar().Model().Money.SetValue(2500);
    // Hiding the settings button hides the money as well. The amount set just before must still be
    // on the label when both come back.
    TopBar().Model().SettingsButtonState.SetValue(false);
    EXPECT_FALSE(view.settingsButton->Object().IsActive());
    EXPECT_FALSE(view.moneyIndicator->Object().IsActive());
    RunFor(2);
    TopBar().Model().SettingsButtonState.SetValue(true);
    EXPECT_EQ(view.moneyIndicator->GetText(), "2,500");
    EXPECT_TRUE(TopBar().Model().ShowMoney.Value());
}

TEST_F(HudTest, TheBlastEffectsComeInTheOrderThatRocketsRelyOn) {
    Place("Templates/Game/HitTables");
    std::vector<std::string> names;
    for (const Template& effect : game::HitObjectManager::Instance()->ObjectTypeFx(HitObjectType::Explosion)) {
        names.push_back(effect.Name());
    }
    // ElementsAre compares positions too, so swapped entries fail just as a missing one does.
    EXPECT_THAT(names, testing::ElementsAre("Blast", "BlastOnPerson", "DebrisChunks", "BlastEmbers"));
}

TEST_F(HudTest, TheManagersAndWhatTheyPlaceAreWellFormed) {
    for (const char* name : {"Managers", "Hud/Tutorial", "Hud/EnemyArrow"}) {
        // Validated without being placed, so a malformed template is found without starting its
        // managers in this scene.
        EXPECT_NO_THROW(Template::Load(std::string("Templates/Game/") + name).Validate()) << name;
    }
}

TEST_F(HudTest, MutingSparesTheClicksUnlessTheSoundIsOff) {
    game::AudioManager& audio = *game::AudioManager::Instance();
    const auto engineNoise = Build(R"({"components": {"AudioSource": {}}})").GetComponent<engine::AudioSource>();
    audio.Register(engineNoise);
    audio.ButtonClick(0);
    audio.GameSounds(0);

    // The two calls differ in reach: SetMuteStatus silences the registered source and spares the
    // clicks, while SetMuted silences the clicks and the game sounds too.
    audio.SetMuteStatus(true);
    EXPECT_TRUE(engineNoise->Mute());
    EXPECT_FALSE(audio._uiAudioSource->Mute());

    audio.SetMuted(true);
    EXPECT_TRUE(audio._uiAudioSource->Mute() && audio._gameSoundAudioSource->Mute());

    // Starting from zero shows that unmuting fades the volume in: about 0.09 after five frames and
    // the full 0.3 a second later, instead of a jump.
    audio._gameSoundAudioSource->SetVolume(0);
    audio.SetMuted(false);
    RunFrames(5);
    EXPECT_FALSE(audio._gameSoundAudioSource->Mute());
    EXPECT_NEAR(audio._gameSoundAudioSource->Volume(), 0.09f, 0.02f);
    RunFor(1);
    EXPECT_FLOAT_EQ(audio._gameSoundAudioSource->Volume(), 0.3f);
}

}  // namespace
}  // namespace tests
