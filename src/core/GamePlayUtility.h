#pragma once

#include "core/GameTypes.h"
#include "engine/runtime/Transform.h"

class ISkillActive;
class IUnit;

namespace engine {
class Graphic;
class RigidBody;
}  // namespace engine

// The geometry that units, skills, bullets and effects share. Distances are world units.
namespace GamePlayUtility {

// Where on the unit an effect shows; zero for None.
engine::Vec3 GetEffectPosition(const IUnit& unit, EffectPositionType type);
// The unit's own transform or one of its bones; null for None.
engine::Transform* GetTranform(const IUnit& unit, FollowTransformType type);

// The nearest point on the way to the target from which it is in range; where one stands, if it already is.
engine::Vec3 CalculateAttackPosition(engine::Vec3 currentPosition, engine::Vec3 targetPosition, float range);
// The same for a basic attack and for a skill. Without a target, where the unit stands.
engine::Vec3 GetPositionCanAttack(const IUnit& unit, const IUnit* target, AttackType attackType);
engine::Vec3 GetPositionCanSkill(const ISkillActive& skill, const IUnit& unit, const IUnit* target);
// Where a skill aims: toward the target or else straight ahead, within the skill's ranges.
engine::Vec3 GetSkillPosition(const ISkillActive* skill, const IUnit& unit, const IUnit* target);

// Within range, with a little slack. A range of 0 still reaches about 0.77.
bool IsValidDistanceAttack(engine::Vec3 position, engine::Vec3 targetPosition, float range);
bool IsValidDistanceAttack(const IUnit& unit, const IUnit& target, float range);
// At most `distance` apart.
bool IsValidPostion(engine::Vec3 position, engine::Vec3 endPosition, float distance);
// Keeps the point inside the ring around the start. A ring without room leaves it alone.
engine::Vec3 ClampPosition(engine::Vec3 position, engine::Vec3 startPosition, float minRange, float range);
// In the square around the point, at its height.
engine::Vec3 RandomAroundPosition(engine::Vec3 position, float offset);
// Throws the body toward the point: an impulse of distance / jumpTime upward, and as much forward.
void AddForce(engine::RigidBody& rigidbody, engine::Vec3 position, float jumpTime);

constexpr bool IsNormalAttack(AttackType attackType) {
    return attackType == AttackType::Melee || attackType == AttackType::Range || attackType == AttackType::Skill;
}
// Held for later, rather than applied when picked up.
constexpr bool IsBoostItemLoot(BoostItemType type) {
    return type >= BoostItemType::RestoreHealth && type <= BoostItemType::Barrier;
}
constexpr bool IsBehaviorTree(AIActionType actionType) {
    return actionType >= AIActionType::Cover && actionType <= AIActionType::Wander;
}
// From 0 to `max`, whatever the stat.
constexpr float ClampStat(StatType, float value, float max) { return value < 0 ? 0 : std::min(value, max); }

void SetAlpha(engine::Graphic& graphic, float alpha);
// A zero direction leaves the transform as it is.
void SetLookRotation(engine::Transform& transform, engine::Vec3 direction);
inline void SetRotation(engine::Transform& transform, engine::Vec3 euler) { transform.SetEulerAngles(euler); }
inline void SetLocalEuler(engine::Transform& transform, engine::Vec3 euler) { transform.SetLocalEulerAngles(euler); }
inline void SetLocalScale(engine::Transform& transform, engine::Vec3 scale) { transform.SetLocalScale(scale); }

}  // namespace GamePlayUtility
