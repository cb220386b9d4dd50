/*
 * Pins down when the engine calls a component's hooks, and what destruction, scene changes and a
 * relaunch do to objects and references. Probe components write each hook into a static log as
 * "object.hook", and a test may plan an action to run inside one of them. Tests build objects, run
 * frames and compare the log. The log outlives a relaunch, so a test that compares it exactly must
 * empty it first, with TakeCalls or Started.
 */
#include "engine/core/Dispatcher.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"
#include "tests/support/EngineTest.h"

namespace engine {

/// Notes each of its hooks in the log of the test that runs, and does what that test has planned for it.
class Probe : public Component {
public:
    static inline std::vector<std::string> calls;
    // Keyed like the log entries, such as "B.Update". A plan is used up by the first call that
    // matches it.
    static inline std::map<std::string, std::function<void(Probe&)>> plans;

private:
    void Note(const std::string& hook) {
        calls.push_back(Object().Name() + "." + hook);
        // The plan is taken out of the map before it runs, so a hook that is entered again does
        // not repeat it. It may destroy this very probe, so nothing here may touch a member
        // afterwards.
        if (const auto plan = plans.extract(calls.back())) plan.mapped()(*this);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using tests::IsNear;

// Two probes that wake and one that does not, because its object is inactive.
constexpr std::string_view kFamily = R"({"name": "A", "components": {"Probe": {}}, "children": [
    {"name": "B", "tag": "Kid", "components": {"Probe": {}}},
    {"name": "Hidden", "active": false, "components": {"Probe": {}}}]})";

class LifecycleTest : public tests::EngineTest {
protected:
    // Registration lets the JSON name "Probe" be built. Plans left by an earlier test are dropped,
    // but calls are kept, since the relaunch test reads them after the new launch.
    void OnLaunch() override {
        ComponentRegistry::Instance().Add<Probe>();
        Probe::plans.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(Probe::calls, {}); }

    // Returns a probe whose Awake, OnEnable and Start are already behind it, with an empty log, so
    // that a test sees only what follows.
    static Probe& Started(const std::string& name) {
        Probe& probe = SceneObject::Create(name).AddComponent<Probe>();
        FrameLoop::RunFrame();
        TakeCalls();
        return probe;
    }
};

TEST_F(LifecycleTest, WakesAtOnceAndStartsBeforeItsFirstStep) {
    TakeCalls();
    Build(kFamily);
    // Waking happens inside Build, object by object with the parent first. Start waits for the
    // next frame, where all of them come before the first FixedUpdate.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                         "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, AFrameRunsItsPartsInOrder) {
    Probe& probe = Started("A");
    // Added in exactly the reverse of the expected order, so the result cannot come from the order
    // of adding.
    for (const Phase phase :
         {Phase::Drawing, Phase::Cameras, Phase::Animation, Phase::Tweens, Phase::PhysicsStep, Phase::Input}) {
        FrameLoop::At(phase).Add([phase] { Probe::calls.push_back(EnumName(phase)); });
    }
    Dispatcher::Main().Post([] { Probe::calls.emplace_back("dispatched"); });
    // Destroyed before the frame, the probe still goes through all its steps and is only disabled
    // and destroyed after Drawing.
    Destroy(probe);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("dispatched", "Input", "A.FixedUpdate", "PhysicsStep", "A.Update", "Tweens", "Animation",
                            "A.LateUpdate", "Cameras", "Drawing", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifecycleTest, StartsOnceAndOnlyWhileActive) {
    SceneObject& object = SceneObject::Create("A");
    object.AddComponent<Probe>();
    object.SetActive(false);
    TakeCalls();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // On, off, on: the first frame starts and updates, the second does nothing, the third only
    // updates. That makes one Start and two Updates.
    for (const bool active : {true, false, true}) {
        object.SetActive(active);
        RunFrames(1);
    }
    EXPECT_THAT(Probe::calls, Contains("A.Start").Times(1));
    EXPECT_THAT(Probe::calls, Contains("A.Update").Times(2));
}

TEST_F(LifecycleTest, PhysicsCatchesUpWithinBoundsAndRestsAtTimeScaleZero) {
    Started("A");
    RunFor(2);
    // Two seconds at 50 steps a second. There are only 96 frames in that time, so some of them
    // must run two steps.
    EXPECT_THAT(TakeCalls(), Contains("A.FixedUpdate").Times(100));
    // Steps of no length would never use up the frame's time, so the number of steps in one frame
    // has to end somewhere, here at 32.
    Time::SetFixedStep(0);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), Contains("A.FixedUpdate").Times(32));
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheFramesEndAndTellsAllThatWoke) {
    const Ref<SceneObject> family = Build(kFamily);
    const Ref<SceneObject> hidden = family->FindChild("Hidden");
    Destroy(family, 0.5f);
    RunFor(0.45f);
    EXPECT_TRUE(family);
    RunFor(0.1f);
    EXPECT_THAT(Probe::calls, testing::IsSupersetOf({"A.OnDestroy", "B.OnDestroy"}));
    // Hidden never woke, so it is not told of its end either.
    EXPECT_THAT(Probe::calls, Not(Contains("Hidden.OnDestroy")));

    // A new object might take over the storage of a destroyed one. Old references must stay empty
    // and not lead to the newcomer.
    SceneObject::Create("InTheSameSlot");
    EXPECT_FALSE(family || hidden);
    EXPECT_THROW(family->Name(), MissingReference);
    EXPECT_EQ(CountObjects(), 1);
}

TEST_F(LifecycleTest, AnyHookMayDestroyItsOwnObjectOrItsParent) {
    for (const std::string hook :
         {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        for (const bool wholeTree : {false, true}) {
            TakeCalls();
            Probe::plans["B." + hook] = [wholeTree](Probe& probe) {
                DestroyImmediate(wholeTree ? probe.Object().Root() : probe.Object());
                // The object must remain readable until the hook that destroyed it has returned.
                EXPECT_EQ(probe.Object().Name(), "B");
            };
            const Ref<SceneObject> family = Build(kFamily);
            RunFrames(2);
            // If B is still there, it is destroyed both by itself and with its family in the same
            // frame, and must hear of it once. If the plan removed the whole tree, the next line
            // passes an empty reference, which Destroy has to accept.
            if (family) Destroy(family->FindChild("B"));
            Destroy(family);
            RunFrames(1);
            EXPECT_THAT(Probe::calls, Contains("B.OnDestroy").Times(1)) << hook;
            EXPECT_EQ(CountObjects(), 0) << hook;
        }
    }
}

TEST_F(LifecycleTest, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    // Using an empty reference throws, which stands in for any error inside a hook.
    Probe::plans["A.Update"] = [](Probe&) { Ref<Probe>()->Object(); };
    Build(kFamily);
    RunFrames(1);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(CountLogged("Error in Update of Probe on A: missing reference to Probe"), 1);
    EXPECT_THAT(Probe::calls, Contains("B.Update"));
}

TEST_F(LifecycleTest, SearchesSeeActiveObjectsThatHaveNotWokenYet) {
    Probe::plans["A.Awake"] = [](Probe& probe) {
        EXPECT_EQ(FindAllOfType<Probe>().size(), 2u);
        EXPECT_EQ(FindWithTag("Kid")->Name(), "B");
        EXPECT_FALSE(FindByName("Hidden"));
        EXPECT_EQ(probe.GetComponentsInChildren<Probe>(Include::Inactive).size(), 3u);
    };
    Build(kFamily);
    // The plan is removed when it runs, so an empty map proves that the checks inside it took
    // place.
    EXPECT_THAT(Probe::plans, IsEmpty());
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Build(R"({"position": [0, 0, 1]})");
    child.SetParent(parent, Keep::LocalPose);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // the parent to (3, 2, 3).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3), 1e-5f));
    parent.Translate(kUp);
    // Without Keep::LocalPose the world pose stays, so the parent's turn and scale pass into the
    // child's own values.
    child.SetParent({});
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(3, 3, 3), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_THROW(parent.SetParent(parent), std::invalid_argument);
}

TEST_F(LifecycleTest, ABackgroundLoadHoldsUntilAllowedAndSparesWhatIsKept) {
    // Doubled braces are literal ones for Format. The family's own braces need no doubling, as it
    // is inserted as an argument.
    WriteAsset("Scenes/Next.json", Format(R"({{"children": [{0}]}})", kFamily));
    const Ref<Probe> old = Started("Old");
    const Ref<Probe> kept = Started("Kept");
    kept->Object().KeepAcrossScenes();
    const auto load = Scenes::LoadInBackground("Next");
    load->AllowActivation(false);
    RunFor(1);
    // Progress stops at 0.9 while activation is held back, and the old scene lives on however long
    // that takes.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(old);

    load->AllowActivation(true);
    RunFrames(1);
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_FALSE(FindByName("A")->Parent());
    EXPECT_THROW(Scenes::LoadNow("Missing"), AssetError);
    // The failed load before this must leave the current scene in place.
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(LifecycleTest, QuittingTellsComponentsFirstAndARelaunchStartsAfresh) {
    struct Counter {
        int value = 0;
    };
    Started("A").Object().KeepAcrossScenes();
    PerRun<Counter>::Get().value = 7;
    Time::SetScale(0);
    Relaunch();
    // Being kept across scenes does not save an object from quitting. It hears of the quit while
    // it is still enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.OnApplicationQuit", "A.OnDisable", "A.OnDestroy"));
    EXPECT_EQ(PerRun<Counter>::Get().value, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CountObjects(), 0);
}

}  // namespace
}  // namespace engine
