/*
 * Applies the calls that arrive for a unit to this client's copy of it. OnCreate ties call names
 * to handlers, and a name and its argument types must match what the sending side passes. A
 * handler turns ids and packed bytes into units, skills and vectors, checks them, and only then
 * touches the unit. Calls that work a skill or spawn equipment also need IsShown and are otherwise
 * dropped without a warning. Those for damage, death, experience, health and name reach a
 * switched-off unit as well, so its numbers keep up.
 */
#include <stdexcept>

#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/Log.h"
#include "data/SerializableVector3.h"
#include "units/DynamicUnit.h"
#include "units/UIHealthBar.h"
#include "units/UnitManager.h"
#include "units/UnitNetwork.h"

using engine::Bytes;
using engine::Vec3;

namespace {

// Far beyond anything in a match, and far below where sums stop being finite.
constexpr float largestAmount = 1e7f;
// Per axis, both ways and inclusive: 10'000 passes, -10'001 does not.
constexpr float farthestCoordinate = 1e4f;
constexpr int mostExp = 100'000;

// Negative amounts pass too. Infinity fails, and so does NaN, because a comparison with it is
// false; turned round into !(value > limit), the test would let NaN through.
bool IsAmount(float value) { return std::abs(value) <= largestAmount; }

// An unknown id gives null, which the callers leave to Accept to refuse. The null check also
// guards typeid, which throws when a null pointer is dereferenced in it.
ISkillPassive* FindAndLogTalent(const DynamicUnit& unit, int id) {
    ISkillPassive* talent = unit.unitTalent->FindTalent(id);
    if (talent) engine::LogInfo(engine::TypeName(typeid(*talent)));
    return talent;
}

}  // namespace

void UnitNetwork::OnCreate() {
    using engine::Overload;
    // Adds the condition that the caller is the unit's controller. Whatever is registered without
    // it is open to anyone.
    const auto fromController = [this](const char* name, auto receiver) {
        View().Receive(name, this, receiver, engine::CallFrom::Controller);
    };
    // Open to all, since the client that reports a hit need not be the one that controls the
    // victim.
    View().Receive("RPCTakeDamage", this, &UnitNetwork::RPCTakeDamage);
    fromController("RPCDoDead", &UnitNetwork::RPCDoDead);
    fromController("RPCDoSkill", &UnitNetwork::RPCDoSkill);
    // Two receivers share this name and differ in their arguments. Overload picks one; the bare
    // method name would be ambiguous, and the type of receiver could not be deduced.
    fromController("SpawnAttackObject", Overload<int>(&UnitNetwork::SpawnAttackObject));
    fromController("SpawnAttackObject", Overload<int, const Bytes&>(&UnitNetwork::SpawnAttackObject));
    fromController("RpcSyncBoostSkill", Overload<int, int>(&UnitNetwork::RpcSyncBoostSkill));
    fromController("RpcSyncBoostSkill", Overload<int, const Bytes&, int>(&UnitNetwork::RpcSyncBoostSkill));
    fromController("RPCSpawnBoostItemBullet", &UnitNetwork::RPCSpawnBoostItemBullet);
    fromController("RPCAddExp", &UnitNetwork::RPCAddExp);
    fromController("RPCUnlockAndInitSkill", &UnitNetwork::RPCUnlockAndInitSkill);
    fromController("RPCSyncUnlockSkillAI", &UnitNetwork::RPCSyncUnlockSkillAI);
    fromController("RPCInitTalent", &UnitNetwork::RPCInitTalent);
    fromController("RPCPlayBuffEffectTalent", &UnitNetwork::RPCPlayBuffEffectTalent);
    fromController("RPCPlayBuffEffectPassive", &UnitNetwork::RPCPlayBuffEffectPassive);
    fromController("RPCPlayBuffEffectValue", &UnitNetwork::RPCPlayBuffEffectValue);
    fromController("RPCPSetPlayerName", &UnitNetwork::RPCPSetPlayerName);
    fromController("RPCSpawnEquipmentItem", &UnitNetwork::RPCSpawnEquipmentItem);
    fromController("RPCHeadphoneEquipment", &UnitNetwork::RPCHeadphoneEquipment);
    fromController("RPCHeal", &UnitNetwork::RPCHeal);
}

void UnitNetwork::OnInstantiated(const engine::NetValues& data) {
    // Empty data, or a value that is no PlayerType, leaves the unit's type as it was. The unit is
    // listed either way.
    const auto playerType = data.empty() ? std::nullopt : engine::FromNetValue<PlayerType>(data.front());
    if (Accept(playerType.has_value())) unit->playerType = *playerType;
    if (UnitManager* manager = UnitManager::Instance()) manager->AddUnit(*unit);
}

bool UnitNetwork::IsInWorld(Vec3 vector) {
    // A NaN on any axis compares false, so it is refused without a test of its own.
    return glm::all(glm::lessThanEqual(glm::abs(vector), Vec3{farthestCoordinate}));
}

std::optional<Vec3> UnitNetwork::UnpackVector(const Bytes& bytes) {
    try {
        const SerializableVector3 read = DataUtility::ByteArrayToObject(bytes);
        const Vec3 vector{read.x, read.y, read.z};
        if (IsInWorld(vector)) return vector;
        Log::Warning("[Network] Dropped a call with a vector out of range");
    } catch (const std::invalid_argument&) {
        Log::Warning("[Network] Dropped a call with a malformed vector");
    }
    return std::nullopt;
}

// Hands the verdict back, so that a check and its warning fit into one condition. Callers that
// also ask IsShown put this first, so bad arguments are reported even for a hidden unit.
bool UnitNetwork::Accept(bool isValid) const {
    if (!isValid) Log::Warning("[Network] Dropped a call with bad arguments for unit ", View().ViewID());
    return isValid;
}

// A client whose match is over has switched the others' units off. It still counts their hits and deaths.
bool UnitNetwork::IsShown() const { return unit->IsActiveAndEnabled(); }

// Puts units in place of the ids a hit travels with. The attacker may be null only if its id is
// noViewId (-100); an id of 7 that this client does not know drops the hit. The victim must be
// this very unit.
std::optional<Hit> UnitNetwork::ReadHit(Hit hit, int attackerViewID, int victimViewID) const {
    hit.attacker = GetUnitByViewId(attackerViewID);
    hit.victim = unit;
    const bool hasKnownUnits = (hit.attacker || attackerViewID == noViewId) && victimViewID == View().ViewID();
    return Accept(hasKnownUnits && IsAmount(hit.damage)) ? std::optional(hit) : std::nullopt;
}

void UnitNetwork::RPCTakeDamage(float damage, DamageType damageType, AttackType attackType, int attackerViewID,
                                int victimViewID, bool isCrit) {
    const auto hit = ReadHit({damage, damageType, attackType}, attackerViewID, victimViewID);
    if (!hit) return;
    unit->TakeDamage(*hit, isCrit);
    // Every receiving client books the damage, but DoGetHit runs only where the view is owned.
    if (View().IsMine()) unit->DoGetHit(*hit);
}

void UnitNetwork::RPCDoDead(float damage, DamageType damageType, AttackType attackType, int attackerViewID,
                            int victimViewID) {
    if (const auto hit = ReadHit({damage, damageType, attackType}, attackerViewID, victimViewID)) unit->DoDead(*hit);
}

// The use of a boost item comes this way too, with an id that the unit does not have; it is replayed by its own call.
// A copy always faces the point: the turn that its owner made before casting is still on its way in the movement
// stream, and a dash would set off along the old facing.
void UnitNetwork::RPCDoSkill(int skillID, const Bytes& bytePos, bool /*canSetPosition*/) {
    const auto position = UnpackVector(bytePos);
    if (!position || !IsShown()) return;
    // The cast gives null for an unknown id and for a passive skill, and that null is passed on
    // without a warning.
    unit->RPCDoSkill(dynamic_cast<ISkillActive*>(unit->FindSkill(skillID)), *position, true);
}

// The zero vector stands for no direction, so both forms share one path.
void UnitNetwork::SpawnAttackObject(int skillID) { ReplayAttackObject(skillID, {}); }

void UnitNetwork::SpawnAttackObject(int skillID, const Bytes& byteDir) {
    if (const auto dir = UnpackVector(byteDir)) ReplayAttackObject(skillID, *dir);
}

void UnitNetwork::ReplayAttackObject(int skillID, Vec3 dir) {
    auto* skill = dynamic_cast<ISkillActive*>(unit->FindSkill(skillID));
    if (Accept(skill) && IsShown()) skill->SpawnAttackObject(dir);
}

void UnitNetwork::RpcSyncBoostSkill(int skillID, int viewId) { ReplayBoostSkill(skillID, {}, viewId); }

void UnitNetwork::RpcSyncBoostSkill(int skillID, const Bytes& byteDir, int viewId) {
    if (const auto dir = UnpackVector(byteDir)) ReplayBoostSkill(skillID, *dir, viewId);
}

// Boost skills are looked up in the shared manager, not in the unit, and a missing manager refuses
// the call just as an unknown id does. The view id names the user, who must be this unit.
void UnitNetwork::ReplayBoostSkill(int skillID, Vec3 dir, int viewId) {
    const EnvironmentSkillManager* boosts = EnvironmentSkillManager::Instance();
    ISkillBoost* skill = boosts ? boosts->FindBoostSkill(skillID) : nullptr;
    if (Accept(skill && viewId == View().ViewID()) && IsShown()) skill->SyncBoostSkill(dir, *unit);
}

void UnitNetwork::RPCSpawnBoostItemBullet(BoostItemType boostItem, const Bytes& endPos, const Bytes& tweenPos,
                                          int bulletId) {
    const auto position = UnpackVector(endPos);
    const auto restPosition = UnpackVector(tweenPos);
    EnvironmentSkillManager* boosts = EnvironmentSkillManager::Instance();
    // UnpackVector has already warned of a bad vector, so Accept is reached only with two good
    // ones. IsShown is not asked: the item goes to the manager, not to the unit.
    if (!position || !restPosition || !Accept(boosts && boostItem != BoostItemType::None)) return;
    boosts->SpawnItem(boostItem, *position, *restPosition, bulletId);
}

void UnitNetwork::RPCAddExp(int exp) {
    // One call can neither take experience away nor grant more than 100'000.
    if (Accept(exp >= 0 && exp <= mostExp)) unit->AddExp(exp);
}

void UnitNetwork::RPCUnlockAndInitSkill(int skillId) {
    const ISkill* skill = unit->FindSkill(skillId);
    // The null test must come first. A skill at its top level has nothing left to gain, so a
    // surplus call is refused.
    if (!Accept(skill && !skill->IsMaxLevel()) || !IsShown()) return;
    unit->UnlockAndInitSkill(skillId);
    Log::Info("RPCUnlockAndInitSkill ", View().ViewID(), " skill id: ", skillId);
}

void UnitNetwork::RPCSyncUnlockSkillAI(int skillId) {
    // A passive skill's id casts to null and is refused like an unknown one.
    if (!Accept(dynamic_cast<ISkillActive*>(unit->FindSkill(skillId))) || !IsShown()) return;
    unit->UnlockActiveSkillAI(skillId);
    Log::Info("RPCUnlockActiveSkillAI ", View().ViewID(), " skill id: ", skillId);
}

void UnitNetwork::RPCInitTalent(int skillId, int victimViewID) {
    ISkillPassive* talent = FindAndLogTalent(*unit, skillId);
    // A talent that is already unlocked is refused, so Init does not run on it again.
    if (!Accept(talent && !talent->isUnlocked && victimViewID == View().ViewID()) || !IsShown()) return;
    // Unlocked here too, so that it goes on working should this client come to control the unit.
    talent->UnlockSkill();
    talent->Init();
}

void UnitNetwork::RPCPlayBuffEffectTalent(int skillId, int victimViewID) {
    ReplayBuffEffect(FindAndLogTalent(*unit, skillId), victimViewID);
}

void UnitNetwork::RPCPlayBuffEffectPassive(int skillId, int victimViewID) {
    ReplayBuffEffect(dynamic_cast<ISkillPassive*>(unit->FindSkill(skillId)), victimViewID);
}

// The victim may be any unit that this client knows, unlike in RPCPlayBuffEffectValue, where it
// must be this one.
void UnitNetwork::ReplayBuffEffect(ISkillPassive* skill, int victimViewID) const {
    DynamicUnit* victim = GetUnitByViewId(victimViewID);
    if (Accept(skill && victim) && IsShown()) skill->SyncBuffEffect(*victim);
}

void UnitNetwork::RPCPlayBuffEffectValue(int skillId, int victimViewID, float value) {
    ISkillPassive* talent = FindAndLogTalent(*unit, skillId);
    if (!Accept(talent && victimViewID == View().ViewID() && IsAmount(value)) || !IsShown()) return;
    talent->SyncBuffEffectValue(*unit, value);
}

void UnitNetwork::RPCPSetPlayerName(const std::string& name, int level) {
    if (!Accept(name.size() <= longestName && level >= 0 && level <= UnitUpgradeTable::Get().MaxLevel())) return;
    unit->playeName = name;
    // Drops control characters such as line breaks before the name is shown. Read as unsigned, the
    // bytes of a multi-byte UTF-8 character are 128 or more and stay; as signed values they would
    // be negative and vanish.
    std::erase_if(unit->playeName, [](unsigned char byte) { return byte < ' '; });
    unit->uiHealthBar->SetOthersUnitName(unit->playeName);
    unit->SetOwnerLevel(level);
}

void UnitNetwork::RPCSpawnEquipmentItem(EquipmentType equipType, int level) {
    const bool isValid = equipType != EquipmentType::None && level >= 0 && level <= EquipmentTable::Get().MaxLevel();
    if (Accept(isValid) && IsShown()) unit->SyncSpawnEquipmentItem(equipType, level);
}

void UnitNetwork::RPCHeadphoneEquipment(float hp) {
    // A value of 500 with a maximum of 300 sets 300. Zero is refused, as death has its own call.
    if (Accept(hp > 0 && IsAmount(hp))) unit->SetHealth(std::min(hp, unit->MaxHealth()));
}

void UnitNetwork::RPCHeal(float hp, float maxHp) {
    if (!Accept(hp > 0 && hp <= maxHp && IsAmount(maxHp))) return;
    // The maximum goes first: 150 of 200, on a unit that had 100, would otherwise stand above its
    // maximum for a moment.
    unit->SetMaxHealth(maxHp);
    unit->SetHealth(hp);
}
