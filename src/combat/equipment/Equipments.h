#pragma once

#include <string>

#include "combat/equipment/IEquipmentBullet.h"

// Speeds its wearer up as it leaves the grass, once for each cooldown.
class FastShoesEquipment final : public IEquipmentBullet {
public:
    std::string speedUpEffect;

private:
    void Equip() override { Listen(Wearer().OnContactExit, &FastShoesEquipment::HandleOnContactExit); }
    void HandleOnContactExit(IUnit& unit, engine::Object& other);
};

// Lessens burns and bleeds, but not the zone's burn.
class FireExtinguisherEquipment final : public IEquipmentBullet {
    void Equip() override {
        Listen(Wearer().OnCalculateTakeDamage, &FireExtinguisherEquipment::HandleOnCalculateDamage);
    }
    void HandleOnCalculateDamage(float& value, const Hit& hit);
};

// While its wearer is below a share of its base health, the damage that it deals heals it.
class VampireCoatEquipment final : public IEquipmentBullet {
public:
    std::string restoreHealthEffect;

private:
    void Equip() override { Listen(Wearer().OnDealDamage, &VampireCoatEquipment::HandleOnDealDamage); }
    void HandleOnDealDamage(const Hit& hit);
};

// Each of the first so many kills raises the damage and the maximum health.
class SpinachEquipment final : public IEquipmentBullet {
public:
    std::string damageEffect;
    std::string healthEffect;

private:
    void Equip() override;
    void HandleOnKill();

    int stackCurrent = 0;
};

// Heals a wearer that has stood still and unhurt for a while. Its owner decides, and tells the others the health.
class HeadphoneEquipment final : public IEquipmentBullet {
public:
    std::string healthEffect;

private:
    void Equip() override;
    void OnFrame() override;
    void RestartWait();

    float timeCurrent = 0;      // that the wearer has stood still
    float nextTimeHealing = 0;  // on that same clock
};

// A hit that leaves its wearer low on health makes it drink a potion, if it holds one.
class AndrenalineShotEquipment final : public IEquipmentBullet {
    void Equip() override { Listen(Wearer().OnTakeDamage, &AndrenalineShotEquipment::HandleOnTakeDamage); }
    void HandleOnTakeDamage();
};

// For the opening of the match its wearer runs faster and picks items up sooner.
class EnergyWaterEquipment final : public IEquipmentBullet {
public:
    std::string moveSpeedEffect;
    std::string pickupSpeedEffect;

private:
    void Equip() override;
    void IESpeed();
};

// Gives back a share of each hit as a negative hit, from the client that controls the attacker.
class GauzeEquipment final : public IEquipmentBullet {
    void Equip() override { Listen(Wearer().OnTakeDamage, &GauzeEquipment::HandleOnTakeDamage); }
    void HandleOnTakeDamage(const Hit& hit);
};

// During its wearer's last skill, whoever is hurt nearby is knocked away.
class BoxingGlovesEquipment final : public IEquipmentBullet {
public:
    std::string knockoutEffect;

private:
    void Equip() override;
    void HandleOnSkill(DynamicUnit& unit, ISkillActive& skill, engine::Vec3 point);
    void HandleOnEndSkill(DynamicUnit& unit, ISkillActive& skill);
    void HandleOnCancelAttack() { isInUltimate = false; }
    void HandleOnDealDamage(const Hit& hit);

    bool isInUltimate = false;
};
