#pragma once

#include "combat/effects/IEffect.h"

// Holds one of its victim's status flags set.
class StatusEffect : public DynamicEffect {
public:
    explicit StatusEffect(StatusType status) : status(status) {}

    bool IsBuff() const override { return status == StatusType::AntiEffect; }

protected:
    void Apply() override;
    void Revoke() override;
    // Just before the flag is set.
    virtual void Interrupt() {}

private:
    StatusType status;
};

// A ward against debuffs. It shares its flag with water, so it also keeps its victim from attacking and casting.
class AntiEffect final : public StatusEffect {
public:
    AntiEffect() : StatusEffect(StatusType::AntiEffect) {}
};

// No skills.
class SilentEffect final : public StatusEffect {
public:
    SilentEffect() : StatusEffect(StatusType::Silent) {}
};

// No action of any kind.
class StunEffect final : public StatusEffect {
public:
    StunEffect() : StatusEffect(StatusType::Stun) {}

private:
    void Interrupt() override;
    void Revoke() override;
};

// No movement.
class BindEffect final : public StatusEffect {
public:
    BindEffect() : StatusEffect(StatusType::Binding) {}

private:
    void Interrupt() override;
    void Revoke() override;
};

// Knocks its victim down and away from the attacker.
class KnockoutEffect final : public StatusEffect {
public:
    float distance = 0;  // of the push, unless a KnockoutEffectData gives another

    KnockoutEffect() : StatusEffect(StatusType::Knockout) {}
    void SetData(const EffectData& data) override;

private:
    void Interrupt() override;

    float pushDistance = 0;
};

// Only shows.
class BlindEffect final : public DynamicEffect {
public:
    bool IsBuff() const override { return false; }
};

// Hides a Chaser.
class InvisibleEffect final : public DynamicEffect {
private:
    void Apply() override;
    void Revoke() override;
};
