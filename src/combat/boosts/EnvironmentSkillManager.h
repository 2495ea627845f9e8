#pragma once

#include <vector>

#include "combat/skills/ISkillActive.h"
#include "core/Singleton.h"

class IBullet;
class TriggerBoostItemBullet;

// Drops boost items where units die, decides who gets each, and holds the boost skills that all units share.
class EnvironmentSkillManager final : public SceneSingleton<EnvironmentSkillManager> {
public:
    std::vector<engine::Ref<TriggerBoostItemBullet>> boostItemStatus;  // the items lying in the arena
    std::vector<engine::Ref<ISkillBoost>> skillBoostList;

    // On this client only: the item jumps from `position` to where it comes to rest.
    TriggerBoostItemBullet* SpawnItem(BoostItemType itemType, engine::Vec3 position, engine::Vec3 endPosTween, int id);
    ISkillBoost* FindBoostSkill(int id) const {
        const auto found = std::ranges::find(skillBoostList, id, &ISkill::id);
        return found != skillBoostList.end() ? found->Get() : nullptr;
    }

    // The boosts that apply at once. The item is null for the reward of an ad.
    void IncreaseDamage(IBullet* boostItem, IUnit* unit);
    void IncreaseMoveAndAttackSpeed(IBullet* boostItem, IUnit* unit);
    void IncreaseCritRate(IBullet* boostItem, IUnit* unit);
};
