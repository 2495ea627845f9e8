#pragma once

#include "combat/bullets/IBullet.h"
#include "core/IPoolObject.h"

struct EquipmentItemData;
struct SkillItemData;

// A piece of equipment at work in a match. Its wearer is its data's victim, and it runs on every client.
class IEquipmentBullet : public IBullet {
public:
    float cooldown = 0;
    bool isReady = false;

    using IBullet::SetData;
    virtual void SetData(const SkillItemData& skillData, int level);
    void Init() override;

protected:
    void StartCooldown() { StartCooldown(cooldown); }
    void StartCooldown(float seconds);
    void PushToPool() override;

private:
    void IECooldown() { isReady = true; }
};

// The scene's pool of equipment, by the template names of NameConstants::Equipment.
class EquipmentPool final : public IPoolObject<EquipmentPool, IBullet> {
public:
    // The item has its data and waits for Init. Null when there is no such template.
    IEquipmentBullet* SpawnAndSetData(const EquipmentItemData& equipmentItemData, int level, IUnit& wearer);
};
