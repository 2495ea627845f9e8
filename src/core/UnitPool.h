#pragma once

#include "core/IPoolObject.h"

class IUnit;

// The menu's hero models, spawned by NameConstants::GetUnit. Units in a match come from the room instead.
class UnitPool final : public IPoolObject<UnitPool, IUnit> {};
