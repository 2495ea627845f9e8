#pragma once

#include <string_view>

#include "combat/skills/ISkillActive.h"

namespace engine {
class ParticleSystem;
}

class IBullet;

// What the heroes' own skills share. A cast plays the skill's animation and acts on its events, on every client:
// status effects take hold everywhere, while only the caster's own client deals the damage.
class HeroSkill : public ISkillActive {
public:
    static constexpr float windUpTime = 0.2f;  // from a cast until its step, dash or leap

    float damagePercent = 0;  // a factor on the caster's damage

    void SetData(const SkillItemData& skillData, int newLevel) final;
    void PlaySkill(engine::Vec3 position) final;
    // Stops its timed steps and its listening. The wait that raises OnEndSkill goes with them.
    void CancelSkill() override;

protected:
    static constexpr float usualTimeOut = 2;  // seconds that a skill waits for its animation to end

    // The skill's own numbers from its row; by default only damagePercent.
    virtual void ReadValues();
    // The skill's own steps, once its animation has been asked for.
    virtual void Cast(engine::Vec3 position) = 0;
    // An event of the caster's animation, while the skill listens.
    virtual void HandleOnTriggerAnimation(AnimationEventType) {}

    float AimDistance(engine::Vec3 position) const;
    engine::Vec3 Ahead(float distance) const;
    // Whether a contact is with a unit other than the caster.
    bool IsVictim(const IUnit* touched) const;

    void Listen();
    void StopListening();
    // Until the skill's animation has ended; then it calls back.
    void ListenUntilEnd(float timeOut, engine::Action onEnd = {});
    // A timed step, which a cancel drops.
    engine::RoutineHandle After(float seconds, engine::Action step);

    void DealDamage(IUnit& victim, AttackType attackType) const;
    void Afflict(const std::string& effect, IUnit& victim, float duration) const;
    void KnockOut(const std::string& effect, IUnit& victim) const;
    void Slow(const std::string& effect, IUnit& victim, float percent, float duration) const;
    // A brief effect at a point, facing as the caster does.
    void ShowFlash(const std::string& effect, engine::Vec3 point) const;
    void JumpEffect(const std::string& effect) const;

    // Fills an empty reference from the first object of that name under the unit.
    template <class T>
    void Bind(engine::Ref<T>& part, std::string_view objectName) const {
        if (const engine::Object* found = part ? nullptr : FindPart(objectName)) part = found->Get<T>();
    }
    static void PlayTurned(engine::ParticleSystem& particles, engine::Vec3 localEulerAngles);

private:
    engine::Object* FindPart(std::string_view objectName) const;
};

// A skill that opens a short-lived hit volume whenever its animation strikes. Nothing is hit once the cast is over.
class MeleeSkill : public HeroSkill {
public:
    TriggerCollisionData hitData;

    void SetReference() override;

protected:
    enum class Strikes { Once, Repeatedly };

    // The blow has opened its volume; by default it sounds.
    virtual void OnStrike() { PlayTriggerSound(); }
    // Once for each unit in the volume; by default it takes the damage.
    virtual void OnHit(IUnit& victim);
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;

    void AwaitStrikes(Strikes howOften);
    // The same for a caster that advances meanwhile, and halts as the animation ends.
    void AwaitStrikesOnTheMove(Strikes howOften, float timeOut = usualTimeOut);
    // After the wind-up it steps toward the point, and strikes once.
    void StepAndStrike(engine::Vec3 position, float speed);

private:
    void HandleColliderTrigger(IBullet& bullet, IUnit* victim);

    Strikes strikes = Strikes::Once;
};
