#pragma once

#include <string>

#include "combat/bullets/IBullet.h"
#include "engine/runtime/Ease.h"

// Flies straight to its end position.
class ArrowBullet : public IBullet {
public:
    std::string impactEffectTemplate;
    float speed = 10;

    void Init() override;

protected:
    // Covers that much of the way.
    virtual void Advance(float step);

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Touch(IUnit* unit) override;

    float timeRemain = 0;
    bool hasArrived = false;  // and the physics has seen it there
};

// Flies there in an arch.
class CurverArrowBullet final : public ArrowBullet {
public:
    engine::Curve animationCurve;  // height over progress, both as shares of the distance

    void Init() override;

private:
    void Advance(float step) override;

    engine::Vec3 launchPos;
    engine::Vec3 samplePos;  // its place on the straight line
};

// A volume that reports whatever enters it within a cone about its direction, for as long as it lives.
class HitVolume : public IBullet {
public:
    virtual void SetData(const ColliderBulletData& data);
    void Init() override;

protected:
    float limitAngle = 0;  // to each side

private:
    void OnTriggerEnter(engine::Collider& other) override;

    float timeTrigger = 0;
};

// Its cone is half of the data's angle to each side.
class BoxBullet final : public HitVolume {
public:
    void SetData(const ColliderBulletData& data) override;
};

// Its cone is the whole of the data's angle to each side.
class SphereBullet : public HitVolume {
public:
    void SetData(const ColliderBulletData& data) override;
};

// Rides on a body point of its attacker.
class SphereDynamicBullet final : public SphereBullet {
public:
    void SetData(const ColliderBulletData& data) override;

private:
    void OnFrame() override;

    EffectPositionType effectType = EffectPositionType::None;
};

// Lies on the ground, and touches nothing until it is armed.
class TrapBullet final : public IBullet {
public:
    // After Init: seconds until it is armed, and until it ends.
    void SetTrapTime(float delayActiveTime, float duration);

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Arm();
};

// A wall that stands until the match ends.
class BarrierBullet final : public IBullet {
private:
    void OnTriggerEnter(engine::Collider&) override {}
};
