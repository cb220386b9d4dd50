/*
 * Builds a small scene with a brain on the Eye and several virtual cameras, then checks where the
 * Eye ends up. Activating, destroying or reprioritising a virtual camera makes the brain choose
 * again, and it blends or cuts to its choice over the following frames. The first tests cover that
 * choice and the order of the reports; the rest cut to a camera with given stages and compare its
 * placement with values worked out by hand. The target is turned by 90 degrees, so its forward is
 * world +x and its right is world -z.
 */
#include "engine/camera/CameraAim.h"
#include "engine/camera/CameraBodies.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/TargetGroup.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Blends last one second and are linear, so elapsed time gives the position directly;
        // going to C is a cut. A is the one camera active at the start, so every report list
        // begins with "to A" and "at A".
        m_root = Build(R"({"children": [
            {"name": "Eye", "components": {"CameraBrain": {
                "defaultBlend": {"seconds": 1, "ease": "Linear"}, "blends": [{"to": "C", "seconds": 0}]}}},
            {"name": "A", "components": {"VirtualCamera": {}}},
            {"name": "B", "active": false, "position": [10, 0, 0], "components": {"VirtualCamera": {"fieldOfView": 40}}},
            {"name": "C", "active": false, "position": [0, 5, 0], "components": {"VirtualCamera": {}}},
            {"name": "Target", "position": [3, 0, 20], "rotation": [0, 90, 0]}]})");
        Find("Eye").AddComponent<Camera>();
        m_brain = Find("Eye").GetComponent<CameraBrain>();
        // "to" marks a camera being chosen and "at" the end of the move to it, so a complete
        // switch leaves a pair.
        m_brain->CameraActivated().Add([this](auto to, auto) { m_reports.push_back("to " + to->Object().Name()); });
        m_brain->BlendEnded().Add([this](auto to, auto) { m_reports.push_back("at " + to->Object().Name()); });
        RunFrames(1);
    }

    SceneObject& Find(std::string_view name) { return *m_root->FindChild(name); }
    Vec3 Eye() { return Find("Eye").Position(); }
    Camera& Lens() { return *Find("Eye").GetComponent<Camera>(); }

    /// Cuts to a camera with these stages that follows and looks at the target.
    VirtualCamera& CutTo(std::string_view stages) {
        // This is a new object outside m_root. It is called C so that the zero-second blend
        // applies, and as the newest active camera it is chosen over those from earlier calls.
        SceneObject& object = Build(R"({"name": "C", "components": )" + std::string(stages) + "}");
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.follow = camera.lookAt = Find("Target");
        RunFrames(1);
        return camera;
    }

    Ref<SceneObject> m_root;
    Ref<CameraBrain> m_brain;
    std::vector<std::string> m_reports;
};

TEST_F(CameraTest, BlendsInRealTimeAndReportsTheEnd) {
    // Game time stands still, so the blend can only advance in real time.
    Time::SetScale(0);
    Find("B").SetActive(true);
    RunFor(0.5f);
    EXPECT_TRUE(m_brain->IsBlending());
    // Half of a one-second linear blend: x is halfway from 0 to 10, and the field of view halfway
    // from 60 to 40.
    EXPECT_THAT(Eye(), IsNear(Vec3(5, 0, 0), 0.3));
    EXPECT_NEAR(Lens().fieldOfView, 50, 0.6);

    RunFor(2);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_EQ(Eye(), Vec3(10, 0, 0));
    EXPECT_THAT(m_reports, ElementsAre("to A", "at A", "to B", "at B"));
}

TEST_F(CameraTest, EverySwitchEndsOnceWhetherCutOrCutShort) {
    Find("B").SetActive(true);
    RunFor(0.5f);
    const Vec3 halfway = Eye();
    Find("B").SetActive(false);
    RunFrames(1);
    // The new blend has to start from where the Eye is, not from where B stands, or the view would
    // jump.
    EXPECT_THAT(Eye(), IsNear(halfway, 0.3));

    Find("C").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Eye(), Vec3(0, 5, 0));
    RunFor(2);
    // The moves to B and back to A were both cut short, yet each reports its end once, before the
    // next one begins.
    EXPECT_THAT(m_reports, ElementsAre("to A", "at A", "to B", "at B", "to A", "at A", "to C", "at C"));
}

TEST_F(CameraTest, PriorityAndChannelOutrankRecency) {
    // A outranks B although B is activated later. C has the highest priority but sits on another
    // channel, so this brain ignores it.
    Find("A").GetComponent<VirtualCamera>()->priority = 1;
    Find("B").SetActive(true);
    auto& other = *Find("C").GetComponent<VirtualCamera>();
    other.priority = 2;
    other.channel = 1;
    Find("C").SetActive(true);
    RunFrames(2);
    EXPECT_THAT(m_reports, ElementsAre("to A", "at A"));
}

TEST_F(CameraTest, BlendsOnFromWhereADestroyedCameraStood) {
    Find("C").SetActive(true);
    RunFrames(1);
    Destroy(Find("C"));
    RunFor(0.5f);
    // C stood at height 5 and A is at the origin, so halfway through the blend the height is 2.5.
    // The brain must remember the pose, as the camera itself is gone.
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 2.5, 0), 0.3));
}

TEST_F(CameraTest, EachBodyPlacesTheCamera) {
    const std::pair<const char*, Vec3> cases[] = {
        {R"({"OffsetFollow": {"offset": [0, 2, -5]}})", {-2, 2, 20}},
        {R"({"OffsetFollow": {"offset": [0, 2, -5], "frame": "World"}})", {3, 2, 15}},
        {R"({"FramingFollow": {"distance": 8, "damping": 4}})", {3, 0, 12}},
        {R"({"ThirdPersonFollow": {"shoulderOffset": [1, 1, 0], "cameraDistance": -1.5}})", {4.5, 1, 19}},
        {R"({"FreeLook": {"verticalAxis": 1, "top": {"height": 6, "radius": 2}}})", {1, 6, 20}},
        {R"({"FreeLook": {"horizontalAxis": 90, "middle": {"height": 2, "radius": 4}}})", {3, 2, 24}},
    };
    for (const auto& [stages, expected] : cases) {
        CutTo(stages);
        EXPECT_THAT(Eye(), IsNear(expected, 1e-3)) << stages;
    }
}

TEST_F(CameraTest, DampingLagsPerAxisButNotBehindATeleport) {
    VirtualCamera& camera = CutTo(R"({"OffsetFollow": {"offset": 0, "frame": "World", "damping": [1, 0, 0]}})");
    Find("Target").SetPosition({7, 4, 20});
    RunFor(0.5f);
    // After half a second at damping 1, a tenth of the way is left: 3 + 0.9 * 4 = 6.6. The y axis
    // has no damping and arrives at once.
    EXPECT_THAT(Eye(), IsNear(Vec3(6.6, 4, 20), 0.05));

    Find("Target").SetPosition({100, 0, 0});
    RunFrames(1);
    // A jump this long counts as a teleport, so even the damped axis arrives within one frame.
    EXPECT_THAT(Eye(), IsNear(Vec3(100, 0, 0), 1e-3));

    // Without anything to follow, the camera stays where it is and does not fall back to the
    // origin.
    camera.follow = {};
    Find("Target").SetPosition(kZero);
    RunFrames(1);
    EXPECT_THAT(Eye(), IsNear(Vec3(100, 0, 0), 1e-3));
}

TEST_F(CameraTest, ADollyRunsAPathThatRidesOnItsTarget) {
    auto& path = Find("Target").AddComponent<WaypointPath>();
    // The points are local to the target. The first lies 4 behind it, which is world x = 3 - 4 =
    // -1 after the turn; the last lies 4 ahead, which is 8 + 4 = 12 once the target has moved.
    path.points = {{0, 0, -4}, {2, 0, 0}, {0, 0, 4}};
    CutTo(R"({"TrackedDolly": {"travelTime": 1}})").GetComponent<TrackedDolly>()->path = path;
    // CutTo has already run a frame without a path, so the dolly needs another one to take its
    // place on it.
    RunFrames(1);
    EXPECT_THAT(Eye(), IsNear(Vec3(-1, 0, 20), 0.01));

    Find("Target").SetPosition({8, 0, 20});
    RunFor(1.1f);
    EXPECT_THAT(Eye(), IsNear(Vec3(12, 0, 20), 0.01));
}

TEST_F(CameraTest, TheAimKeepsItsTargetAtTheScreenPositionWithALevelHorizon) {
    Find("Target").SetPosition({-9, -12, 14});
    CutTo(R"({"CameraAim": {"screenPosition": [0.2, 0.7]}})");
    EXPECT_THAT(Vec2(Lens().WorldToViewportPoint({-9, -12, 14})), IsNear(Vec2(0.2, 0.7), 1e-3));
    // A level right vector means that the camera looks down at the target without rolling.
    EXPECT_NEAR(Find("Eye").Right().y, 0, 1e-4);
}

TEST_F(CameraTest, AGroupIsCentredByWeightAndFramedWhole) {
    SceneObject& left = Build(R"({"position": [-12, 0, 30]})");
    SceneObject& right = Build(R"({"position": [12, 0, 30]})");
    auto& group = Find("Target").AddComponent<TargetGroup>();
    group.AddMember(left, 1, 1);
    group.AddMember(right, 2, 1);
    // (1 * -12 + 2 * 12) / 3 = 4. No frame runs in between, so adding a member has to move the
    // group at once.
    EXPECT_THAT(Find("Target").Position(), IsNear(Vec3(4, 0, 30), 1e-4));

    CutTo(R"({"CameraAim": {"widestFieldOfView": 120}})");
    // The left member is the one farther from the centre, so it has to sit just inside the left
    // edge of the view.
    EXPECT_THAT(Lens().WorldToViewportPoint(left.Position()).x, testing::FloatNear(0.04f, 0.03f));

    Destroy(left);
    RunFrames(2);
    EXPECT_THAT(Find("Target").Position(), IsNear(Vec3(12, 0, 30), 1e-4));
    // With one member left the group needs no widening, so the field of view returns to its normal
    // 60.
    EXPECT_FLOAT_EQ(Lens().fieldOfView, 60);
}

TEST_F(CameraTest, NoiseAndImpulsesShakeTheViewAndLeaveNoTrace) {
    // Camera A rests at the origin, so the Eye's distance from there is the size of the shake.
    const auto widestSwing = [this](float seconds) {
        float widest = 0;
        for (const float end = Time::Real() + seconds; Time::Real() < end; RunFrames(1)) {
            widest = std::max(widest, glm::length(Eye()));
        }
        return widest;
    };
    auto& noise = Find("A").AddComponent<CameraNoise>();
    noise.amplitudeGain = noise.frequencyGain = 1;
    EXPECT_GT(widestSwing(0.5f), 0.02);
    noise.amplitudeGain = noise.frequencyGain = 0;
    RunFor(1);
    // Exactly zero: a shake must not leave even a small offset behind.
    EXPECT_EQ(widestSwing(0.2f), 0);

    auto& source = Find("Target").AddComponent<ImpulseSource>();
    source.Generate(1);
    EXPECT_GT(widestSwing(0.6f), 0.02);
    // The Eye is about 20 away from the source, so with a reach of 10 the same impulse must not be
    // felt at all.
    source.reach = 10;
    source.Generate(1);
    EXPECT_EQ(widestSwing(0.6f), 0);
}

}  // namespace
}  // namespace tests
