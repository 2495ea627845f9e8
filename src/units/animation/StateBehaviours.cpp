#include "units/animation/StateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Log.h"
#include "units/DynamicUnit.h"

namespace {

constexpr float upwardsModifier = 3;

}  // namespace

void IdleBehaviour::OnStateEnter(engine::Animator& animator) {
    auto& unit = animator.object.Require<DynamicUnit>();
    // An order given in the unit's first frame has it leave the state as it enters.
    if (!unit.IsAnimTagHash(AnimationConstants::IdleName)) return;
    // A flinch that came while something else was playing is over before it began.
    if (animator.GetBool(AnimationConstants::GetHitTrigger)) animator.ResetTrigger(AnimationConstants::GetHitTrigger);
    unit.UpdateStateAnimationBehaviour(StateType::Idle);
}

void AnimationBehaviour::OnStateEnter(engine::Animator& animator) {
    const engine::Vec3 position = animator.transform.Position();
    clone = engine::BuildInactive(particle, "Particle");
    clone->transform.SetPosition(position);
    clone->SetActive(true);
    clone->Require<engine::RigidBody>().AddExplosionForce(power, position, radius, upwardsModifier);
}

void AnimationBehaviour::OnStateUpdate(engine::Animator&) { engine::LogInfo("On Attack Update "); }

void AnimationBehaviour::OnStateMove(engine::Animator&) { engine::LogInfo("On Attack Move "); }

void AnimationBehaviour::OnStateIK(engine::Animator&) { engine::LogInfo("On Attack IK "); }

void AnimationBehaviour::OnStateExit(engine::Animator&) {
    if (clone) engine::Destroy(*clone);
}
