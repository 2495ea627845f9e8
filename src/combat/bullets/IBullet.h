#pragma once

#include <optional>

#include "combat/bullets/BulletData.h"
#include "engine/runtime/Object.h"

namespace engine {
class ParticleSystem;
}

// A pooled trigger object that reports its contacts to whoever spawned it, and deals no damage itself. Take one from a
// pool, SetData, Init; Dispose ends it and sends it back. Whoever keeps one must let go when it ends, as it is reused.
class IBullet : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> effectParticle;  // plays while it is live
    float delayPushToPool = 1;
    std::optional<BulletData> bulletData;  // empty while idle

    bool IsLive() const { return canUpdate; }
    IUnit* Attacker() const { return bulletData ? bulletData->attacker.Get() : nullptr; }
    IUnit* Victim() const { return bulletData ? bulletData->victim.Get() : nullptr; }

    void SetData(BulletData data) { bulletData = std::move(data); }
    virtual void Init();
    // Harmless on one that has ended.
    void Dispose();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // An accepted contact: calls onEnter.
    virtual void Touch(IUnit* unit);
    // Calls onFinish and ends.
    void Finish();
    // Undoes what Init did. The data is still there.
    virtual void Revoke() {}
    virtual void PushToPool();
    engine::Routine IEFall(engine::Vec3 target, float speed);

private:
    bool canUpdate = false;
};
