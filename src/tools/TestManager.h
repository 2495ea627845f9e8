#pragma once

#include "core/GameTypes.h"
#include "core/Singleton.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

class DynamicUnit;

// The testers' panel in a battle. Its effects go on every bot and then on the local hero, on this client only.
class TestManager final : public engine::Component {
public:
    using ButtonRef = engine::Ref<engine::Button>;

    ButtonRef buttonTest;  // shows and hides the panel; only in test mode
    engine::Ref<engine::Object> groub;
    ButtonRef btnStun, btnKnockout, btnBurn, btnSilent, btnSlow, btnAutoAdd, btnGetHit, btnBind;
    engine::Ref<engine::Object> autoAddGo;  // while it is active, random effects come by themselves
    std::vector<ButtonRef> heroButtons;     // in the order of UnitType
    ButtonRef btnSpeed, btnDamage, btnShield, btnExp, btnHideHealth, btnAddHealth, btnShowStats, btnAutoAtk;
    ButtonRef buttonVictory, buttonDefeat;

    float stunTime = 2;  // seconds
    float burnTime = 3;
    float silentTime = 3;
    float slowTime = 3;
    float burnPercent = 1;     // of the unit's base damage, in all
    float slowPercent = 0.5f;  // of its present speed

    void HandleOnBuffDamage();

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnFrame() override;
    void OnDisable() override;
    engine::Routine IEStart();
    void BindButtons();
    void ForEachUnit(const std::function<void(DynamicUnit&)>& act) const;
    void PutOnAll(const char* effect, float duration) const;

    void HandleClickStun();
    void HandleOnClickKnockout();
    void HandleOnClickBurn();
    void HandleOnClickSilent();
    void HandleOnClickSlow();
    void HandleClickBind();
    void HandleClickGetHit();
    void HandleDealDamage();
    void HandleShield();
    void HandleAutoAddAffect();
    void HandleClickExp();
    void HandleHideBloodEffect();
    void HandleAddHealth();
    void HandleSpeed();
    void HandleAutoAttack();

    engine::Ref<DynamicUnit> player;
    float timeCurrent = 0;  // until the next automatic effect
};

// A live read-out of the local hero's stats.
class TestStatCanvas final : public SceneSingleton<TestStatCanvas> {
public:
    std::vector<std::pair<StatType, engine::Ref<engine::Text>>> stats;
    engine::Ref<engine::Text> maxHp;
    engine::Ref<engine::Object> content;

private:
    void OnStart() override;
    void OnFrame() override;
    void AllowStats() { canGetStat = true; }

    bool canGetStat = false;
};
