/*
 * Turns kills and other exp gains into levels, and levels into skills. A gain arrives through
 * OnGetExp and is counted in OnGetExpHandle; on a level-up, LevelUp chooses the grant and raises
 * OnlevelUp, whose handler unlocks the skill and shows the effect. The unlock goes ahead only on
 * the owner's client and is then sent out through unitNetwork. Init copies the pool of passives
 * from the skill manager, so that list must be filled first.
 */
#include "combat/growth/UnitLevel.h"

#include "battle/hud/LevelUI.h"
#include "battle/hud/SkillManagerUI.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/EventDispatcher.h"
#include "core/Log.h"
#include "engine/runtime/Random.h"
#include "screens/widgets/UIEffectLevelUp.h"
#include "units/DynamicUnit.h"
#include "units/UIHealthBar.h"
#include "units/UnitManager.h"
#include "units/UnitNetwork.h"

namespace {

constexpr int testExp = 20;

bool IsOnHit(const ISkillPassive* passive) {
    return passive->passiveSkillType == ISkillPassive::PassiveSkillType::BUFF_EFFECT;
}

}  // namespace

void UnitLevel::SetReference() {
    unit = object.GetInChildren<DynamicUnit>();
    if (!unit) unit = object.GetInParents<DynamicUnit>();
}

void UnitLevel::Init() {
    currentLevel = 1;
    currentExp = 0;
    // A copy, so that the erasures in GetRandomPassiveSkill leave the skill manager's own list
    // whole.
    listPassiveSkill = unit->unitSkill->skillsPassive;
    OnGetExp.Add(this, &UnitLevel::OnGetExpHandle);
    OnlevelUp.Add(this, &UnitLevel::OnlevelUpHandle);
    unit->OnKill.Add(this, &UnitLevel::OnKillHandle);
}

void UnitLevel::OnDisable() {
    OnGetExp.RemoveAll(this);
    OnlevelUp.RemoveAll(this);
}

void UnitLevel::OnKillHandle() { unit->AddExp(expOnAKill); }

// One gain gives one level at most: what is left over counts at the next.
void UnitLevel::OnGetExpHandle(int exp) {
    if (currentLevel >= levelMax || unit->isDead) return;
    currentExp += exp;
    // With levelExp[1] = 100 and 80 exp at level 1, a gain of 250 makes 330: the unit reaches
    // level 2 and keeps 230. Even if level 2 costs 150, the next step waits for another gain.
    const int needed = levelExp.at(currentLevel);
    const bool levelUp = currentExp >= needed;
    if (levelUp) {
        ++currentLevel;
        currentExp -= needed;
        LevelUp();
    }
    if (!unit->IsLocalHero()) return;
    UpdateExpUI(levelUp);
    EventDispatcherExtension::PostEvent(this, EventID::UpgradeTierBattle, currentLevel);
}

void UnitLevel::UpdateExpUI(bool levelUp) const {
    LevelUI* bar = LevelUI::Instance();
    if (!bar) return;
    const bool isAtTop = currentLevel >= levelMax;
    // The leftover can exceed the new level's cost (230 of 150 is 1.53), hence the clamp below. At
    // the top level the cost is not looked up, so levelExp needs no entry for levelMax.
    const float share = isAtTop ? 1 : static_cast<float>(currentExp) / static_cast<float>(levelExp.at(currentLevel));
    bar->GetExp(engine::Clamp01(share), std::to_string(currentLevel), levelUp && !isAtTop);
}

// A level beyond the plan repeats the last grant.
void UnitLevel::LevelUp() {
    // Must be set before the event is raised, because UnlockSkill reads it from there. Reaching
    // level 2 reads entry 1.
    if (currentLevel <= std::ssize(levelSkillUnlock)) levelSkillType = levelSkillUnlock[currentLevel - 1];
    OnlevelUp.Raise();
}

void UnitLevel::OnlevelUpHandle() {
    UnlockSkill();
    unit->uiHealthBar->uiEffectLevelUp->ShowLevelUpPartical(*unit);
}

void UnitLevel::UnlockSkill() {
    // Clients that don't own the unit stop here and learn of the unlock from the owner's sync
    // calls; otherwise each would draw its own random passive.
    if (!UnitManager::Instance() || !unit->IsMine() || unit->playerType == PlayerType::Bot) return;
    if (levelSkillType == LevelUpSkillType::ACTIVE) UnlockActiveSkill();
    if (levelSkillType == LevelUpSkillType::PASSIVE) UnlockPassiveSkill();
}

void UnitLevel::UnlockActiveSkill() {
    const auto& skills = unit->unitSkill->skillsActive;
    // The first locked skill in list order, so the order of the skills in the object tree decides
    // which is earned first.
    const auto locked = std::ranges::find(skills, false, &ISkill::isUnlocked);
    if (locked == skills.end()) return;
    const ISkillActive& skill = **locked;
    unit->UnlockAndInitSkill(skill.id);
    unit->unitNetwork->SyncUnlockSkillAI(skill.id);

    // In water the buttons stay locked; leaving it brings this one along with the others.
    SkillManagerUI* buttons = SkillManagerUI::Instance();
    if (buttons && unit->IsLocalHero() && !buttons->AreAllLocked()) buttons->UnlockEarnedSkills();
}

void UnitLevel::UnlockPassiveSkill() {
    ISkill* passive = GetRandomPassiveSkill();
    if (!passive) return;
    unit->UnlockAndInitSkill(passive->id);
    unit->unitNetwork->SyncUnlockAndInitSkill(passive->id);
    OnUnlockPassiveSkill.Raise(*passive);
}

ISkill* UnitLevel::GetRandomPassiveSkill() {
    std::erase_if(listPassiveSkill, [](const ISkill* passive) { return passive->IsMaxLevel(); });
    if (listPassiveSkill.empty()) return nullptr;
    ISkillPassive* picked = engine::Rng().Pick(listPassiveSkill);
    // Drawing B from the on-hit passives A, B and C and the stat passive S leaves S and B. B goes
    // back in so that later draws can raise its level.
    if (IsOnHit(picked)) {
        std::erase_if(listPassiveSkill, IsOnHit);
        listPassiveSkill.emplace_back(picked);
    }
    Log::Info(picked->name, "-----", picked->level, "-----", picked->id);
    return picked;
}

void UnitLevel::InvokeGetExpTest() { unit->unitNetwork->SyncAddExp(testExp); }

void UnitLevel::LogStateSkill() const {
    for (const ISkill* skill : unit->unitSkill->skillsActive)
        Log::Info(skill->name, " - ", skill->id, " - ", skill->isReady);
}
