/*
 * Walks a mover along a four-point path and checks its pace, the waypoints it reports and how
 * pausing, stopping and changed paths affect it. SetUp subscribes a handler that records each
 * reported index in m_reached, and most tests compare that list with the expected order. Very high
 * speeds stand in for long frames, making one frame cross many waypoints.
 */
#include "engine/core/Time.h"
#include "engine/path/PathMover.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

class PathMoverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path's object stands at x = 10, so in the world the waypoints are (10, 0, 0), (10,
        // 0, 4), (11, 0, 5) and (19, 0, 5). The outer events list goes by waypoint: the empty
        // first entry leaves waypoint 0 without a call, and reaching waypoint 1 switches the lamp
        // on.
        m_root = Build(R"({"children": [
            {"name": "Way", "position": [10, 0, 0], "components": {"WaypointPath": {}}, "children": [
                {}, {"position": [0, 0, 4]}, {"position": [1, 0, 5]}, {"position": [9, 0, 5]}]},
            {"name": "Lamp", "active": false},
            {"name": "Walker", "components": {"PathMover": {
                "path": "Way", "speed": 4,
                "events": [[], [{"target": "Lamp", "call": "SetActive", "with": true}]]}}}]})");
        m_path = m_root->GetComponentInChildren<WaypointPath>();
        m_mover = m_root->GetComponentInChildren<PathMover>();
        m_mover->WaypointReached().Add([this](int index) { m_reached.push_back(index); });
    }

    Vec3 Position() const { return m_mover->Object().Position(); }
    void At(int waypoint, Action action) {
        // Index and action are captured by copy because the handler outlives this call. It runs on
        // each arrival at the waypoint, not just the first.
        m_mover->WaypointReached().Add([=](int index) {
            if (index == waypoint) action();
        });
    }
    float DistanceCoveredIn(float seconds) {
        const Vec3 before = Position();
        RunFor(seconds);
        return glm::distance(before, Position());
    }

    Ref<SceneObject> m_root;
    Ref<WaypointPath> m_path;
    Ref<PathMover> m_mover;
    std::vector<int> m_reached;
};

TEST_F(PathMoverTest, WalksEvenlyFacingAheadAndEndsOnTheLastWaypoint) {
    RunFrames(2);
    while (m_mover->IsMoving()) {
        const Vec3 before = Position();
        RunFrames(1);
        // The frame that reaches the end covers less than a full step, so it is left out of the
        // pace check.
        if (!m_mover->IsMoving()) break;
        EXPECT_NEAR(glm::distance(before, Position()), 4 * Time::Delta(), 0.005);
        EXPECT_LT(Angle(Position() - before, m_mover->Object().Forward()), 8);
    }
    EXPECT_THAT(m_reached, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Position(), IsNear(Vec3(19, 0, 5), 1e-4));
    EXPECT_TRUE(m_root->FindChild("Lamp")->IsActive());
}

TEST_F(PathMoverTest, ALongFrameSkipsNoWaypointInAnyLoopMode) {
    struct Case {
        PathMover::LoopMode mode;
        bool closed;
        std::vector<int> order;
    };
    for (const Case& each : {Case{PathMover::LoopMode::Loop, true, {0, 1, 2, 3, 0, 1, 2, 3}},
                             Case{PathMover::LoopMode::Loop, false, {0, 1, 2, 3, 0, 1, 2, 3}},
                             Case{PathMover::LoopMode::PingPong, false, {0, 1, 2, 3, 2, 1, 0, 1}}}) {
        m_reached.clear();
        m_path->closed = each.closed;
        m_mover->loopMode = each.mode;
        m_mover->SetSpeed(5000);
        // Setting the path starts the walk over, which makes every case begin at waypoint 0 with
        // the mode and closing set above.
        m_mover->SetPath(m_path);
        RunFrames(1);
        ASSERT_GE(m_reached.size(), each.order.size());
        // One frame may report more than the eight listed, so only the beginning is compared. In
        // PingPong the end is reported once before turning: 2, 3, 2.
        m_reached.resize(each.order.size());
        EXPECT_THAT(m_reached, ElementsAreArray(each.order));
    }
}

TEST_F(PathMoverTest, RandomModeVisitsAllAndNeverStaysPut) {
    m_mover->loopMode = PathMover::LoopMode::Random;
    m_mover->SetSpeed(200);
    RunFor(2);
    EXPECT_THAT(m_reached, testing::IsSupersetOf({0, 1, 2, 3}));
    // No two neighbours in the list are equal, so the next waypoint is never the one it stands on.
    EXPECT_EQ(std::ranges::adjacent_find(m_reached), m_reached.end());
}

TEST_F(PathMoverTest, AHandlerThatPausesHoldsItExactlyOnTheWaypoint) {
    m_mover->SetSpeed(5000);
    At(1, [this] { m_mover->Pause(); });
    RunFor(1);
    EXPECT_THAT(m_reached, ElementsAre(0, 1));
    // The step had far more distance left, but pausing inside the handler must drop the rest and
    // leave the walker on the waypoint itself.
    EXPECT_THAT(Position(), IsNear(Vec3(10, 0, 4), 1e-4));

    m_mover->Resume();
    RunFrames(1);
    EXPECT_THAT(m_reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(PathMoverTest, AStoppedWalkDoesNotResumeButCanBeStartedAgain) {
    bool held = false;
    At(0, [&] {
        // Only the first arrival stops the walk; otherwise the restart below, which reports
        // waypoint 0 again, would stop at once.
        if (!std::exchange(held, true)) m_mover->Stop();
    });
    RunFrames(2);
    m_mover->Resume();
    EXPECT_EQ(DistanceCoveredIn(0.5f), 0);

    m_mover->StartMove();
    // 1.2 seconds at speed 4 cover 4.8 units, past waypoint 1 at 4 but short of waypoint 2, which
    // is over 5.4 away.
    RunFor(1.2f);
    EXPECT_THAT(m_reached, ElementsAre(0, 0, 1));

    m_mover->ResetToStart();
    EXPECT_EQ(DistanceCoveredIn(0.5f), 0);
    EXPECT_THAT(Position(), IsNear(Vec3(10, 0, 0), 1e-4));
    // Going back to the start reports no arrival.
    EXPECT_THAT(m_reached, ElementsAre(0, 0, 1));
}

TEST_F(PathMoverTest, ATimedPauseEndsByItself) {
    RunFrames(2);
    m_mover->PauseFor(1);
    EXPECT_EQ(DistanceCoveredIn(0.9f), 0);
    EXPECT_GT(DistanceCoveredIn(0.3f), 0);
}

TEST_F(PathMoverTest, ASlowDownIsUndoneUnlessAnotherSpeedWasSet) {
    m_mover->SlowDown(10);
    // The second slow-down must not save the already lowered speed as the one to restore.
    m_mover->SlowDown(10);
    m_mover->RestoreSpeed();
    EXPECT_EQ(m_mover->Speed(), 4);

    m_mover->SlowDown(10);
    m_mover->SetSpeed(1);
    // A speed set in between replaces the saved one, so restoring leaves it at 1.
    m_mover->RestoreSpeed();
    EXPECT_EQ(m_mover->Speed(), 1);
}

TEST_F(PathMoverTest, SurvivesDegenerateAndVanishingPaths) {
    m_mover->loopMode = PathMover::LoopMode::Loop;
    for (const int count : {1, 2, 3}) {
        // All points coincide, so a looping walk has no length to use up its step on and must
        // still finish the frame.
        m_path->points.assign(count, Vec3(1, 2, 3));
        m_mover->SetPath(m_path);
        RunFrames(2);
        // The points are local to the path's object: 10 + 1 gives x = 11.
        EXPECT_THAT(Position(), IsNear(Vec3(11, 2, 3), 1e-4));
    }
    Destroy(m_path->Object());
    RunFrames(2);
    EXPECT_FALSE(m_mover->IsMoving());
}

TEST_F(PathMoverTest, RidesAPathThatMoves) {
    m_mover->SetSpeed(0);
    RunFrames(2);
    m_path->Object().Translate({0, 3, 0});
    RunFrames(1);
    // Even at speed zero the walker's place is taken from the path each frame, so it rises along
    // with it.
    EXPECT_THAT(Position(), IsNear(Vec3(10, 3, 0), 1e-4));
}

}  // namespace
}  // namespace tests
