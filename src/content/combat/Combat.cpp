/*
 * Brings the parts of combat together: RegisterCombat stores the templates, and AddCombatPools
 * sets up the contact layers and adds the pools with the paths of those templates.
 */
#include "content/combat/Combat.h"

#include "combat/bullets/BulletPool.h"
#include "combat/equipment/IEquipmentBullet.h"
#include "content/combat/Bullets.h"
#include "content/combat/Effects.h"
#include "content/combat/Growth.h"
#include "content/skills/Skills.h"
#include "units/UnitLayers.h"

namespace content {

void AddCombatPools(engine::Object& parent) {
    UnitLayers::SetUpContacts();
    parent.AddChild("BulletPool").Add<BulletPool>().path = BulletIdConstants::Bullet("");
    parent.AddChild("EffectPool").Add<EffectPool>().path = EffectIdConstants::Effect("");
    // RegisterEquipment stores its templates under this same folder, so both must go on using the
    // one constant.
    parent.AddChild("EquipmentPool").Add<EquipmentPool>().path = equipmentFolder;
}

void RegisterCombat(engine::Resources& resources) {
    RegisterBullets(resources);
    RegisterEffects(resources);
    RegisterPickUps(resources);
    RegisterEquipment(resources);
    RegisterSkillEffects(resources);
}

}  // namespace content
