#pragma once

#include "units/heroes/RangedUnit.h"

// The archer. Talents give him a second arrow, invisibility, and a doubled critical rate as he comes out of hiding.
class Sagittarius final : public RangedUnit {
public:
    engine::Event<DynamicUnit&, bool> OnInGrass;  // raised by the grass as he enters and leaves
    float chanceToDoubleAttack = 0;
    bool isActiveDoubleCrit = false;  // he has the talent
    bool isDoubleCrit = false;        // the rate is doubled now

    bool IsValidAttack() const override { return RangedUnit::IsValidAttack() && !isInvisible; }
    bool IsInvisible() const override { return isInvisible; }

    void SpawnArrow(engine::Vec3 end);

    // On every client.
    void SyncBecomeInvisible();
    // On this one.
    void RPCBecomeInvisible();
    void BecomeVisible();

    void AddDoubleCritRate();
    // Does nothing unless the rate is doubled.
    void RemoveDoubleCritRate();
    void DisableCanDoubleCrit() { RemoveDoubleCritRate(); }

private:
    void OnCreate() override;
    void Shoot(engine::Vec3 end) override;
    void RPCSpawnArrow(const std::vector<std::uint8_t>& end);
    engine::Routine FireExtraArrow(engine::Vec3 end);

    bool isInvisible = false;
    float cacheValue = 0;  // what the doubling added
};
