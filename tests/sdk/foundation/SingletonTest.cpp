/*
 * Checks how singletons are found, created and retired, and how the asynchronous kinds deliver
 * their result. A component singleton adopts an instance from the scene or creates one, but after
 * a destruction or during quitting it gives none. The asynchronous types store their result
 * callback so that a test can report more than once and compare what listeners hear with the
 * state.
 */
#include "sdk/foundation/framework/lifecycle/AsyncSingleton.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Nubrel;
using enum InitializationResult;
using testing::ElementsAre;

struct Keeper : SingletonBehaviour<Keeper> {
    bool knewItselfOnWaking = false;

    // Records whether the instance is already registered while Awake runs, so that code called
    // from there can use Instance.
    void Awake() override { knewItselfOnWaking = Instance().Get() == this; }
};

struct PlainStarter : AsyncSingleton<PlainStarter> {
    ResultCallback report;

    void OnInitialize(ResultCallback setResult) override { report = setResult; }
};

struct SceneStarter : AsyncSingletonBehaviour<SceneStarter> {
    ResultCallback report;

    void OnInitialize(ResultCallback setResult) override { report = setResult; }
};

using SingletonTest = tests::SdkTest;

TEST_F(SingletonTest, IsCreatedOnceWhenTheSceneHasNone) {
    // The first access creates the object, named after the type in brackets; later accesses return
    // the same one.
    EXPECT_EQ(Keeper::Instance()->Object().Name(), "[Keeper]");
    EXPECT_TRUE(Keeper::Instance()->knewItselfOnWaking);
    EXPECT_EQ(engine::FindAllOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonTest, IsTheScenesOwnUntilThatIsGoneAndThenNone) {
    Keeper& placed = SceneObject::Create("Placed").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance().Get(), &placed);
    engine::DestroyImmediate(placed.Object());
    EXPECT_FALSE(Keeper::Instance());
    // Asking for the instance after its destruction must not have put a new one into the scene.
    EXPECT_FALSE(engine::FindOfType<Keeper>());
}

TEST_F(SingletonTest, IsNotCreatedAfterOneWasDestroyedOrWhileQuitting) {
    // Instance was never called before this, so the destruction alone is enough to block creation.
    // Two requests follow, but the message is logged once.
    engine::DestroyImmediate(SceneObject::Create("Placed").AddComponent<SceneStarter>());
    EXPECT_FALSE(SceneStarter::Instance());
    EXPECT_FALSE(SceneStarter::Instance());
    EXPECT_EQ(CountLogged("SceneStarter has already destroyed, returning null."), 1);

    // No Keeper exists yet, so this shows that quitting also prevents a first creation. After the
    // relaunch one can be created again.
    engine::Application::Quitting().Add([] { EXPECT_FALSE(Keeper::Instance()); });
    Relaunch();
    EXPECT_EQ(CountLogged("Keeper has already destroyed, returning null."), 1);
    EXPECT_TRUE(Keeper::Instance());
}

TEST_F(SingletonTest, APlainAsynchronousOneKeepsItsFirstResult) {
    PlainStarter& starter = PlainStarter::Instance();
    std::vector<InitializationResult> heard;
    const auto listen = [&](InitializationResult result) { heard.push_back(result); };
    starter.WhenReady(listen);
    starter.Initialize();
    EXPECT_FALSE(starter.IsReady());
    starter.report(FailedToInitialize);
    starter.report(Initialized);
    starter.WhenReady(listen);
    // The second report is ignored, and a listener added after it still receives the first result.
    EXPECT_THAT(heard, ElementsAre(FailedToInitialize, FailedToInitialize));
}

TEST_F(SingletonTest, ALaterResultOfAComponentChangesOnlyItsState) {
    SceneStarter& starter = *SceneStarter::Instance();
    std::vector<std::string> heard;
    starter.WhenInitialized([&] { heard.push_back("early success"); });
    starter.WhenFailedToInitialize([&] { heard.push_back("failure"); });
    starter.Initialize();
    starter.report(FailedToInitialize);
    // Updates the state, but the early success listener was given up with the failure and stays
    // silent. A listener added now sees Initialized and runs at once.
    starter.report(Initialized);
    starter.WhenInitialized([&] { heard.push_back("late success"); });
    EXPECT_THAT(heard, ElementsAre("failure", "late success"));
    EXPECT_EQ(starter.State().Value(), Initialized);
}

}  // namespace
