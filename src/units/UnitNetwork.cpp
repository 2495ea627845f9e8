/*
 * Tells the other clients what happens to a unit, as remote calls by name. Nearly all of them go
 * through Send, which stays silent unless this client owns the unit, so callers need not ask
 * first. SyncTakeDamage calls the view directly instead and applies the hit here as well. Units
 * travel as view ids, since a pointer means nothing on another client. Names, equipment and health
 * are buffered, so that clients who join later get them too.
 */
#include "units/UnitNetwork.h"

#include "battle/BattleManager.h"
#include "combat/skills/ISkillActive.h"
#include "data/SerializableVector3.h"
#include "engine/localization/Unicode.h"
#include "units/DynamicUnit.h"

using engine::CallTarget;
using engine::Vec3;

namespace {

int ViewIdOf(const IUnit* unit) {
    // The cast gives null for a missing unit as well as for one that is no DynamicUnit, so both
    // are sent as noViewId.
    const auto* networked = dynamic_cast<const DynamicUnit*>(unit);
    return networked ? networked->ViewID() : UnitNetwork::noViewId;
}

// Cut between characters.
std::string Shortened(const std::string& name) {
    // The limit counts UTF-8 bytes, not characters. If it were 5, "abcdé" with its 6 bytes would
    // become "abcd", never half a letter.
    std::u32string characters = engine::DecodeUtf8(name);
    while (engine::EncodeUtf8(characters).size() > UnitNetwork::longestName) characters.pop_back();
    return engine::EncodeUtf8(characters);
}

}  // namespace

DynamicUnit* UnitNetwork::GetUnitByViewId(int viewId) {
    const engine::NetworkView* view = engine::NetworkView::Find(viewId);
    // Null if no view has this id or its object is no DynamicUnit, so the result needs a check.
    return view ? view->object.Get<DynamicUnit>() : nullptr;
}

engine::Bytes UnitNetwork::PackVector(Vec3 vector) {
    return DataUtility::ObjectToByteArray({vector.x, vector.y, vector.z});
}

template <class... Arguments>
void UnitNetwork::Send(const char* name, CallTarget target, const Arguments&... arguments) {
    if (View().IsMine()) View().Call(name, target, arguments...);
}

void UnitNetwork::SyncTakeDamage(const Hit& hit, bool isCrit) {
    // A bot can be hurt also outside a match.
    const bool isBot = unit->playerType == PlayerType::AI;
    // For a human's hero the hit is dropped whole, here and on the others, unless a match is being
    // played and the hero has a network view.
    if (!isBot && (!object.Get<engine::NetworkView>() || !BattleManager::IsMatchPlaying())) return;
    // Sent first: what the hit sets off (a heal in answer, a death) must reach the others after it, as it happens here.
    View().Call("RPCTakeDamage", CallTarget::Others, hit.damage, hit.damageType, hit.attackType, ViewIdOf(hit.attacker),
                View().ViewID(), isCrit);
    unit->TakeDamage(hit, isCrit);
    unit->DoGetHit(hit);
}

void UnitNetwork::SyncDoDead(const Hit& hit) {
    Send("RPCDoDead", CallTarget::Others, hit.damage, hit.damageType, hit.attackType, ViewIdOf(hit.attacker),
         View().ViewID());
}

void UnitNetwork::SyncDoSkill(const ISkillActive& skill, Vec3 position, bool canSetPosition) {
    Send("RPCDoSkill", CallTarget::Others, skill.id, PackVector(position), canSetPosition);
}

void UnitNetwork::SyncSpawnAttackObject(int skillID) { Send("SpawnAttackObject", CallTarget::Others, skillID); }

void UnitNetwork::SyncSpawnAttackObject(int skillID, Vec3 dir) {
    Send("SpawnAttackObject", CallTarget::Others, skillID, PackVector(dir));
}

void UnitNetwork::SyncBoostSkill(int skillID) {
    Send("RpcSyncBoostSkill", CallTarget::Others, skillID, View().ViewID());
}

void UnitNetwork::SyncBoostSkill(int skillID, Vec3 dir) {
    Send("RpcSyncBoostSkill", CallTarget::Others, skillID, PackVector(dir), View().ViewID());
}

void UnitNetwork::SyncSpawnBoostItemBullet(BoostItemType boostItem, Vec3 endPos, Vec3 tweenPos, int bulletId) {
    Send("RPCSpawnBoostItemBullet", CallTarget::Others, boostItem, PackVector(endPos), PackVector(tweenPos), bulletId);
}

// The one call that goes to All, so it runs on the sender too.
void UnitNetwork::SyncAddExp(int exp) { Send("RPCAddExp", CallTarget::All, exp); }

void UnitNetwork::SyncUnlockAndInitSkill(int skillId) { Send("RPCUnlockAndInitSkill", CallTarget::Others, skillId); }

void UnitNetwork::SyncUnlockSkillAI(int skillId) { Send("RPCSyncUnlockSkillAI", CallTarget::Others, skillId); }

void UnitNetwork::SyncBuffEffect(int skillId, const IUnit& victim, bool isTalent, bool isInitTalent) {
    // The second flag counts only together with the first: without isTalent the passive's effect
    // is played, whatever isInitTalent says. The first setup of a talent is buffered, while a
    // played effect is of no use to a late joiner.
    if (isTalent && isInitTalent) {
        Send("RPCInitTalent", CallTarget::OthersBuffered, skillId, ViewIdOf(&victim));
    } else {
        Send(isTalent ? "RPCPlayBuffEffectTalent" : "RPCPlayBuffEffectPassive", CallTarget::Others, skillId,
             ViewIdOf(&victim));
    }
}

void UnitNetwork::SyncBuffEffectValue(int skillId, const IUnit& victim, float value) {
    Send("RPCPlayBuffEffectValue", CallTarget::Others, skillId, ViewIdOf(&victim), value);
}

void UnitNetwork::SyncSetPlayerName(const std::string& name, int level) {
    Send("RPCPSetPlayerName", CallTarget::OthersBuffered, Shortened(name), level);
}

void UnitNetwork::SyncSpawnEquipmentItem(EquipmentType equipType, int level) {
    Send("RPCSpawnEquipmentItem", CallTarget::OthersBuffered, equipType, level);
}

void UnitNetwork::SyncHpHeadphoneEquipment(float hp) { Send("RPCHeadphoneEquipment", CallTarget::Others, hp); }

void UnitNetwork::SyncHp(float hp, float maxHp) { Send("RPCHeal", CallTarget::OthersBuffered, hp, maxHp); }
