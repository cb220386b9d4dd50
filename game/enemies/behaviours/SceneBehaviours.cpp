/*
 * Gives scene objects small effects of their own, driven by the engine's callbacks. One varies a
 * looping animation, one removes effects that hang in the air, one starts a figure's animation,
 * and one sets the draw order of materials. They share no state, and those that need another
 * component on their object do nothing without it.
 */
#include "game/enemies/behaviours/SceneBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/drawables/Renderer.h"
#include "game/combat/avatar/AnimationController.h"
#include "game/flow/utilities/ObjectPool.h"

namespace game {
namespace {

constexpr float kEndOfLoop = 0.98f;
constexpr float kIdleDampTime = 0.5f;
constexpr float kDampTime = 0.01f;

constexpr float kSecondsToSettle = 0.3f;
constexpr float kSurfaceDistance = 1;
constexpr float kSecondsToFade = 6;

}  // namespace

void AnimationStateBehaviour::Describe(engine::Fields<AnimationStateBehaviour>& fields) {
    fields.Add("isRootDriven", &AnimationStateBehaviour::isRootDriven);
    fields.Add("isBlendTree", &AnimationStateBehaviour::isBlendTree);
    fields.Add("_stateCount", &AnimationStateBehaviour::_stateCount);
    fields.Add("stateFloatString", &AnimationStateBehaviour::stateFloatString);
}

void AnimationStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    animator.applyRootMotion = isRootDriven;
}

void AnimationStateBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
    if (!isBlendTree) return;
    // Only the fraction of the loop counts: a normalized time of 3.99 gives 0.99, which is past
    // 0.98 and draws anew. Every update within that last stretch draws again, so the last draw
    // stands for the next loop.
    if (engine::Repeat(state.normalizedTime, 1) > kEndOfLoop) m_stateAnim = Random::Range(0, _stateCount);
    const float dampTime = stateFloatString == "IdleFloat" ? kIdleDampTime : kDampTime;
    // Set on every update and not just after a draw, because the damped float needs repeated calls
    // to reach the drawn variant.
    animator.SetFloat(stateFloatString, static_cast<float>(m_stateAnim), dampTime, Time::Delta());
}

void ParticleDestroyBehaviour::OnEnable() {
    // The wait gives the effect time to reach its place before the ground under it is tested.
    Invoke(kSecondsToSettle, [this] { StayOrFade(); });
}

void ParticleDestroyBehaviour::OnDisable() {
    // Taken back early, it must not judge its next use by this one.
    CancelInvoke();
}

void ParticleDestroyBehaviour::StayOrFade() {
    // Starts one unit above the effect and reaches two units down, so a surface slightly above or
    // below it counts. An effect at height 5 is tested from 6 down to 4.
    const engine::Ray down{Object().Position() + engine::kUp * kSurfaceDistance, -engine::kUp};
    if (engine::Physics::Raycast(down, 2 * kSurfaceDistance)) return;
    if (const auto particles = GetComponent<engine::ParticleSystem>()) particles->Stop();
    // A pooled copy goes back to the pool, unless it is handed out again meanwhile.
    const auto pool = ObjectPool::Instance();
    if (pool && pool->Holds(Object())) return pool->Recycle(Object(), kSecondsToFade);
    engine::Destroy(Object(), kSecondsToFade);
}

void AllyAnimation::Describe(engine::Fields<AllyAnimation>& fields) {
    fields.Add("AnimName", &AllyAnimation::AnimName);
}

void AllyAnimation::Start() {
    if (const auto figure = GetComponent<AnimationController>()) figure->ChangeAnimStateString(AnimName);
}

void SetRenderQueue::Describe(engine::Fields<SetRenderQueue>& fields) {
    fields.Add("queue", &SetRenderQueue::queue);
    fields.Add("queues", &SetRenderQueue::queues);
}

void SetRenderQueue::Start() {
    const auto renderer = GetComponent<engine::Renderer>();
    if (!renderer || renderer->materials.empty()) return;
    // The first entry of `queues`, if there is one, overwrites this value in the loop below. Both
    // write to shared materials.
    renderer->SharedMaterial().renderQueue = queue;
    // Stops at the shorter list: surplus entries are ignored, and surplus materials keep their
    // queue.
    for (int i = 0; i < std::ssize(queues) && i < std::ssize(renderer->materials); ++i) {
        renderer->SharedMaterial(i).renderQueue = queues[i];
    }
}

}  // namespace game
