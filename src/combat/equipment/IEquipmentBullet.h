#pragma once

#include "combat/bullets/IBullet.h"
#include "combat/skills/UnitHooks.h"
#include "core/IPoolObject.h"
#include "units/DynamicUnit.h"

struct EquipmentItemData;
struct SkillItemData;

// A piece of equipment at work in a match. Its wearer is its data's victim, and it runs on every client.
class IEquipmentBullet : public IBullet {
public:
    float cooldown = 0;
    bool isReady = false;

    using IBullet::SetData;
    // The row must outlive the item, as those of the design tables do.
    void SetData(const SkillItemData& skillData, int newLevel);
    void Init() final;

protected:
    DynamicUnit& Wearer() const;
    // From its row, at its level. A percentage comes as a fraction.
    float Value(std::string_view key) const;
    // To one of its wearer's events, until the item ends.
    template <class Event, class Self, class... Parameters>
    void Listen(Event& event, void (Self::*handler)(Parameters...)) {
        hooks.Add(Wearer(), event, static_cast<Self*>(this), handler);
    }

    void StartCooldown() { StartCooldown(cooldown); }
    void StartCooldown(float seconds);

    UnitHooks hooks;

private:
    // The last step of Init: what this kind starts, and listens to.
    virtual void Equip() {}
    void Revoke() final { hooks.Clear(); }
    void PushToPool() final;
    void IECooldown() { isReady = true; }

    const SkillItemData* row = nullptr;
    int level = 0;
};

// The scene's pool of equipment, by the template names of NameConstants::Equipment.
class EquipmentPool final : public IPoolObject<EquipmentPool, IBullet> {
public:
    // The item has its data and waits for Init. Null when there is no such template.
    IEquipmentBullet* SpawnAndSetData(const EquipmentItemData& equipmentItemData, int level, IUnit& wearer);
};
