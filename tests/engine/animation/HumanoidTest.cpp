/*
 * Spawns character templates, drives their animators by trigger, state name or movement, and
 * measures the resulting pose from bone positions and angles. The fixture holds one current figure
 * and its animator. Spawn replaces both, and the bone helpers search the current figure, so they
 * need a Spawn first. Frames have to run between a change and its check, because that is when the
 * pose is updated. The later tests hand the body to physics and back, and check that it falls,
 * holds together and stands up again.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/rig/AimSolvers.h"
#include "engine/animation/rig/MultiAimConstraint.h"
#include "engine/animation/rig/RagdollBlender.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Stands in for the component that the avatar's clips call.
class Listener : public Component {
public:
    std::vector<std::string> heard;

    // The operation names are the strings that clip events use, so they must match the clips
    // exactly, whatever the C++ methods are called.
    static void Describe(Fields<Listener>& fields) {
        fields.Operation("LockFPSView", &Listener::Lock);
        fields.Operation("ChangeWeaponObjectWithAnimation", &Listener::Change);
        fields.Operation("UnlockFPSView_EndOfTheWeaponChangeAnimation", &Listener::Unlock);
        fields.Operation("DeadAnimEvent", &Listener::Die);
    }

    void Lock() { heard.emplace_back("lock"); }
    void Change() { heard.emplace_back("change"); }
    void Unlock() { heard.emplace_back("unlock"); }
    void Die() { heard.emplace_back("die"); }
};

class HumanoidTest : public EngineTest {
protected:
    // Points the fixture at a new figure but does not destroy the old one; a test that wants the
    // old one gone calls DestroyImmediate first. The frame at the end gives the figure its first
    // update before anything is measured.
    void Spawn(const std::string& name) {
        m_figure = Instantiate(Template::Load("Templates/Characters/" + name));
        m_animator = m_figure->GetComponent<Animator>();
        RunFrames(1);
    }

    static void AddGround() {
        // The box is 2 high and centred at y = -1, so its top face lies at y = 0, where the
        // figures stand.
        Build(R"({"position": [0, -1, 0], "components": {"BoxCollider": {"size": [99, 2, 99]}}})");
    }

    SceneObject& Bone(std::string_view name) const { return *m_figure->FindDescendant(name); }
    float Gap(std::string_view a, std::string_view b) const {
        return glm::distance(Bone(a).Position(), Bone(b).Position());
    }
    float AngleTo(std::string_view pointer, const SceneObject& target) const {
        return Angle(Bone(pointer).Forward(), target.Position() - Bone(pointer).Position());
    }
    std::string State() const { return std::string(m_animator->CurrentState().name); }

    // Moves first and then runs the frame, so the animator sees the new position within that same
    // frame.
    void MoveOneFrame(SceneObject& object, float speed) {
        object.Translate(kForward * speed * Time::Delta());
        RunFrames(1);
    }

    void KnockDown() {
        // The hit reaction takes a list of body part indices; this passes a list of one, which
        // points at the local and so must be used before the method returns.
        const int chest = Bone("Spine").GetComponent<BodyPartCollider>()->Index();
        m_figure->GetComponent<RagdollBlender>()->StartHitReaction({&chest, 1}, {1, 2, -6});
    }

    Ref<SceneObject> m_figure;
    Ref<Animator> m_animator;
};

TEST_F(HumanoidTest, InEveryStateTheLimbsReachAndTheWeaponStaysInBothHands) {
    for (const char* name : {"Avatar", "Rifleman", "Rocketeer", "Coward", "Heavy", "Hostage"}) {
        Spawn(name);
        // A handle of its own keeps the controller alive, because the loop over its states
        // destroys the figure it came from.
        const Asset<AnimatorController> controller = m_animator->controller;
        for (const auto& [stateName, state] : controller->states) {
            // Each state starts on a fresh figure, so no pose or trigger carries over from the
            // state before.
            DestroyImmediate(m_figure);
            Spawn(name);
            m_animator->CrossFade(stateName, 0);
            RunFor(0.3f);
            SCOPED_TRACE(std::string(name) + " " + stateName);
            // The left hand may hold either the grip or its own target, so the nearer of the two
            // counts. Overlay states get the looser limit of 0.4.
            EXPECT_LT(std::min(Gap("LeftHand", "ForeGrip"), Gap("LeftHand", "LeftHandTarget")),
                      state.overlay ? 0.4f : 0.12f);
            EXPECT_LT(Gap("LeftFoot", "LeftFootTarget"), 0.12f);
            EXPECT_LT(Gap("RightFoot", "RightFootTarget"), 0.12f);
        }
        DestroyImmediate(m_figure);
    }
    EXPECT_EQ(CountLogged("has no"), 0);
}

TEST_F(HumanoidTest, PlantedFootHoldsItsPlaceAtAnySpeed) {
    for (const float speed : {0.8f, 1.5f, 3.0f, 5.0f}) {
        Spawn("Rifleman");
        // Lets the walk settle before anything is measured.
        for (int frame = 0; frame < 48; ++frame) MoveOneFrame(*m_figure, speed);
        float slid = 0;
        int plantedFrames = 0;
        for (int frame = 0; frame < 96; ++frame) {
            const Vec3 before = Bone("LeftFoot").Position();
            MoveOneFrame(*m_figure, speed);
            const Vec3 after = Bone("LeftFoot").Position();
            // A foot counts as planted when it is low both before and after the frame; frames in
            // which it lifts, swings or lands are left out.
            if (std::max(before.y, after.y) > 0.122f) continue;
            slid += glm::distance(before, after);
            ++plantedFrames;
        }
        // Guards the division below, and keeps the test from passing on a foot that hardly ever
        // touched down.
        ASSERT_GT(plantedFrames, 10) << speed;
        // The average sliding speed of the planted foot may be at most a tenth of the walking
        // speed: at 5 units per second, 0.5.
        EXPECT_LT(slid / (plantedFrames * Time::Delta()), 0.1f * speed) << speed;
    }
}

TEST_F(HumanoidTest, PassengerDoesNotWalk) {
    SceneObject& truck = SceneObject::Create("Truck");
    Spawn("Rifleman");
    m_figure->SetParent(truck);
    // The figure moves through the world at 5 units per second, yet stands still relative to its
    // parent, and that must not start a walk.
    for (int frame = 0; frame < 24; ++frame) MoveOneFrame(truck, 5);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(HumanoidTest, SwapRunsItsEventsWhateverIsTriggeredAndStopDoesNotEndDying) {
    Spawn("Avatar");
    const Listener& listener = m_figure->AddComponent<Listener>();
    // The later triggers arrive 0.1 s apart while the swap is still under way. Each swap event
    // must still be heard exactly once and in order, and the last trigger decides the state at the
    // end.
    for (const char* trigger : {"SwapToSniperOrRocket", "Walk", "StandingShoot", "StopCrouch"}) {
        m_animator->SetTrigger(trigger);
        RunFor(0.1f);
    }
    RunFor(1.5f);
    EXPECT_THAT(listener.heard, ElementsAre("lock", "change", "unlock"));
    EXPECT_EQ(State(), "StopCrouch");

    m_animator->SetTrigger("Dying");
    // Set with no frame in between, so both triggers are pending together and Dying has to win.
    m_animator->SetTrigger("Stop");
    RunFor(2);
    EXPECT_EQ(State(), "Dying");
    EXPECT_EQ(listener.heard.back(), "die");
    // Dying is not final: an explicit Walk does leave it.
    m_animator->SetTrigger("Walk");
    RunFor(0.1f);
    EXPECT_EQ(State(), "Walk");
}

TEST_F(HumanoidTest, DeadHostageIsNotReleased) {
    Spawn("Hostage");
    m_animator->Play("AllyDead");
    // Asked for straight after the death; the head staying low shows that the release did not take
    // over.
    m_animator->Play("AllyRelease");
    RunFor(2);
    EXPECT_LT(Bone("Head").Position().y, 0.4f);
}

TEST_F(HumanoidTest, SolversAndConstraintPointAtTheTargetWithinTheirLimits) {
    SceneObject& target = Build(R"({"position": [8, 6, 20]})");
    Spawn("Avatar");
    m_animator->SetTrigger("StandAim");
    m_figure->GetComponent<AimIK>()->target = target;
    m_figure->GetComponent<LookAtIK>()->target = target;
    RunFor(0.5f);
    EXPECT_LT(AngleTo("Muzzle", target), 2);
    EXPECT_LT(AngleTo("Head", target), 1);
    EXPECT_LT(Gap("LeftHand", "ForeGrip"), 0.03f);

    Spawn("Rifleman");
    // Bone now searches the Rifleman, since the second Spawn replaced the Avatar as the current
    // figure.
    Bone("Spine").GetComponent<MultiAimConstraint>()->SetFirstSource(target);
    m_animator->Play("StandFire");
    RunFor(0.7f);
    EXPECT_LT(AngleTo("Muzzle", target), 3);
    // Almost straight behind the figure, far beyond what the spine may turn, so the constraint
    // must stop at its limit of 50 degrees.
    target.SetPosition({1, 1, -20});
    RunFrames(2);
    EXPECT_NEAR(Angle(Bone("Spine").Forward(), kForward), 50, 1);
}

TEST_F(HumanoidTest, HitReactionKnocksDownAndBlendsBackWithoutAJump) {
    AddGround();
    Spawn("Heavy");
    RagdollBlender& ragdoll = *m_figure->GetComponent<RagdollBlender>();
    std::vector<std::string> heard;
    ragdoll.Hit.Add([&] { heard.emplace_back("hit"); });
    ragdoll.TimeEnded.Add([&] { heard.emplace_back("time"); });
    ragdoll.LastEvent.Add([&] { heard.emplace_back("last"); });
    KnockDown();
    RunFor(1.6f);
    const Vec3 fallen = Bone("Head").Position();
    EXPECT_LT(fallen.y, 0.6f);
    EXPECT_TRUE(m_animator->IsEnabled());

    ragdoll.BlendToAnimation();
    // Requested while the body still lies on the ground. The get-up state has to play first, and
    // StandFire follows once it is done.
    m_animator->Play("StandFire");
    RunFrames(1);
    // One frame into the blend the head must still be about where it fell; a larger distance would
    // show as a jump.
    EXPECT_THAT(Bone("Head").Position(), IsNear(fallen, 0.15f));
    EXPECT_TRUE(m_animator->CurrentState().IsTag("GetUp"));
    RunFor(2.5f);
    EXPECT_THAT(heard, ElementsAre("hit", "time", "last"));
    EXPECT_EQ(State(), "StandFire");
    EXPECT_GT(Bone("Head").Position().y, 1.2f);
    EXPECT_NEAR(m_figure->Position().y, 0, 0.05f);
}

TEST_F(HumanoidTest, RagdollHoldsTogetherAcrossStepChangesAndRepeatsExactly) {
    const auto run = [this] {
        AddGround();
        Spawn("Rifleman");
        m_animator->Play("CrouchFire");
        RunFor(0.5f);
        KnockDown();
        // Normal, slow, normal and fast time. Slow motion shrinks the step with the scale, so
        // 0.001 / 0.05 is still one step per 0.02 s of real time; at scale 5 the step stays 0.02
        // and five times as many steps run.
        for (const auto& [step, scale] : {std::pair{0.02f, 1.0f}, {0.001f, 0.05f}, {0.02f, 1.0f}, {0.02f, 5.0f}}) {
            Time::SetFixedStep(step);
            Time::SetScale(scale);
            for (int frame = 0; frame < 24; ++frame) {
                RunFrames(1);
                // The distance between two joints is the length of the bone between them, so a
                // drift here means that the joint is being pulled apart.
                EXPECT_NEAR(Gap("LeftThigh", "LeftShin"), 0.33f, 0.08f);
                EXPECT_NEAR(Gap("RightUpperArm", "RightForearm"), 0.26f, 0.08f);
            }
        }
        for (const Ref<Rigidbody> body : m_figure->GetComponentsInChildren<Rigidbody>()) {
            EXPECT_LT(glm::length(body->Velocity()), 0.5f) << body->Path();
        }
        return Bone("LeftHand").Position();
    };
    const Vec3 first = run();
    // The first run leaves a figure, a ground and changed time settings behind. The comparison is
    // exact, so the second run needs a fresh start.
    Relaunch();
    EXPECT_EQ(run(), first);
}

TEST_F(HumanoidTest, ReenabledAnimatorTakesBackAWholeBody) {
    AddGround();
    Spawn("Avatar");
    const Vec3 standing = Bone("LeftHand").Position();
    // The two switches go together: with the animator off the bodies must be free to fall, and
    // with it on they must be kinematic so that physics does not fight the pose.
    const auto setAnimated = [this](bool animated) {
        m_animator->SetEnabled(animated);
        for (const Ref<Rigidbody> body : m_figure->GetComponentsInChildren<Rigidbody>()) body->SetKinematic(animated);
    };
    setAnimated(false);
    RunFor(3);
    EXPECT_LT(Bone("Head").Position().y, 0.7f);
    setAnimated(true);
    RunFrames(2);
    EXPECT_THAT(Bone("LeftHand").Position(), IsNear(standing, 0.02f));
}

}  // namespace
}  // namespace tests
