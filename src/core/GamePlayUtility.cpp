/*
 * Answers the battle's questions of place: where an effect belongs on a unit, where to stand or
 * aim for an attack, and whether a target is in reach. The functions keep no state; most compute a
 * point or a test from positions and ranges, while the last few act on the body, graphic or
 * transform they are given. Ranges are compared as squares where the distance itself is not
 * needed.
 */
#include "core/GamePlayUtility.h"

#include "combat/skills/ISkillActive.h"
#include "core/Constants.h"
#include "core/MathUtility.h"
#include "engine/gui/Widget.h"
#include "engine/physics/RigidBody.h"
#include "units/DynamicUnit.h"

using engine::Vec3;

namespace {

// Null for a point that is no bone, and for a unit without a skeleton.
engine::Transform* Bone(const IUnit& unit, EffectPositionType point) {
    const auto* body = dynamic_cast<const DynamicUnit*>(&unit);
    if (!body) return nullptr;
    switch (point) {
        case EffectPositionType::Wrist_R: return body->wristRightTransform;
        case EffectPositionType::Wrist_L: return body->wristLeftTransform;
        case EffectPositionType::Ankle_R: return body->ankleRightTransform;
        case EffectPositionType::Ankle_L: return body->ankleLeftTransform;
        case EffectPositionType::Chest: return body->chestTransform;
        case EffectPositionType::Head: return body->headTransform;
        default: return nullptr;
    }
}

}  // namespace

namespace GamePlayUtility {

Vec3 GetEffectPosition(const IUnit& unit, EffectPositionType type) {
    if (type == EffectPositionType::None) return {};
    if (type == EffectPositionType::Mid) return unit.MiddlePosition();
    if (type == EffectPositionType::Top) return unit.HeadPosition();
    const engine::Transform* bone = Bone(unit, type);
    // A missing bone falls back to the unit's position, whereas GetTranform returns null for it
    // and its callers must check. None gives the zero vector, not a place on the unit.
    return bone ? bone->Position() : unit.Position();
}

engine::Transform* GetTranform(const IUnit& unit, FollowTransformType type) {
    switch (type) {
        case FollowTransformType::Position: return &unit.transform;
        case FollowTransformType::Wrist_R: return Bone(unit, EffectPositionType::Wrist_R);
        case FollowTransformType::Wirst_L: return Bone(unit, EffectPositionType::Wrist_L);
        case FollowTransformType::Ankle_R: return Bone(unit, EffectPositionType::Ankle_R);
        case FollowTransformType::Ankle_L: return Bone(unit, EffectPositionType::Ankle_L);
        case FollowTransformType::Chest: return Bone(unit, EffectPositionType::Chest);
        case FollowTransformType::Head: return Bone(unit, EffectPositionType::Head);
        default: return nullptr;
    }
}

Vec3 CalculateAttackPosition(Vec3 currentPosition, Vec3 targetPosition, float range) {
    const Vec3 toTarget = targetPosition - currentPosition;
    if (engine::SqrLength(toTarget) < range * range) return currentPosition;
    // Goes 0.1 further than the edge of the range so that the unit ends inside it. With the target
    // 5 away and a range of 2 it moves 3.1 and stops at 1.9.
    return currentPosition +
           engine::Normalized(toTarget) * (glm::length(toTarget) - range + ConfigConstants::OffsetCompareDistance);
}

Vec3 GetPositionCanAttack(const IUnit& unit, const IUnit* target, AttackType attackType) {
    if (!target || (attackType != AttackType::Melee && attackType != AttackType::Range)) return unit.Position();
    // Melee adds the distances of both units, so a target with a larger one can be struck from
    // further off.
    const float reach =
        attackType == AttackType::Melee ? unit.distanceMeleeAttack + target->distanceMeleeAttack : unit.DetectRange();
    return CalculateAttackPosition(unit.Position(), target->Position(), reach);
}

Vec3 GetPositionCanSkill(const ISkillActive& skill, const IUnit& unit, const IUnit* target) {
    return target ? CalculateAttackPosition(unit.Position(), target->Position(), skill.Range()) : unit.Position();
}

Vec3 GetSkillPosition(const ISkillActive* skill, const IUnit& unit, const IUnit* target) {
    if (!skill) return unit.Position();
    const float nearest = skill->MinRange();
    const float farthest = skill->Range();
    // Without a target the skill goes straight ahead: to its full range, or to a random distance
    // between the limits if it has a minimum.
    if (!target)
        return unit.Position() + unit.Direction() * (nearest > 0 ? MathUtility::Random(nearest, farthest) : farthest);

    const Vec3 toTarget = target->Position() - unit.Position();
    // With limits of 2 and 6, a target 1 away is overshot to 2 and one 9 away is approached only
    // to 6.
    return unit.Position() + engine::Normalized(toTarget) * glm::clamp(glm::length(toTarget), nearest, farthest);
}

bool IsValidDistanceAttack(const IUnit& unit, const IUnit& target, float range) {
    return IsValidDistanceAttack(unit.Position(), target.Position(), range);
}

bool IsValidDistanceAttack(Vec3 position, Vec3 targetPosition, float range) {
    // The default is already a square, and the slack is added to the square too. A range of 2
    // passes up to 4.1, about 2.02 in distance; a range of 0 passes up to 0.6, about 0.77.
    const float sqrRange = range * range > 0 ? range * range : ConfigConstants::DefaultDistanceUnit;
    return engine::SqrLength(targetPosition - position) <= sqrRange + ConfigConstants::OffsetCompareDistance;
}

bool IsValidPostion(Vec3 position, Vec3 endPosition, float distance) {
    return engine::SqrLength(endPosition - position) <= distance * distance;
}

Vec3 ClampPosition(Vec3 position, Vec3 startPosition, float minRange, float range) {
    // A range of 0 or less means no limit. Crossed limits also leave the point alone, as
    // std::clamp requires the lower bound not to exceed the upper.
    if (range <= 0 || minRange > range) return position;
    const Vec3 offset = position - startPosition;
    const float distance = glm::length(offset);
    const float allowed = std::clamp(distance, minRange, range);
    // Comparing floats exactly works here because clamp hands back the same value when it lies
    // within the limits.
    return allowed == distance ? position : startPosition + engine::Normalized(offset) * allowed;
}

Vec3 RandomAroundPosition(Vec3 position, float offset) {
    // Each axis is drawn separately, so the points fill a square and a corner lies about 1.41 ×
    // offset away. The height is kept.
    position.x += MathUtility::Random(-offset, offset);
    position.z += MathUtility::Random(-offset, offset);
    return position;
}

void AddForce(engine::RigidBody& rigidbody, Vec3 position, float jumpTime) {
    const Vec3 way = engine::Flat(position - rigidbody.Position());
    // The same impulse goes up and forwards, a launch at 45 degrees: 4 away with a jumpTime of 2
    // gives 2 each way. Height differences are ignored, and jumpTime must not be 0.
    const float impulse = std::abs(glm::length(way) / jumpTime);
    rigidbody.AddImpulse((engine::worldUp + engine::Normalized(way)) * impulse);
}

void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void SetLookRotation(engine::Transform& transform, Vec3 direction) {
    // A zero direction has no heading, so the transform keeps the one it has.
    if (engine::Normalized(direction) != Vec3{}) transform.SetForward(direction);
}

}  // namespace GamePlayUtility
