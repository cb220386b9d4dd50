/*
 * Exercises the small helpers the game flow rests on: delayed calls, countdowns, animated numbers,
 * screen projection, scene singletons, text lookup and the object pool. Most tests start something
 * and let time or frames run, and some set the time scale to 0 to tell game time from real time.
 * The pool tests share a pool prewarmed with two copies and compare references, since which copy
 * comes out matters as much as that one does.
 */
#include "engine/core/StackTrace.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "game/flow/feedback/LocalizationManager.h"
#include "game/flow/utilities/Countdown.h"
#include "game/flow/utilities/EngineExtensions.h"
#include "game/flow/utilities/NumberAnimator.h"
#include "game/flow/utilities/ObjectPool.h"
#include "game/flow/utilities/SceneSingleton.h"
#include "game/flow/utilities/WaitUtils.h"
#include "tests/game/flow/FlowTest.h"

namespace tests {
namespace {

using game::LocalizationManager;
using UtilitiesTest = FlowTest;

TEST_F(UtilitiesTest, OnlyRealDelaysRunWhileTheGameIsPaused) {
    std::string ran;
    Time::SetScale(0);
    // Even a zero delay does not run inside the call, which is why the string is still empty once
    // the three waits are set up.
    game::WaitUtils::WaitAndDo(true, 0, [&] { ran += "now "; });
    game::WaitUtils::WaitAndDo(false, 0.5f, [&] { ran += "game"; });
    game::WaitUtils::WaitAndDo(true, 1, [&] { ran += "real "; });
    EXPECT_EQ(ran, "");
    RunFor(2);
    EXPECT_EQ(ran, "now real ");

    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_EQ(ran, "now real game");
}

TEST_F(UtilitiesTest, ACountdownStandsUntilItsLastBlockerLeaves) {
    Utilities::Countdown countdown(10);
    // Blocks are counted, but this release earns no credit: after the two blocks and one release
    // below, one blocker still holds. The 20 seconds then take nothing from the remaining 10 - 3 =
    // 7.
    countdown.SetBlockState(false);
    RunFor(3);
    countdown.SetBlockState(true);
    countdown.SetBlockState(true);
    countdown.SetBlockState(false);
    RunFor(20);
    EXPECT_NEAR(countdown.RemainingSeconds(), 7, 0.05);

    countdown.SetBlockState(false);
    RunFor(6.9f);
    EXPECT_FALSE(countdown.Finished());
    RunFor(0.2f);
    EXPECT_TRUE(countdown.Finished());
}

TEST_F(UtilitiesTest, ANumberCountsOnFromWhereItStandsEvenWhilePaused) {
    const auto label = Build(R"({"components": {"Text": {}}})").GetComponent<engine::Text>();
    Utilities::NumberAnimator number(label, 1);
    Time::SetScale(0);
    number.InitializeValue(100);
    number.UpdateValue(500);
    RunFor(0.5f);
    EXPECT_NEAR(number.Value(), 300, 10);

    // The new run starts from the number shown, not from the old goal: half a second from about
    // 300 towards 1300 gives about 800. Starting from 500 would give 900, outside the tolerance.
    number.UpdateValue(1300);
    RunFor(0.5f);
    EXPECT_NEAR(number.Value(), 800, 30);
    RunFor(1);
    EXPECT_EQ(label->GetText(), "1,300");
}

TEST_F(UtilitiesTest, APointBehindTheCameraKeepsToItsSide) {
    const auto camera = Build(R"({"components": {"Camera": {}}})").GetComponent<engine::Camera>();
    using game::EngineExtensions::WorldToScreenPointProjected;

    // The camera looks along positive z from the origin. Dividing by a negative depth would swap
    // left and right, and a point level with the camera has depth 0, so both cases need their own
    // handling to leave the screen on the true side.
    EXPECT_THAT(WorldToScreenPointProjected(*camera, {0, 0, -10}), IsNear(Vec2(270, 480), 0.1f));
    EXPECT_LT(WorldToScreenPointProjected(*camera, {-1, 0, -10}).x, 0);
    EXPECT_GT(WorldToScreenPointProjected(*camera, {1, 0, 0}).x, 540);
}

TEST_F(UtilitiesTest, ASceneSingletonIsMadeAnewAfterItsDestruction) {
    class Lone : public Utilities::SceneSingleton<Lone> {};
    const Ref<Lone> first = Lone::Instance();
    EXPECT_EQ(Lone::Instance(), first);
    engine::Destroy(first);
    RunFrames(2);

    // IsCreated has to be asked first, because Instance makes a new object when there is none.
    EXPECT_FALSE(Lone::IsCreated());
    EXPECT_TRUE(Lone::Instance());
}

TEST_F(UtilitiesTest, TextsAreFoundWhateverTheCaseAndWordByWord) {
    // Table keys and texts lose their outer blanks, and of two keys that then differ only in case
    // the first listed one wins, so "armor" gives "Plate". GONE has a text in another language
    // only, BLANK one of blanks.
    Build(R"({"components": {"LocalizationManager": {"mtable": {"entries": {
        "ARMOR ": " Plate ", "armor": "Second", "ONE": "1", "GONE": {"de": "Weg"}, "BLANK": " "}}}}})");
    // Drops whatever the setup logged, as the test later expects an empty log and exact counts.
    m_log.clear();

    EXPECT_EQ(LocalizationManager::GetLocalizationString("Armor"), "Plate");
    EXPECT_EQ(LocalizationManager::GetLocalizationWordByWord("one gone armor"), "1  Plate");
    EXPECT_EQ(LocalizationManager::GetLocalizationWordByWord("one blank armor"), "1 blank Plate")
        << "a word whose text is left blank stays as written";
    EXPECT_EQ(LocalizationManager::GetLocalizationString("blank"), "");
    EXPECT_FALSE(LocalizationManager::CheckLocalizationString("blank"));
    EXPECT_TRUE(LocalizationManager::CheckLocalizationString("ONE"));
    EXPECT_FALSE(LocalizationManager::CheckLocalizationString("gone")) << "a key without a text in this language";
    EXPECT_TRUE(m_log.empty()) << "a known key is not logged";

    // An unknown key is logged with the calls that led to the lookup, and nothing else.
    const std::string here = engine::StackTrace();
    // Cuts off the first line, which belongs to this call itself, and leaves the callers that the
    // trace logged from the lookup must share.
    const std::string callers = here.substr(here.find('\n') + 1);
    // The key asked for is not trimmed, unlike those in the table, so the leading blank makes it
    // unknown.
    EXPECT_EQ(LocalizationManager::GetLocalizationString(" armor"), "");
    EXPECT_FALSE(LocalizationManager::CheckLocalizationString("Helmet"));
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_EQ(m_log[0].severity, engine::LogSeverity::Info);
    EXPECT_THAT(m_log[0].text, testing::StartsWith("  at "));
    EXPECT_THAT(m_log[0].text, testing::EndsWith(callers)) << "the calls into the lookup";
    EXPECT_GT(std::ranges::count(m_log[0].text, '\n'), std::ranges::count(here, '\n'));
    EXPECT_EQ(m_log[1].severity, engine::LogSeverity::Info);
    EXPECT_THAT(m_log[1].text, testing::StartsWith("<CheckLocalizationString>   at "));
    EXPECT_THAT(m_log[1].text, testing::EndsWith(callers));
    m_log.clear();
    // Splitting at every blank gives five words: three empty ones, "one" and "Shot". All but "one"
    // are unknown, hence four log entries. The result loses its outer blanks but keeps the double
    // one inside.
    EXPECT_EQ(LocalizationManager::GetLocalizationWordByWord(" one  Shot "), "1  Shot");
    EXPECT_EQ(m_log.size(), 4u) << "each word is looked up as a key, the empty ones between blanks too";
}

class PoolTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteAsset("Spark.json", R"({"position": [1, 2, 3]})");
        Build(R"({"components": {"ObjectPool": {"_pool": [{"Template": "Spark", "Size": 2}]}}})");
    }

    static Ref<SceneObject> Spawn() { return game::ObjectPoolExtensions::Spawn(Template::Load("Spark")); }
};

TEST_F(PoolTest, HandsOutTheOldestFreeCopyAndGrowsOnlyWhenItMust) {
    // The two prewarmed copies are already counted here, so only the third Spawn may raise the
    // number.
    const int prewarmed = engine::CountObjects();
    const Ref<SceneObject> first = Spawn();
    const Ref<SceneObject> second = Spawn();
    EXPECT_EQ(engine::CountObjects(), prewarmed);
    const Ref<SceneObject> third = Spawn();
    EXPECT_EQ(engine::CountObjects(), prewarmed + 1);

    game::ObjectPoolExtensions::Recycle(third);
    game::ObjectPoolExtensions::Recycle(second);
    game::ObjectPoolExtensions::Recycle(first);
    engine::DestroyImmediate(first);
    // The third copy was returned first, yet the second comes out, so the order of return does not
    // decide. The first copy is destroyed while free and has to be passed over.
    EXPECT_EQ(Spawn(), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Position(), Vec3(1, 2, 3));
}

TEST_F(PoolTest, ADelayedRecycleSparesACopyThatWasHandedOutAgain) {
    const Ref<SceneObject> reused = Spawn();
    const Ref<SceneObject> spent = Spawn();
    game::ObjectPoolExtensions::RecycleDelay(reused, 1);
    game::ObjectPoolExtensions::RecycleDelay(spent, 1);
    // Returning the copy early and taking it again leaves its delayed recycle pending. When that
    // falls due it must not hit the new use, while the untouched copy is recycled as planned.
    game::ObjectPoolExtensions::Recycle(reused);
    ASSERT_EQ(Spawn(), reused);
    RunFor(1.1f);

    EXPECT_TRUE(reused->IsActive());
    EXPECT_FALSE(spent->IsActive());
}

}  // namespace
}  // namespace tests
