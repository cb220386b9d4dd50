/*
 * Plays the sample's scene as one routine, started by TakeAim: aim, switch to the blast camera,
 * explode, slow down, return to normal speed. The objects it directs are fields filled in by the
 * template.
 */
#include "app/samples/RangeDirector.h"

#include "engine/animation/Animator.h"
#include "engine/animation/rig/RagdollBlender.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace app {
namespace {

constexpr float kAimSeconds = 4;
constexpr float kCameraLeadSeconds = 1;
constexpr float kSlowSeconds = 4;
constexpr float kSlowScale = 0.05f;
constexpr float kBlastSpeed = 9;
constexpr float kBlastRadius = 7;
constexpr float kBlastLift = 1;

}  // namespace

void RangeDirector::Describe(engine::Fields<RangeDirector>& fields) {
    fields.Add("soldier", &RangeDirector::m_soldier);
    fields.Add("aimCamera", &RangeDirector::m_aimCamera);
    fields.Add("blastCamera", &RangeDirector::m_blastCamera);
    fields.Add("charge", &RangeDirector::m_charge);
    fields.Add("blast", &RangeDirector::m_blast);
    fields.Operation("TakeAim", &RangeDirector::TakeAim);
}

engine::Routine RangeDirector::Perform() {
    m_soldier->Play("StandFire");
    m_aimCamera->SetActive(true);
    co_await engine::Seconds(kAimSeconds);
    m_blastCamera->SetActive(true);
    co_await engine::Seconds(kCameraLeadSeconds);

    // Kept so that the end of the routine can restore it.
    const float step = Time::FixedStep();
    Blast();
    Time::SetScale(kSlowScale);
    // The physics step shrinks with the time scale, 0.02 to 0.001 for example, so slow motion gets
    // as many steps per real second as before and stays smooth.
    Time::SetFixedStep(step * kSlowScale);
    // Counted in real time; 4 game seconds at scale 0.05 would last 80.
    co_await engine::RealSeconds(kSlowSeconds);
    Time::SetScale(1);
    Time::SetFixedStep(step);
}

void RangeDirector::Blast() {
    m_soldier->GetComponent<engine::RagdollBlender>()->StartRagdoll();
    m_charge->Generate(1);
    m_blast->Play();
    // The sound is optional.
    if (const Ref<engine::AudioSource> boom = m_blast->GetComponent<engine::AudioSource>()) boom->Play();
    for (const Ref<engine::Rigidbody> body : GetComponentsInChildren<engine::Rigidbody>()) {
        body->AddExplosionForce(kBlastSpeed, m_charge->Object().Position(), kBlastRadius, kBlastLift,
                                engine::ForceMode::VelocityChange);
    }
}

}  // namespace app
