#pragma once

#include "units/DynamicUnit.h"

// These three differ only in their templates and tables.
class Samnite final : public DynamicUnit {};
class Bloodaxe final : public DynamicUnit {};
class Hoplomachus final : public DynamicUnit {};

// The club hero, who can leap. The leap puts him in the Skill state but is none of his moves: it raises no move events,
// and its callback runs only when the jump is stopped.
class Clavamus final : public DynamicUnit, public IJump {
public:
    engine::Ref<IMovement> heroJump;

    void Jump(engine::Vec3 position, float moveSpeed, MoveCallback onCompleted) override;
};

// The two-bladed hero, whom an InvisibleEffect hides.
class Chaser final : public DynamicUnit {
public:
    engine::Ref<engine::Object> smoke;

    bool IsInvisible() const override { return isInvisible; }
    void BecomeInvisible();
    void BecomeVisible();

private:
    bool isInvisible = false;
};
