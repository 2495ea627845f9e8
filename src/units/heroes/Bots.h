#pragma once

#include "units/heroes/RangedUnit.h"

// The units that are only ever bots. The bots that fill a match are heroes; these exist where a scene places them.
class BasicMeleeBot : public DynamicUnit {};
class BasicRangeBot : public RangedUnit {};

class BotBaseball final : public BasicMeleeBot {};
class BotSkateboard final : public BasicMeleeBot {};
class BotBasketball final : public BasicRangeBot {};
