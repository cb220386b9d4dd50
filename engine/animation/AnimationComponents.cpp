/*
 * Registers the animation folder's components: the clip players, the rig's constraints and
 * solvers, and the ragdoll's parts. A new class has to join one of these lists before templates
 * can use it.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/animation/rig/AimSolvers.h"
#include "engine/animation/rig/LimbSolver.h"
#include "engine/animation/rig/MultiAimConstraint.h"
#include "engine/animation/rig/RagdollBlender.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator, LegacyAnimation>();
    registry.Add<MultiAimConstraint, AimIK, LookAtIK, LimbSolver>();
    registry.Add<RagdollBlender, BodyPartCollider>();
}

}  // namespace engine
