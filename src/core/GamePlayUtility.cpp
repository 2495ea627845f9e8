#include "core/GamePlayUtility.h"

#include "core/Constants.h"
#include "core/MathUtility.h"
#include "engine/gui/Widget.h"
#include "engine/physics/RigidBody.h"

using engine::Vec3;

namespace GamePlayUtility {

Vec3 CalculateAttackPosition(Vec3 currentPosition, Vec3 targetPosition, float range) {
    const Vec3 toTarget = targetPosition - currentPosition;
    if (engine::SqrLength(toTarget) < range * range) return currentPosition;
    return currentPosition +
           engine::Normalized(toTarget) * (glm::length(toTarget) - range + ConfigConstants::OffsetCompareDistance);
}

bool IsValidDistanceAttack(Vec3 position, Vec3 targetPosition, float range) {
    const float sqrRange = range * range > 0 ? range * range : ConfigConstants::DefaultDistanceUnit;
    return engine::SqrLength(targetPosition - position) <= sqrRange + ConfigConstants::OffsetCompareDistance;
}

bool IsValidPostion(Vec3 position, Vec3 endPosition, float distance) {
    return engine::SqrLength(endPosition - position) <= distance * distance;
}

Vec3 ClampPosition(Vec3 position, Vec3 startPosition, float minRange, float range) {
    if (range <= 0 || minRange > range) return position;
    const Vec3 offset = position - startPosition;
    const float distance = glm::length(offset);
    const float allowed = std::clamp(distance, minRange, range);
    return allowed == distance ? position : startPosition + engine::Normalized(offset) * allowed;
}

Vec3 RandomAroundPosition(Vec3 position, float offset) {
    position.x += MathUtility::Random(-offset, offset);
    position.z += MathUtility::Random(-offset, offset);
    return position;
}

void AddForce(engine::RigidBody& rigidbody, Vec3 position, float jumpTime) {
    const Vec3 way = engine::Flat(position - rigidbody.Position());
    const float impulse = std::abs(glm::length(way) / jumpTime);
    rigidbody.AddImpulse((engine::worldUp + engine::Normalized(way)) * impulse);
}

void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void SetLookRotation(engine::Transform& transform, Vec3 direction) {
    if (engine::Normalized(direction) != Vec3{}) transform.SetForward(direction);
}

}  // namespace GamePlayUtility
