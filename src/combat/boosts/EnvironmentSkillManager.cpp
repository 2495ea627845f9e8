/*
 * Takes boost items from their drop to their pickup. The owner of a dead unit spawns the drops and
 * has them spawned elsewhere under the same ids, and SpawnBoostItem lists each in boostItemStatus,
 * where claims and grants look them up. A granted item leaves that list on each client, and the
 * winner's owner passes it on to HandleOnPick, which starts a timed boost or adds a held skill.
 * OnStart has to fill skillBoostList before anything spawns, since an item takes its pickup time
 * from its skill.
 */
#include "combat/boosts/EnvironmentSkillManager.h"

#include <array>

#include "battle/BattleEventManager.h"
#include "battle/hud/BoostItemUIManager.h"
#include "battle/hud/SkillManagerUI.h"
#include "battle/map/MapController.h"
#include "combat/aiming/SkillManager.h"
#include "combat/boosts/BoostItemPool.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/GamePlayUtility.h"
#include "core/Log.h"
#include "core/MathUtility.h"
#include "core/ParseDataKeyConstants.h"
#include "core/Search.h"
#include "engine/navigation/NavMesh.h"
#include "engine/rooms/client/RoomClient.h"
#include "units/DynamicUnit.h"
#include "units/UnitNetwork.h"

using engine::EventReceivers;
using engine::GetRoomClient;
using engine::RoomEvent;
using engine::Vec3;
using namespace BoostItemConstants;

namespace {

// In the order of BoostItemType.
constexpr std::array itemTemplates{RestoreHPBoostItem, ArmorPackBoostItem, TrapBoostItem,
                                   BarrierBoostItem,   DamageBoostItem,    AttackAndMoveSpeedBoostItem,
                                   CritDamageBoostItem};

// Added to the start of an item and to the end of its jump, so both lie equally far above the
// ground.
constexpr Vec3 restingHeight{0, 0.55f, 0};
constexpr float dropSpread = 1.5f;
constexpr float dropJumpPower = 1.5f;
constexpr float dropSeconds = 0.69f;

// A drop's id is made from the dead unit's view id. The map's own items count down from -1.
constexpr int idsPerView = 10;
// View 12 gives its random drops 120 and 121 and its potion 219. Potion ids end in 9 and the
// others in 0 or 1, so they cannot meet while randomDrops stays below 10.
constexpr int potionIdOffset = 99;
constexpr int randomDrops = 2;

// Never inside or behind a wall, where nobody could stand on it.
Vec3 GetRandomTweenPos(const IUnit& victim) {
    const Vec3 wish = GamePlayUtility::RandomAroundPosition(victim.Position(), dropSpread);
    return engine::RaycastGround(victim.Position(), wish) + restingHeight;
}

// Pairs a stat with the effect that raises it, so that one boost can raise several stats.
struct BoostedStat {
    const char* effect;
    StatType stat;
};

// Does nothing for a null unit, for one that is not a DynamicUnit, or for a dead one. The
// on-screen timer is for the local hero alone, and the boost works without it.
void StartTimedBoost(const ISkillBoost& skill, std::string_view shareKey, std::initializer_list<BoostedStat> stats,
                     IUnit* unit) {
    auto* receiver = dynamic_cast<DynamicUnit*>(unit);
    if (!receiver || receiver->isDead) return;
    const float duration = skill.Value(ParseDataKeyConstants::DURATION);
    for (const BoostedStat& boosted : stats) {
        // The share is taken of the base stat, so boosts do not compound: 0.2 of a base of 100
        // adds 20, even while another boost runs.
        const float amount = skill.Value(shareKey) * receiver->GetBaseStat(boosted.stat);
        StatBuffs::RaiseFor(boosted.effect, *receiver, amount, duration, SourceEffectType::BoostSkill);
    }
    if (skill.triggerSound) receiver->PlaySound({skill.triggerSound});
    BoostItemUIManager* timers = BoostItemUIManager::Instance();
    if (timers && receiver->IsLocalHero()) timers->ActiveBoostItem(skill.GetBoostItemType(), duration);
}

void Reject(const RoomEvent& event) { Log::Warning("[BoostItem] Dropped a bad event with code ", int{event.code}); }

}  // namespace

// Replaces the whole list, so calling it again leaves no duplicates.
void EnvironmentSkillManager::SetReference() {
    const std::vector<ISkillBoost*> found = object.GetAllInChildren<ISkillBoost>();
    skillBoostList.assign(found.begin(), found.end());
}

// Starts with an empty list, so items from an earlier spell of being enabled can no longer be
// claimed or granted here.
void EnvironmentSkillManager::OnEnable() {
    boostItemStatus.clear();
    GetRoomClient().onEvent.Add(this, &EnvironmentSkillManager::OnEvent);
    BattleEventManager::Instance().OnUnitDead.Add(this, &EnvironmentSkillManager::OnUnitDeadHandle);
}

void EnvironmentSkillManager::OnDisable() {
    GetRoomClient().onEvent.RemoveAll(this);
    BattleEventManager::Instance().OnUnitDead.RemoveAll(this);
}

// The list has to be filled first, because both the rows and the toolkit items depend on it. A
// skill without a row is left as it was.
void EnvironmentSkillManager::OnStart() {
    SetReference();
    for (ISkillBoost* skill : skillBoostList) {
        if (const SkillItemData* row = BoostSkillData::Get().skillData.GetSkillData(skill->id)) skill->SetData(*row, 0);
    }
    StartRoutine(IEPlaceToolkitItems());
}

// Waits a frame at a time until the map exists. Each client then counts the places off in the same
// way, -1 for the first and -2 for the second, so the ids agree without a message as long as the
// order of shieldPos does.
engine::Routine EnvironmentSkillManager::IEPlaceToolkitItems() {
    while (!MapController::Instance()) co_await engine::NextFrame();
    int id = 0;
    for (const engine::Transform* place : MapController::Instance()->shieldPos) {
        SpawnBoostItem(ToolkitArmorPackBoostItem, place->Position(), --id);
    }
}

ISkillBoost* EnvironmentSkillManager::FindBoostSkill(int id) const {
    const auto* found = FindBy(skillBoostList, &ISkill::id, id);
    return found ? found->Get() : nullptr;
}

// The kind must have a skill in skillBoostList, as the result is used without a check.
// FindBoostSkill is the one to call where null is a possible answer.
ISkillBoost& EnvironmentSkillManager::SkillOf(BoostItemType itemType) const {
    const engine::Ref<ISkillBoost> skill = FindBoostSkill(BoostSkillData::SkillId(itemType));
    return *skill;
}

TriggerBoostItemBullet* EnvironmentSkillManager::FindItem(int id) const {
    const auto* found = FindBy(boostItemStatus, &TriggerBoostItemBullet::id, id);
    return found ? found->Get() : nullptr;
}

// Only the owner of the dead unit goes on, so that a death leaves one set of drops and not one for
// each client.
void EnvironmentSkillManager::OnUnitDeadHandle(const Hit& hit) {
    auto* victim = dynamic_cast<DynamicUnit*>(hit.victim);
    if (!victim || !victim->IsMine()) return;
    const int firstId = victim->ViewID() * idsPerView;
    Drop(*victim, BoostItemType::RestoreHealth, firstId + potionIdOffset);
    for (int index = 0; index < randomDrops; ++index) {
        // Starting at Shield leaves out the potion, which has been dropped already. The draws are
        // separate, so both may give the same kind.
        const int kind =
            MathUtility::Random(static_cast<int>(BoostItemType::Shield), static_cast<int>(itemTemplates.size()));
        Drop(*victim, static_cast<BoostItemType>(kind), firstId + index);
    }
}

// The resting place is random, so it is drawn once and sent along. If each client drew its own,
// the same item would lie in different spots.
void EnvironmentSkillManager::Drop(DynamicUnit& victim, BoostItemType itemType, int id) {
    const Vec3 endPosTween = GetRandomTweenPos(victim);
    SpawnItem(itemType, victim.Position(), endPosTween, id);
    victim.unitNetwork->SyncSpawnBoostItemBullet(itemType, victim.Position(), endPosTween, id);
}

TriggerBoostItemBullet* EnvironmentSkillManager::SpawnItem(BoostItemType itemType, Vec3 position, Vec3 endPosTween,
                                                           int id) {
    // The cast to an unsigned type lets one comparison refuse both ends: -1 turns into a huge
    // number and fails like any kind past the last template.
    const auto kind = static_cast<std::size_t>(itemType);
    TriggerBoostItemBullet* item =
        kind < itemTemplates.size() ? SpawnBoostItem(itemTemplates[kind], position, id) : nullptr;
    if (!item) return nullptr;
    engine::TweenJump(item->transform, endPosTween, dropJumpPower, 1, dropSeconds).SetEase(engine::Ease::OutCubic);
    if (itemType == BoostItemType::RestoreHealth) EffectPool::Flash(dropEffect, item->Position());
    return item;
}

// Start and end are the same point, so any movement is left to the caller, such as the jump in
// SpawnItem. An item that fails to launch is not listed.
TriggerBoostItemBullet* EnvironmentSkillManager::SpawnBoostItem(const std::string& name, Vec3 position, int id) {
    const Vec3 start = position + restingHeight;
    auto* item = BoostItemPool::Launch<TriggerBoostItemBullet>(
        name,
        {.startPosition = start, .endPosition = start, .onEnter = {this, &EnvironmentSkillManager::HandleOnPick}});
    if (!item) return nullptr;
    item->id = id;
    // The kind is read from the item and not from the name, so the toolkit's pack, which has no
    // place in itemTemplates, gets its time too.
    item->coolDownTime = SkillOf(item->boostItemType).coolDownTime;
    boostItemStatus.emplace_back(item);
    return item;
}

// Changes nothing here: the item stays where it is until a grant arrives.
void EnvironmentSkillManager::SendTriggerBoostItemEvent(int viewID, const TriggerBoostItemBullet& item) {
    GetRoomClient().RaiseEvent(claimEvent, engine::Pack(viewID, item.id), EventReceivers::Master);
}

void EnvironmentSkillManager::SendConfirmBoostItemEvent(int viewID, int boostItemId) {
    GetRoomClient().RaiseEvent(grantEvent, engine::Pack(viewID, boostItemId), EventReceivers::All);
}

// Claims matter only to the master, and a grant counts only when the master sent it. Other codes
// pass through untouched.
void EnvironmentSkillManager::OnEvent(const RoomEvent& event) {
    const engine::RoomClient& room = GetRoomClient();
    if (event.code == claimEvent && room.IsMasterClient()) ReceiveClaim(event);
    if (event.code == grantEvent && room.IsFromMaster(event)) ReceiveGrant(event);
}

void EnvironmentSkillManager::ReceiveClaim(const RoomEvent& event) {
    const auto claim = engine::Unpack<int, int>(event.content);
    if (!claim) return Reject(event);
    const auto [viewId, itemId] = *claim;
    // A client may claim only for a unit that it controls.
    if (GetRoomClient().CurrentRoom().ControllerOf(viewId) != event.sender) return Reject(event);
    // The item is only looked up, not removed, so two quick claims may both be granted. The later
    // grant then finds no item in ReceiveGrant and has no effect.
    if (PickBoostItem(itemId)) SendConfirmBoostItemEvent(viewId, itemId);
}

void EnvironmentSkillManager::ReceiveGrant(const RoomEvent& event) {
    const auto grant = engine::Unpack<int, int>(event.content);
    if (!grant) return Reject(event);
    const auto [viewId, itemId] = *grant;
    DynamicUnit* unit = UnitNetwork::GetUnitByViewId(viewId);
    TriggerBoostItemBullet* item = FindItem(itemId);
    // Not logged as a bad event, since a second grant for the same item is to be expected.
    if (!unit || !item) return;

    // Taken off the list before the pickup runs, so that a repeated grant cannot find it. Only the
    // winner's owner gives out the contents, while the other clients just show the flash and
    // remove the item.
    std::erase(boostItemStatus, engine::Ref<TriggerBoostItemBullet>(item));
    if (unit->IsMine()) item->PickItemFinish(*unit);
    EffectPool::Flash(pickUpEffect, item->Position());
    item->Dispose();
}

// Set as onEnter when the item is spawned. The default covers the kinds that are held: potion,
// shield, trap and barrier. Its unit must be a DynamicUnit, as ReceiveGrant ensures, because a
// failed cast of a reference throws.
void EnvironmentSkillManager::HandleOnPick(IBullet& boostItem, IUnit* unit) {
    switch (const BoostItemType itemType = dynamic_cast<TriggerBoostItemBullet&>(boostItem).boostItemType) {
        case BoostItemType::Damage: return IncreaseDamage(&boostItem, unit);
        case BoostItemType::Speed: return IncreaseMoveAndAttackSpeed(&boostItem, unit);
        case BoostItemType::CritRate: return IncreaseCritRate(&boostItem, unit);
        default: return AddSkill(dynamic_cast<DynamicUnit&>(*unit), SkillOf(itemType));
    }
}

// Every pickup adds another entry for the same shared skill, so two potions make two entries. The
// event is raised for any living unit, but the buttons follow the local hero alone.
void EnvironmentSkillManager::AddSkill(DynamicUnit& unit, ISkillBoost& boostSkill) {
    if (unit.isDead) return;
    boostSkill.unit = unit;
    unit.unitSkill->currentSkillsBoost.emplace_back(boostSkill);
    unit.OnAddBoostSkill.Raise(unit, boostSkill);
    if (!unit.IsLocalHero()) return;
    if (SkillManager* input = SkillManager::Instance()) input->SetButtonItemID(boostSkill);
    if (SkillManagerUI* buttons = SkillManagerUI::Instance()) buttons->UpdateUITextRestoreHP();
}

void EnvironmentSkillManager::IncreaseDamage(IBullet*, IUnit* unit) {
    StartTimedBoost(SkillOf(BoostItemType::Damage), ParseDataKeyConstants::DAMAGE_PERCENT,
                    {{EffectIdConstants::Damage, StatType::Damage}}, unit);
}

// One share serves both stats: 0.2 adds 0.3 to a base attack speed of 1.5 and 1 to a base move
// speed of 5.
void EnvironmentSkillManager::IncreaseMoveAndAttackSpeed(IBullet*, IUnit* unit) {
    StartTimedBoost(
        SkillOf(BoostItemType::Speed), ParseDataKeyConstants::MOVE_SPEED_PERCENT,
        {{EffectIdConstants::AttackSpeed, StatType::AttackSpeed}, {EffectIdConstants::SpeedUp, StatType::MoveSpeed}},
        unit);
}

// The share is of the base rate and not added to it as it stands: 0.5 on a base of 0.1 adds 0.05.
void EnvironmentSkillManager::IncreaseCritRate(IBullet*, IUnit* unit) {
    StartTimedBoost(SkillOf(BoostItemType::CritRate), ParseDataKeyConstants::CRIT_RATE_PERCENT,
                    {{EffectIdConstants::CritRate, StatType::CritRate}}, unit);
}
