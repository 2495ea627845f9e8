#pragma once

#include <map>
#include <string>

#include "combat/bullets/IBullet.h"

namespace engine {
class Image;
}

class CoolDownItemBullet;
class DynamicUnit;

// A boost item lying in the arena. A unit picks it up by standing on it for a while.
class TriggerBoostItemBullet final : public IBullet {
public:
    std::string coolDownItemBullet;  // the template of its rings
    BoostItemType boostItemType = BoostItemType::None;
    bool triggerEnvironment = false;  // only for a unit whose toolkit is ready
    float coolDownTime = 0;           // seconds of standing on it
    int id = 0;                       // the same on every client

    engine::Vec3 Position() const { return transform.Position(); }
    // Whether the unit is alive, has room for it, and has the toolkit if it needs one.
    bool CanBePickedBy(const DynamicUnit& unit) const;
    // Gives the unit what the item holds.
    void PickItemFinish(IUnit& unit) { Touch(&unit); }

private:
    void OnTriggerEnter(engine::Collider&) override {}
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    CoolDownItemBullet* SpawnCoolDownBullet(DynamicUnit& unit);
    void OnCoolDownFinishHandle(DynamicUnit* unit, CoolDownItemBullet& ring);
    // Ends all rings but this one.
    void ClearCooldownBullet(const CoolDownItemBullet& ring);

    // A unit keeps its entry until it steps off, so that it gets one try for each visit.
    std::map<engine::Ref<DynamicUnit>, engine::Ref<CoolDownItemBullet>> coolDownDic;
};

// The ring that empties while a unit picks an item up. It runs on every client, and shows only for humans' heroes.
class CoolDownItemBullet final : public IBullet {
public:
    engine::Ref<engine::Image> timeImage;  // its parent is what shows and hides
    engine::Event<DynamicUnit*, CoolDownItemBullet&> OnCoolDownOnFinish;

    using IBullet::Init;
    // After Init(): starts the countdown.
    void Init(DynamicUnit& picker, float seconds);

private:
    void OnFrame() override;
    void OnDisable() override { OnCoolDownOnFinish.Clear(); }

    engine::Ref<DynamicUnit> unit;
    float timeToLoot = 0;
    float currentTime = 0;  // what is left of it
};
