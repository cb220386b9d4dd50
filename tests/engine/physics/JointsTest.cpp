/*
 * Builds jointed bodies, from a single hinge to whole ragdolls, and checks their limits, their
 * hold and their repeatability. Bone makes a capsule body whose origin is the joint, Swinging and
 * Bending add the joint and return the bone, and Ragdoll nests these calls into a figure. Blast
 * throws a figure about, and Watch steps the physics itself while it records the worst stretch and
 * speed. Parents must exist before their bones, since each bone is placed relative to its parent.
 */
#include "engine/physics/Joints.h"
#include "engine/scene/Search.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace tests {
namespace {

class JointsTest : public PhysicsTest {
protected:
    /// A capsule that hangs `length` down from its object's origin, or stands up for a negative one.
    static SceneObject& Bone(SceneObject& parent, Vec3 at, float length, float radius, float mass) {
        SceneObject& bone = SceneObject::Create("Bone", parent);
        bone.SetLocalPosition(at);
        CapsuleCollider& capsule = bone.AddComponent<CapsuleCollider>();
        // A length of 1 puts the centre at -0.5, below the joint; a length of -0.4 puts it at 0.2,
        // above. The height takes the absolute value, so the sign only chooses the side.
        capsule.SetCenter({0, -length / 2, 0});
        capsule.SetHeight(std::abs(length));
        capsule.SetRadius(radius);
        bone.AddComponent<Rigidbody>().SetMass(mass);
        return bone;
    }

    static SceneObject& Swinging(SceneObject& bone, float limit) {
        bone.AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
            joint.axis = -kUp;
            joint.swingLimit = limit;
        });
        return bone;
    }

    static SceneObject& Bending(SceneObject& bone, float min, float max) {
        bone.AddComponent<HingeJoint>([&](HingeJoint& joint) {
            joint.minAngle = min;
            joint.maxAngle = max;
        });
        return bone;
    }

    /// Eleven bodies on a scaled figure that stands in its own character controller.
    static SceneObject& Ragdoll(Vec3 position) {
        SceneObject& figure = Build(R"({"scale": 1.2, "components": {
            "CharacterController": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}})");
        figure.SetPosition(position);
        SceneObject& hips = Bone(figure, {0, 0.95f, 0}, -0.2f, 0.14f, 12);
        SceneObject& chest = Swinging(Bone(hips, {0, 0.2f, 0}, -0.4f, 0.16f, 20), 25);
        Swinging(Bone(chest, {0, 0.42f, 0}, -0.25f, 0.12f, 5), 35);
        // The side is the sign of x, so one pass builds the left or right limbs with the same
        // limits. Hips, chest and head plus two sides of four bones make the eleven.
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& arm = Swinging(Bone(chest, {0.24f * side, 0.35f, 0}, 0.3f, 0.06f, 3), 90);
            // Elbows and knees bend opposite ways: the forearm from -130 to 0, the shin from 0 to
            // 130. Zero is the straight limb as built.
            Bending(Bone(arm, {0, -0.3f, 0}, 0.32f, 0.05f, 2), -130, 0);
            SceneObject& thigh = Swinging(Bone(hips, {0.11f * side, 0, 0}, 0.45f, 0.09f, 8), 55);
            Bending(Bone(thigh, {0, -0.45f, 0}, 0.48f, 0.07f, 4), 0, 130);
        }
        return figure;
    }

    static void Blast(SceneObject& figure, float strength) {
        for (const Ref<Rigidbody> body : figure.GetComponentsInChildren<Rigidbody>()) {
            // Scaling by mass gives light and heavy bones about the same change of speed, apart
            // from their distance to the blast. An equal force would fling the 2 unit forearms and
            // hardly move the chest of 20.
            body->AddExplosionForce(body->Mass() * strength, figure.Position() + Vec3(1, 0, -2), 15, 3);
        }
    }

    /// Watches how far joints come apart and how fast bodies move.
    struct Watch {
        explicit Watch(SceneObject& figure) : joints(figure.GetComponentsInChildren<Joint>()) {
            // A bone's origin is its joint, so its local position should never change. Any
            // distance from this rest value is the joint coming apart, measured in the parent's
            // scaled units. The figure must still be in its built pose here.
            for (const Ref<Joint> joint : joints) rest.push_back(joint->Object().LocalPosition());
        }

        void Run(float seconds, float step) {
            // Both maxima start afresh, so each call reports on its own stretch of time.
            gap = speed = 0;
            for (float time = 0; time < seconds; time += step) {
                Physics::Simulate(step);
                for (std::size_t i = 0; i < joints.size(); ++i) {
                    gap = std::max(gap, glm::distance(joints[i]->Object().LocalPosition(), rest[i]));
                    // Speeds are read through the joints, so the hips, which have none, are not
                    // watched.
                    speed = std::max(speed, glm::length(joints[i]->GetComponent<Rigidbody>()->Velocity()));
                }
            }
        }

        std::vector<Ref<Joint>> joints;
        std::vector<Vec3> rest;
        float gap = 0;
        float speed = 0;
    };
};

TEST_F(JointsTest, AHingeStopsAtItsLimitsWhichCountFromTheRestPose) {
    SceneObject& holder = Crate({0, 5, 0}).Object();
    holder.GetComponent<Rigidbody>()->SetKinematic(true);
    SceneObject& shin = Bending(Bone(holder, kZero, 1, 0.1f, 1), -20, 70);
    shin.GetComponent<Rigidbody>()->SetAngularDrag(3);
    // The first pull would swing the shin to about 117 degrees and the second to -90. Both lie
    // past the limits, so it must come to rest at 70 and at -20.
    for (const auto& [pull, limit] : {std::pair(Vec3(0, 5, -10), 70.0f), {Vec3(0, 0, 10), -20.0f}}) {
        Physics::SetGravity(pull);
        Simulate(3);
        EXPECT_LT(Angle(shin.LocalRotation(), AngleAxis(limit, kRight)), 2);
    }
}

TEST_F(JointsTest, ALimbStaysInItsConeAndFollowsAKinematicBodyUntilThatIsGone) {
    Rigidbody& holder = Crate({0, 5, 0});
    holder.SetKinematic(true);
    // The arm hangs under an unrelated object, so only connectedBody can tie it to the holder.
    SceneObject& arm = Bone(SceneObject::Create("Elsewhere"), {0, 5, 0}, 1, 0.1f, 1);
    arm.GetComponent<Rigidbody>()->SetAngularDrag(3);
    arm.AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
        joint.connectedBody = holder;
        joint.axis = -kUp;
        // The cone leans 45 degrees from straight down. Gravity pulls the arm to the cone's edge,
        // which leaves it 45 - 30 = 15 degrees from hanging straight.
        joint.coneAxis = Vec3(1, -1, 0);
        joint.swingLimit = 30;
    });
    RunFor(5);
    EXPECT_NEAR(Angle(arm.Up(), kUp), 15, 2);

    holder.Object().SetPosition({1, 5, 0});
    RunFor(3);
    EXPECT_THAT(arm.Position(), IsNear(Vec3(1, 5, 0), 0.02f));

    Destroy(holder.Object());
    RunFor(1);
    EXPECT_LT(arm.Position().y, 1);
}

TEST_F(JointsTest, ARagdollHoldsTogetherAcrossChangesOfTheStep) {
    Floor();
    SceneObject& figure = Ragdoll(kZero);
    Watch watch(figure);
    Blast(figure, 550);
    for (int round = 0; round < 8; ++round) {
        // Each round jumps from steps of 0.02 s to steps twenty times shorter and back while the
        // figure is still flying and tumbling. Stretch and speed must stay bounded through every
        // switch.
        for (const auto& [seconds, step] : {std::pair(0.3f, kStep), {0.1f, 0.001f}}) {
            watch.Run(seconds, step);
            EXPECT_LT(watch.gap, 0.12f) << round << " " << step;
            EXPECT_LT(watch.speed, 16) << round << " " << step;
        }
    }

    watch.Run(1, kStep);
    // The same switches with the figure lying down, under much tighter bounds: a change of step
    // must not stir it.
    for (const float step : {kStep, 0.001f, kStep}) {
        watch.Run(0.3f, step);
        EXPECT_LT(watch.gap, 0.02f) << step;
        EXPECT_LT(watch.speed, 0.4f) << step;
    }
    watch.Run(6, kStep);
    for (const Ref<Rigidbody> body : figure.GetComponentsInChildren<Rigidbody>()) {
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_NEAR(body->WorldCenterOfMass().y, 0.25f, 0.25f);
    }
}

TEST_F(JointsTest, KinematicLimbsRideALooseBodyWithoutDrivingIt) {
    Floor();
    const std::vector<Ref<Rigidbody>> bodies = Ragdoll({0, 2, 0}).GetComponentsInChildren<Rigidbody>();
    // The parent's body comes first in the list, so dropping one leaves the hips as the only loose
    // body.
    for (const Ref<Rigidbody> limb : bodies | std::views::drop(1)) limb->SetKinematic(true);
    RunFor(4);
    // The hips come to rest on their capsule's side, at the scaled radius: 0.14 * 1.2 = 0.168.
    // Limbs that held or pushed them would change the height or the place.
    EXPECT_THAT(bodies.front()->WorldCenterOfMass(), IsNear(Vec3(0, 0.17f, 0), 0.05f));
}

TEST_F(JointsTest, TheSameRunTwiceGivesTheSamePoses) {
    const auto run = [this] {
        Floor();
        std::vector<Ref<SceneObject>> figures;
        for (const float x : {0.0f, 1.0f, 2.0f}) {
            figures.emplace_back(Ragdoll({x, 0, 0}));
            Blast(*figures.back(), 300);
            // Stacks of three crates stand 0.1 apart in the direction of the blast, so the run
            // includes many contacts as well as joints.
            for (const float y : {0.5f, 1.5f, 2.5f}) Crate({x * 1.1f - 1, y, 2});
        }
        RunFor(3);
        std::vector<Mat4> poses;
        for (const Ref<Rigidbody> body : FindAllOfType<Rigidbody>()) poses.push_back(body->Object().LocalToWorld());
        return poses;
    };
    const std::vector<Mat4> first = run();
    // The second run needs a fresh engine; bodies left from the first would join both the
    // simulation and the list of poses.
    Relaunch();
    // Exact equality on purpose, with no tolerance: the poses must match in every float and in
    // their order.
    EXPECT_TRUE(run() == first);
}

}  // namespace
}  // namespace tests
