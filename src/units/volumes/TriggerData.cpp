/*
 * Works out from the owner's present pose where a hit starts and which way it and its effect face.
 */
#include "units/volumes/TriggerData.h"

#include "core/GamePlayUtility.h"
#include "units/DynamicUnit.h"

void TriggerCollisionData::SetReference(DynamicUnit& owner) {
    if (!unit) unit = owner;
}

// Not normalized: facing (0, 0, 1) plus (1, 0, 0) is 1.41 long.
engine::Vec3 TriggerCollisionData::Direction() const { return unit->Direction() + rotateOffsetDirection; }

engine::Vec3 TriggerCollisionData::StartPosition() const {
    return GamePlayUtility::GetEffectPosition(*unit, effectPositionType) + Direction() * startOffsetPosition;
}

engine::Vec3 TriggerEffectData::LookDirection() const {
    return unit ? engine::Euler(rotateOffset) * unit->Direction() : engine::Vec3{};
}
