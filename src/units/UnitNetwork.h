#pragma once

#include <optional>

#include "engine/rooms/client/NetworkView.h"
#include "engine/runtime/Object.h"
#include "units/Hit.h"

class DynamicUnit;
class ISkillActive;
class ISkillPassive;

// A unit's endpoint for remote calls. Each Sync... has the other clients replay what this one decided. What arrives is
// checked first and dropped whole, with a warning, if it cannot be right. Anyone may report a hit; every other call is
// taken only from the unit's controller, and is sent only by it.
class UnitNetwork final : public engine::NetworkBehaviour, public engine::IInstantiated {
public:
    static constexpr int noViewId = -100;
    static constexpr std::size_t longestName = 64;  // bytes

    engine::Ref<DynamicUnit> unit;

    // Null if this client knows no such unit.
    static DynamicUnit* GetUnitByViewId(int viewId);
    // Finite, and no farther out than any map reaches.
    static bool IsInWorld(engine::Vec3 vector);
    static engine::Bytes PackVector(engine::Vec3 vector);
    // Empty, after a warning, for bytes that are not a vector within the world.
    static std::optional<engine::Vec3> UnpackVector(const engine::Bytes& bytes);

    // For a hit on this unit. Unlike the others, it also applies it here. A hit on a hero is dropped while no match
    // is playing.
    void SyncTakeDamage(const Hit& hit, bool isCrit);
    void SyncDoDead(const Hit& hit);
    void SyncDoSkill(const ISkillActive& skill, engine::Vec3 position, bool canSetPosition);
    void SyncSpawnAttackObject(int skillID);
    void SyncSpawnAttackObject(int skillID, engine::Vec3 dir);
    // This unit is the user.
    void SyncBoostSkill(int skillID);
    void SyncBoostSkill(int skillID, engine::Vec3 dir);
    void SyncSpawnBoostItemBullet(BoostItemType boostItem, engine::Vec3 endPos, engine::Vec3 tweenPos, int bulletId);
    // Reaches this client too.
    void SyncAddExp(int exp);
    void SyncUnlockAndInitSkill(int skillId);
    void SyncUnlockSkillAI(int skillId);
    void SyncBuffEffect(int skillId, const IUnit& victim, bool isTalent, bool isInitTalent = false);
    void SyncBuffEffectValue(int skillId, const IUnit& victim, float value);
    // The level is the stored one, from 0. A name that is too long is cut.
    void SyncSetPlayerName(const std::string& name, int level);
    void SyncSpawnEquipmentItem(EquipmentType equipType, int level);
    void SyncHpHeadphoneEquipment(float hp);
    void SyncHp(float hp, float maxHp);

private:
    void OnCreate() override;
    // Takes the PlayerType from the first value, and lists the unit with the unit manager.
    void OnInstantiated(const engine::NetValues& data) override;

    template <class... Arguments>
    void Send(const char* name, engine::CallTarget target, const Arguments&... arguments);
    bool Accept(bool isValid) const;
    bool IsShown() const;
    std::optional<Hit> ReadHit(Hit hit, int attackerViewID, int victimViewID) const;
    void ReplayAttackObject(int skillID, engine::Vec3 dir);
    void ReplayBoostSkill(int skillID, engine::Vec3 dir, int viewId);
    void ReplayBuffEffect(ISkillPassive* skill, int victimViewID) const;

    void RPCTakeDamage(float damage, DamageType damageType, AttackType attackType, int attackerViewID, int victimViewID,
                       bool isCrit);
    void RPCDoDead(float damage, DamageType damageType, AttackType attackType, int attackerViewID, int victimViewID);
    void RPCDoSkill(int skillID, const engine::Bytes& bytePos, bool canSetPosition);
    void SpawnAttackObject(int skillID);
    void SpawnAttackObject(int skillID, const engine::Bytes& byteDir);
    void RpcSyncBoostSkill(int skillID, int viewId);
    void RpcSyncBoostSkill(int skillID, const engine::Bytes& byteDir, int viewId);
    void RPCSpawnBoostItemBullet(BoostItemType boostItem, const engine::Bytes& endPos, const engine::Bytes& tweenPos,
                                 int bulletId);
    void RPCAddExp(int exp);
    void RPCUnlockAndInitSkill(int skillId);
    void RPCSyncUnlockSkillAI(int skillId);
    void RPCInitTalent(int skillId, int victimViewID);
    void RPCPlayBuffEffectTalent(int skillId, int victimViewID);
    void RPCPlayBuffEffectPassive(int skillId, int victimViewID);
    void RPCPlayBuffEffectValue(int skillId, int victimViewID, float value);
    void RPCPSetPlayerName(const std::string& name, int level);
    void RPCSpawnEquipmentItem(EquipmentType equipType, int level);
    void RPCHeadphoneEquipment(float hp);
    void RPCHeal(float hp, float maxHp);
};
