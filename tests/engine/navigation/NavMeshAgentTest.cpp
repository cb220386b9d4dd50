/*
 * Sends an agent across a small walled yard and checks its route, speed, height and final place,
 * including goals it cannot reach. SetUp builds the yard from JSON, and the tests then run frames
 * until the agent has no path left.
 */
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class NavMeshAgentTest : public EngineTest {
protected:
    /// A yard with a wall across the middle, which leaves a gap beyond x = 10, and a block too tall to climb.
    void SetUp() override {
        EngineTest::SetUp();
        m_agent = Build(R"({"components": {"NavMeshSurface": {"size": [40, 20, 40]}}, "children": [
            {"position": [0, -1, 0], "components": {"BoxCollider": {"size": [40, 2, 40]}}},
            {"position": [-5, 1, 0], "components": {"BoxCollider": {"size": [30, 2, 1]}}},
            {"position": [-12, 1, -12], "components": {"BoxCollider": {"size": [6, 2, 6]}}},
            {"position": [0, 0, -8], "components": {"NavMeshAgent": {}, "BoxCollider": {}}}]})")
                      .GetComponentInChildren<NavMeshAgent>();
    }

    Vec3 Position() const { return m_agent->Object().Position(); }

    Ref<NavMeshAgent> m_agent;
};

TEST_F(NavMeshAgentTest, WalksRoundAWallOnTheGroundAtItsSpeed) {
    ASSERT_TRUE(m_agent->SetDestination({0, 0, 8}));
    // The straight line is 16 long; going round the wall's end at x = 10 takes two legs of at
    // least 12.8 each, plus some clearance.
    EXPECT_NEAR(m_agent->RemainingDistance(), 28, 2);
    Vec3 last = Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 now = Position();
            // Within half a unit of z = 0 lies the wall, so the agent may be there only past its
            // end.
            EXPECT_TRUE(std::abs(now.z) > 0.5f || now.x > 10);
            EXPECT_NEAR(now.y, 0, 0.01f);
            // The exchange hands back the previous position while storing the new one, giving the
            // distance of a single frame.
            EXPECT_LE(glm::distance(now, std::exchange(last, now)), m_agent->speed * Time::Delta() + 1e-3f);
            return !m_agent->HasPath();
        },
        10));
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 8), 0.05f));
    // The last leg leads from the gap back to x = 0, so it ends facing towards negative x.
    EXPECT_LT(m_agent->Object().Forward().x, -0.5f);
}

TEST_F(NavMeshAgentTest, GoesAsNearAsItCanToAPlaceItCannotReach) {
    // The goal is the top of the block, which spans -15 to -9 in x and z.
    ASSERT_TRUE(m_agent->SetDestination({-12, 2, -12}));
    ASSERT_TRUE(RunUntil([&] { return !m_agent->HasPath(); }));
    EXPECT_THAT(Position(), IsNear(Vec3(-12, 0, -12), 6));
    EXPECT_NEAR(Position().y, 0, 0.01f);

    // The surface ends at x = 20, so from here no path can begin.
    m_agent->Object().SetPosition({100, 0, 0});
    EXPECT_FALSE(m_agent->SetDestination(kZero));
    EXPECT_EQ(m_agent->RemainingDistance(), 0);
}

}  // namespace
}  // namespace tests
