/*
 * Starts, queues and ends the unit's skills and boost items, and answers questions about which
 * ones it holds. A cast goes from DoSkill to RPCDoSkill, which checks CanCast and then branches:
 * PlaySkill puts the unit into the Skill state, while PlayBoostItem uses up an item without
 * touching that state. DoSkill passes the cast to the network only after it has succeeded here.
 * EndCast closes a cast and lets the unit resume. Skills that must wait sit in delaySkills until
 * CastDelayedSkill turns the unit and sends them down the same path.
 */
#include "combat/growth/UnitLevel.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/GamePlayUtility.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "units/DynamicUnit.h"
#include "units/UIHealthBar.h"
#include "units/UnitNetwork.h"

using engine::Vec3;

namespace {

constexpr float maxShieldShare = 0.2f;  // of the maximum health

template <class T, class Accept>
T* FirstOf(const std::vector<engine::Ref<T>>& skills, Accept accept) {
    // List order decides between several matches. Entries are dereferenced unchecked, so the list
    // must hold no null.
    const auto found = std::ranges::find_if(skills, [&](const T* skill) { return accept(*skill); });
    return found != skills.end() ? found->Get() : nullptr;
}

}  // namespace

bool DynamicUnit::CanSkill() const {
    return CanSkillOnWater() && !IsStatus(StatusType::OnWater) && !IsIn(StateType::Attack) && !IsIn(StateType::Skill);
}

bool DynamicUnit::CanSkillOnWater() const { return !IsHelpless() && !IsStatus(StatusType::Silent); }

bool DynamicUnit::CanCast(const ISkillActive& skill) const {
    const bool drinksInWater =
        IsStatus(StatusType::OnWater) && skill.IsHealthPotion() && unitSkill->CanPlayHealthSkill();
    // In water CanSkill is always false, so a potion goes by the looser check there. That check
    // also ignores the Attack and Skill states, so the potion can be drunk in the middle of
    // either.
    return (drinksInWater ? CanSkillOnWater() : CanSkill()) && skill.CanSkill();
}

bool DynamicUnit::DoSkill(ISkillActive* skill, Vec3 point, bool canSetPosition) {
    // A null skill is turned away inside this call, which makes the dereference below valid.
    if (!RPCDoSkill(skill, point, canSetPosition)) return false;
    unitNetwork->SyncDoSkill(*skill, point, canSetPosition);
    return true;
}

bool DynamicUnit::RPCDoSkill(ISkillActive* skill, Vec3 point, bool canSetPosition) {
    if (!skill || !CanCast(*skill)) return false;
    auto* boost = dynamic_cast<ISkillBoost*>(skill);
    // A boost item is used on the move; any other skill stops the unit first.
    if (!boost) StopMoveAll();
    if (canSetPosition) SetLookDirection(point - Position());
    if (boost) return PlayBoostItem(*boost, point);
    PlaySkill(*skill, point);
    return true;
}

void DynamicUnit::PlaySkill(ISkillActive& skill, Vec3 point) {
    // The cast is recorded before the skill runs, because EndCast ignores a skill that is not the
    // current one.
    currentSkill = skill;
    SetStateType(StateType::Skill);
    attackType = AttackType::Skill;
    skill.PlaySkill(point);
    OnSkill.Raise(*this, skill, point);
}

bool DynamicUnit::PlayBoostItem(ISkillBoost& skill, Vec3 point) {
    // Refusing here keeps the item: a potion at full health or a shield at its limit is neither
    // played nor taken off the list.
    if (skill.IsHealthPotion() && Health() >= MaxHealth()) return false;
    if (skill.GetBoostItemType() == BoostItemType::Shield && Shield() >= MaxShield()) return false;

    skill.unit = this;
    skill.PlaySkill(point);
    auto& held = unitSkill->currentSkillsBoost;
    // Looked up only after PlaySkill, so that the iterator is fresh even if playing the item
    // changed the list. An item that is not on the list is still played.
    if (const auto used = std::ranges::find(held, engine::Ref<ISkillBoost>(skill)); used != held.end())
        held.erase(used);
    OnBoostSkill.Raise(*this, skill, point);
    return true;
}

void DynamicUnit::EndCast(const ISkillActive& skill) {
    const bool isBoost = skill.GetBoostItemType() != BoostItemType::None;
    // An active skill that ends after another has taken its place must not clear the newer cast.
    if (!isBoost && currentSkill.Get() != &skill) return;
    currentSkill = nullptr;
    // A unit that has left the Skill state meanwhile, for example by dying, is not pulled out of
    // its new state.
    if (stateType == StateType::Skill) ResumeAfterAction();
}

void DynamicUnit::AddDelaySkill(ISkillActive& skill, Vec3 point, float timeExpire) {
    delaySkills.push_back({skill, point, timeExpire});
    // Sorted from the latest expiry to the earliest, so that pop_back takes the most urgent: with
    // expiries 12, 5 and 9 the order is 12, 9, 5, and 5 goes first.
    std::ranges::stable_sort(delaySkills, std::greater(), &DelaySkillData::timeExpire);
}

void DynamicUnit::CastDelayedSkill() {
    while (!delaySkills.empty()) {
        const DelaySkillData next = delaySkills.back();
        delaySkills.pop_back();
        // An entry that fails is dropped, not put back. If the unit itself cannot cast, the loop
        // therefore empties the whole queue.
        if (!CanSkill() || !next.skillActive->isReady || next.timeExpire <= engine::GameTime()) continue;
        DoLookDirection(next.position - Position());
        // The cast waits for the turn to finish, and DoSkill checks everything again since the
        // state may have changed by then. It gets false because the unit already faces the point.
        // One cast is arranged per call.
        ListenLookComplete([this, next](Vec3, bool) { DoSkill(next.skillActive, next.position, false); }, true);
        return;
    }
}

void DynamicUnit::UnlockAndInitSkill(int skillId) {
    ISkill* skill = FindSkill(skillId);
    if (!skill || !skill->skillItemData) return;
    const bool isPassive = dynamic_cast<ISkillPassive*>(skill) != nullptr;
    if (isPassive) uiHealthBar->ShowEffectTextPassive(*skill);
    // A passive goes up a level each time, so level 2 is set up as 3; an active skill keeps its
    // level. The data must be in place before Init.
    skill->SetData(*skill->skillItemData, isPassive ? skill->level + 1 : skill->level);
    skill->UnlockSkill();
    skill->Init();
}

void DynamicUnit::UnlockActiveSkillAI(int skillId) {
    ISkill* skill = FindSkill(skillId);
    if (!skill) return;
    // Unlike UnlockAndInitSkill, this sets no data and no level; the skill starts with what it
    // already has.
    skill->UnlockSkill();
    skill->Init();
}

void DynamicUnit::AddExp(int exp) { unitLevel->OnGetExp.Raise(exp); }

ISkill* DynamicUnit::FindSkill(int id) const { return unitSkill->FindSkill(id); }

ISkillActive* DynamicUnit::GetSkillActive(int index) const {
    const auto& skills = unitSkill->skillsActive;
    // An index of -1, as GetSkillActiveIndex gives for an unknown skill, ends here as null.
    return index >= 0 && index < std::ssize(skills) ? skills[index].Get() : nullptr;
}

// Take care with the argument type: GetSkillActive(3) picks by index, GetSkillActive(3.0f) by
// range.
ISkillActive* DynamicUnit::GetSkillActive(float minRange) const {
    return FirstOf(unitSkill->skillsActive, [=](const ISkillActive& skill) { return skill.Range() >= minRange; });
}

ISkillActive* DynamicUnit::GetSkillActiveReady(float minRange) const {
    return FirstOf(unitSkill->skillsActive,
                   [=](const ISkillActive& skill) { return skill.CanSkill() && skill.Range() >= minRange; });
}

int DynamicUnit::GetSkillActiveIndex(const ISkillActive& skill) const {
    const auto& skills = unitSkill->skillsActive;
    const auto found = std::ranges::find(skills, &skill, &engine::Ref<ISkillActive>::Get);
    return found != skills.end() ? static_cast<int>(found - skills.begin()) : -1;
}

bool DynamicUnit::IsFinalAbilities(const ISkillActive& skill) const {
    // The last entry counts as the final ability, so the order of skillsActive matters. The test
    // for empty must come first, as back() on an empty vector is undefined.
    return !unitSkill->skillsActive.empty() && unitSkill->skillsActive.back().Get() == &skill;
}

Vec3 DynamicUnit::GetPositionCanSkill(const ISkillActive& skill, const IUnit* other) const {
    return GamePlayUtility::GetPositionCanSkill(skill, *this, other);
}

ISkillBoost* DynamicUnit::GetSkillBoost(BoostItemType type) const {
    return FirstOf(unitSkill->currentSkillsBoost,
                   [type](const ISkillBoost& item) { return item.GetBoostItemType() == type; });
}

ISkillBoost* DynamicUnit::GetRandomBoostItemReady() const {
    if (unitSkill->currentSkillsBoost.empty()) return nullptr;
    ISkillBoost* item = engine::Rng().Pick(unitSkill->currentSkillsBoost);
    // Only the one item picked is tested, so null can come back while another item is ready.
    return item->CanSkill() ? item : nullptr;
}

bool DynamicUnit::GetCanAddBoostSkill(BoostItemType type) const {
    if (type == BoostItemType::RestoreHealth) return unitSkill->CanAddHealthSkill();
    // Types that do not count as loot are always accepted; loot needs both the unit's permission
    // and room on the list.
    return !GamePlayUtility::IsBoostItemLoot(type) || (canTriggerBoostItem && unitSkill->CanAddBoostSkill());
}

// Worked out at each call, so it follows the maximum health: 1000 health allows a shield of 200.
float DynamicUnit::MaxShield() const { return MaxHealth() * maxShieldShare; }
