/*
 * Carries a piece of equipment from the pool to its wearer and back. SpawnAndSetData gives it the
 * bullet data, which Wearer reads, and then the row and level, which Value reads. Both must be
 * there before Init, since that calls Equip.
 */
#include "combat/equipment/IEquipmentBullet.h"

#include "core/InvokeUtility.h"
#include "core/ParseDataKeyConstants.h"

void IEquipmentBullet::SetData(const SkillItemData& skillData, int newLevel) {
    row = &skillData;
    level = newLevel;
    // Must come last, as Value reads the row and level set above.
    cooldown = Value(ParseDataKeyConstants::COOLDOWN);
}

DynamicUnit& IEquipmentBullet::Wearer() const { return dynamic_cast<DynamicUnit&>(*bulletData.value().victim); }

float IEquipmentBullet::Value(std::string_view key) const { return row->GetValue(key, level); }

void IEquipmentBullet::Init() {
    IBullet::Init();
    isReady = true;
    Equip();
}

void IEquipmentBullet::StartCooldown(float seconds) {
    isReady = false;
    // Drops a pending end: 10 s started again after 4 s ends at 14 s, not at 10.
    CancelInvoke(&IEquipmentBullet::IECooldown);
    InvokeUtility::Invoke(this, &IEquipmentBullet::IECooldown, seconds);
}

void IEquipmentBullet::PushToPool() {
    if (EquipmentPool* pool = EquipmentPool::Instance()) pool->Despawn(this);
}

IEquipmentBullet* EquipmentPool::SpawnAndSetData(const EquipmentItemData& equipmentItemData, int level, IUnit& wearer) {
    auto* item = dynamic_cast<IEquipmentBullet*>(Spawn(NameConstants::Equipment(equipmentItemData.equipmentType)));
    if (!item) return nullptr;
    item->SetData(BulletData{.victim = wearer, .startPosition = wearer.Position(), .endPosition = wearer.Position()});
    item->SetData(equipmentItemData, level);
    return item;
}
