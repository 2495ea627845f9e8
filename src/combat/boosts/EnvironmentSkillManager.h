#pragma once

#include <string>
#include <vector>

#include "combat/skills/ISkillActive.h"
#include "core/Singleton.h"

namespace engine {
struct RoomEvent;
}

class IBullet;
class TriggerBoostItemBullet;
struct Hit;

// Drops boost items where units die, decides who gets each, and holds the boost skills that all units share.
// A unit's owner claims an item, the master grants it, and the first grant to arrive is the one that counts.
class EnvironmentSkillManager final : public SceneSingleton<EnvironmentSkillManager> {
public:
    // The codes of its room events. Both carry a view id and an item id.
    static constexpr std::uint8_t claimEvent = 5;
    static constexpr std::uint8_t grantEvent = 6;

    std::vector<engine::Ref<TriggerBoostItemBullet>> boostItemStatus;  // the items lying in the arena
    std::vector<engine::Ref<ISkillBoost>> skillBoostList;              // one of each kind, on its children
    std::string dropEffect;                                            // once for a death: with its potion
    std::string pickUpEffect;

    void SetReference();
    // On this client only: the item jumps from `position` to where it comes to rest.
    TriggerBoostItemBullet* SpawnItem(BoostItemType itemType, engine::Vec3 position, engine::Vec3 endPosTween, int id);
    // Does nothing: items come only from the dead and from the map.
    void SpawnRandomItem(int /*number*/, engine::Vec3 /*position*/, float /*range*/) {}
    ISkillBoost* FindBoostSkill(int id) const;
    // Claims the item for a unit of this client.
    void SendTriggerBoostItemEvent(int viewID, const TriggerBoostItemBullet& item);

    // The boosts that apply at once. The item is null for the reward of an ad.
    void IncreaseDamage(IBullet* boostItem, IUnit* unit);
    void IncreaseMoveAndAttackSpeed(IBullet* boostItem, IUnit* unit);
    void IncreaseCritRate(IBullet* boostItem, IUnit* unit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    engine::Routine IEPlaceToolkitItems();
    void OnUnitDeadHandle(const Hit& hit);
    void Drop(DynamicUnit& victim, BoostItemType itemType, int id);
    TriggerBoostItemBullet* SpawnBoostItem(const std::string& name, engine::Vec3 position, int id);
    ISkillBoost& SkillOf(BoostItemType itemType) const;
    TriggerBoostItemBullet* FindItem(int id) const;

    void OnEvent(const engine::RoomEvent& event);
    void ReceiveClaim(const engine::RoomEvent& event);
    void ReceiveGrant(const engine::RoomEvent& event);
    bool PickBoostItem(int boosItemId) const { return FindItem(boosItemId) != nullptr; }
    void SendConfirmBoostItemEvent(int viewID, int boostItemId);

    void HandleOnPick(IBullet& boostItem, IUnit* unit);
    void AddSkill(DynamicUnit& unit, ISkillBoost& boostSkill);
};
