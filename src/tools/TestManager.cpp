/*
 * Wires the buttons of a battle panel to actions on the units, and keeps a read-out of the local
 * hero's stats. IEStart waits for the local hero, stores it in player and only then binds the
 * buttons, so that no bound click comes before player is set. The handlers for status effects,
 * hits, damage and shields go through ForEachUnit, which takes the bots first and the hero last.
 * While autoAddGo is active, OnFrame calls one of seven of these handlers at random whenever its
 * countdown runs out.
 */
#include "tools/TestManager.h"

#include "battle/BattleManager.h"
#include "battle/network/NetworkManager.h"
#include "combat/aiming/SkillManager.h"
#include "combat/effects/EffectPool.h"
#include "combat/growth/UnitLevel.h"
#include "core/GameSetup.h"
#include "core/InvokeUtility.h"
#include "core/MathUtility.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Text.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "units/ai/AIBattleRoyale.h"

namespace {

constexpr float knockoutSeconds = 1;
constexpr float bindSeconds = 2;
constexpr float healthShare = 0.25f;  // that the damage and shield buttons take and give
constexpr float addedHealth = 10000;
constexpr float addHealthRange = 20;  // around the origin
constexpr float longestAutoPause = 10;
constexpr float speedStep = 2;
constexpr float highestSpeed = 5;

void Toggle(engine::Object& object) { object.SetActive(!object.IsActive()); }

}  // namespace

// The hero may not be there yet when the panel starts, so this looks again once a frame.
engine::Routine TestManager::IEStart() {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    player = UnitManager::LocalHero();
    BindButtons();
    // Without a GameSetup the button keeps the state that it already has.
    if (const GameSetup* setup = GameSetup::Instance()) buttonTest->object.SetActive(setup->isTest);
}

void TestManager::BindButtons() {
    // All of these handlers share one signature, so a new button needs only a new pair here.
    const std::pair<engine::Button*, void (TestManager::*)()> handlers[] = {
        {btnStun, &TestManager::HandleClickStun},      {btnKnockout, &TestManager::HandleOnClickKnockout},
        {btnBurn, &TestManager::HandleOnClickBurn},    {btnSilent, &TestManager::HandleOnClickSilent},
        {btnSlow, &TestManager::HandleOnClickSlow},    {btnBind, &TestManager::HandleClickBind},
        {btnGetHit, &TestManager::HandleClickGetHit},  {btnDamage, &TestManager::HandleDealDamage},
        {btnShield, &TestManager::HandleShield},       {btnAutoAdd, &TestManager::HandleAutoAddAffect},
        {btnExp, &TestManager::HandleClickExp},        {btnHideHealth, &TestManager::HandleHideBloodEffect},
        {btnAddHealth, &TestManager::HandleAddHealth}, {btnSpeed, &TestManager::HandleSpeed},
        {btnAutoAtk, &TestManager::HandleAutoAttack},
    };
    for (const auto& [button, handler] : handlers) button->onClick.Add(this, handler);

    // The index itself is passed on as the hero's type. It is captured by value, since the loop is
    // long over when a click comes.
    for (int type = 0; type < std::ssize(heroButtons); ++type) {
        heroButtons[type]->onClick.Add(this, [type] {
            // First, or a master would take the whole room along into the new scene.
            NetworkManager::Instance()->Disconnect();
            SkillManager::Instance()->OnClickTestHero(type);
        });
    }
    // The BattleManager is looked up now, at binding, while the stats canvas below is looked up at
    // each click.
    buttonVictory->onClick.Add(BattleManager::Instance(), &BattleManager::TestOnVictory);
    buttonDefeat->onClick.Add(BattleManager::Instance(), &BattleManager::TestOnDefeat);
    btnShowStats->onClick.Add(this, [] { Toggle(*TestStatCanvas::Instance()->content); });
    buttonTest->onClick.Add(this, [this] { Toggle(*groub); });
}

void TestManager::OnFrame() {
    if (!player || !autoAddGo->IsActive()) return;
    // The countdown stands still while autoAddGo is inactive and goes on from there. It begins at
    // 0, so the first active frame sets off an effect at once.
    timeCurrent -= engine::DeltaTime();
    if (timeCurrent > 0) return;
    timeCurrent = MathUtility::Random(0.0f, longestAutoPause);
    constexpr std::array effects{&TestManager::HandleClickStun,   &TestManager::HandleOnClickKnockout,
                                 &TestManager::HandleOnClickBurn, &TestManager::HandleOnClickSilent,
                                 &TestManager::HandleOnClickSlow, &TestManager::HandleClickGetHit,
                                 &TestManager::HandleClickBind};
    (this->*engine::Rng().Pick(effects))();
}

// The time scale belongs to the global clock, so a raised speed would otherwise outlast the panel.
void TestManager::OnDisable() { engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale; }

void TestManager::ForEachUnit(const std::function<void(DynamicUnit&)>& act) const {
    // A copy, since a bot that dies of it leaves the list.
    std::vector<engine::Ref<DynamicUnit>> units = UnitManager::Instance()->aiUnits;
    units.push_back(player);
    // Each unit is checked just before its turn and not when the list is copied, because the
    // action on an earlier unit may have changed a later one.
    for (DynamicUnit* unit : units) {
        if (unit && unit->IsValidAttack()) act(*unit);
    }
}

// Only for effects that a duration describes in full. Burn and slow need an amount for each unit,
// so they build their own data.
void TestManager::PutOnAll(const char* effect, float duration) const {
    ForEachUnit([&](DynamicUnit& unit) { EffectPool::Play(effect, EffectData(nullptr, &unit, duration)); });
}

void TestManager::HandleClickStun() { PutOnAll(EffectIdConstants::Stun, stunTime); }

void TestManager::HandleOnClickKnockout() { PutOnAll(EffectIdConstants::Knockout, knockoutSeconds); }

void TestManager::HandleOnClickSilent() { PutOnAll(EffectIdConstants::Silent, silentTime); }

void TestManager::HandleClickBind() { PutOnAll(EffectIdConstants::Binding, bindSeconds); }

void TestManager::HandleOnClickBurn() {
    ForEachUnit([this](DynamicUnit& unit) {
        // With burnPercent at 1, a unit with a base damage of 200 burns for 200, spread over
        // burnTime.
        EffectPool::Play(EffectIdConstants::Burn,
                         BurnEffectData(nullptr, unit, burnTime, burnPercent * unit.BaseDamage()));
    });
}

void TestManager::HandleOnClickSlow() {
    ForEachUnit([this](DynamicUnit& unit) {
        // The amount is absolute and differs between units: a speed of 4 and a slowPercent of 0.5
        // give a decrease of 2.
        const StatChange slower{.statValue = slowPercent * unit.MoveSpeed(), .isIncrease = false};
        EffectPool::Play(EffectIdConstants::Slow, StatEffectData(nullptr, unit, slowTime, slower));
    });
}

void TestManager::HandleClickGetHit() {
    ForEachUnit([](DynamicUnit& unit) {
        unit.canDoHit = true;
        // Each unit is its own attacker, so the hit needs no second unit.
        unit.DoGetHit({.attackType = AttackType::Melee, .attacker = &unit, .victim = &unit});
        unit.StopMoveNormal();
    });
}

void TestManager::HandleDealDamage() {
    // One amount for all, from the hero's maximum and not the unit's own: a hero with 4000 deals
    // 1000 to each bot, however little health it has.
    const float damage = healthShare * player->MaxHealth();
    ForEachUnit([damage](DynamicUnit& unit) { unit.SyncTakeDamage(damage, AttackType::Melee, nullptr); });
}

void TestManager::HandleShield() {
    // Here the share is of each unit's own maximum, and it adds to the shield already there: with
    // 2000 health, two clicks on an empty shield ask for 500 and then 1000.
    ForEachUnit([](DynamicUnit& unit) { unit.SetShield(unit.Shield() + healthShare * unit.MaxHealth()); });
}

void TestManager::HandleAutoAddAffect() { Toggle(*autoAddGo); }

void TestManager::HandleClickExp() { player->unitLevel->InvokeGetExpTest(); }

void TestManager::HandleHideBloodEffect() {
    // This only sets the flag, so a second click does not bring the effect back.
    for (DynamicUnit* hero : UnitManager::Instance()->playerUnits) {
        if (hero) hero->isHideBloodEffect = true;
    }
}

void TestManager::HandleAddHealth() {
    for (DynamicUnit* unit : UnitManager::FindUnitsQuick<DynamicUnit>({}, addHealthRange)) {
        if (unit->isDead) continue;
        // The maximum goes up first, so that the heal is by the new one: 5000 becomes 15000, and a
        // heal of 15000 covers whatever was missing.
        unit->SetMaxHealth(unit->MaxHealth() + addedHealth);
        unit->Heal(unit->MaxHealth());
    }
}

void TestManager::HandleSpeed() {
    float& scale = engine::GetClock().timeScale;
    // Goes up in steps and wraps round: 1 leads to 3, then 5, and as 7 would be too high, the next
    // click returns to the default.
    scale = scale + speedStep > highestSpeed ? ConfigConstants::DefaultTimeScale : scale + speedStep;
}

void TestManager::HandleAutoAttack() {
    SettingRoammingData& settings = BaseRoamingData::Instance().GetSettingRoammingData();
    settings.canAuto = !settings.canAuto;
    auto& brain = player->object.Require<AIBattleRoyale>();
    // The component is enabled in both cases; only SetAuto tells it whether to play by itself.
    brain.SetEnabled(true);
    brain.SetAuto(settings.canAuto);
    settings.SaveData();
}

// Builds on the present value, so repeated calls multiply: 100, 300, 900.
void TestManager::HandleOnBuffDamage() { player->SetDamage(player->Damage() * 3); }

void TestStatCanvas::OnStart() {
    content->SetActive(false);
    InvokeUtility::Invoke(this, &TestStatCanvas::AllowStats, 1);
}

void TestStatCanvas::OnFrame() {
    const DynamicUnit* hero = UnitManager::LocalHero();
    if (!canGetStat || !hero) return;
    // The labels are refreshed on every frame once AllowStats has run, whether or not the content
    // is showing.
    for (const auto& [stat, label] : stats) label->text = engine::FloatText(hero->GetStat(stat));
    maxHp->text = engine::FloatText(hero->MaxHealth());
}
