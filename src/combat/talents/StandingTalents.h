#pragma once

#include "combat/skills/Perk.h"

class Sagittarius;

// The talents that hold from the start of a match. Those of the archer do nothing on another hero.

class IncreaseASTalent final : public Perk {
public:
    void Init() override;
};

class IncreaseMSTalent final : public Perk {
public:
    void Init() override;
};

// Lengthens the range of skills, and the one within which targets are picked.
class IncreaseVisionAndRangeTalent final : public Perk {
public:
    void Init() override;
};

// The archer's shots may fire a second arrow.
class ExtraBasicAttackTalent final : public Perk {
public:
    void Init() override;
};

// The archer's critical rate doubles in grass, and for a moment after he turns visible.
class DoubleCritRateInvisibleTalent final : public Perk {
public:
    void Init() override;

private:
    void OnInGrassHandle(DynamicUnit& archer, bool inGrass);

    engine::Ref<Sagittarius> sagi;
};

// The archer turns invisible by standing still. Each client decides that for its own copy of him.
class InvisibleTalent final : public Perk {
public:
    void Init() override;
    bool GrantsInvisibility() const override { return true; }

private:
    void OnFrame() override;
    void OnTakeDamageHandle(const Hit& hit);
    void Reveal();

    engine::Ref<Sagittarius> sagi;  // null until the talent has started
    float timeCurrent = 0;          // that he has stood still
};

// A plain component that does nothing, and that no hero carries.
class ReduceExpLevelTalent final : public engine::Component {};
