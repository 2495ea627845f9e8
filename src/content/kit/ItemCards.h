#pragma once

#include "engine/runtime/Object.h"

class ExpItemUI;
class HeroItemUI;
class UIEquipmentItem;

// The cards that serve both as large reward views and on the hero screens. Each is a square of the given side in the
// middle of its object, and its badges scale with it.
namespace content::kit {

HeroItemUI& HeroCard(engine::Object& root, float side);
UIEquipmentItem& EquipmentCard(engine::Object& root, float side);
void ExpCard(ExpItemUI& item, float side);

}  // namespace content::kit
