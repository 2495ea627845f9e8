/*
 * Checks what passes between the clients for a unit: level, name, hits and death. Some tests go
 * through the Sync functions as the game does, while others call an RPC by name on a view and so
 * skip the checks on the sending side. That shows what the receiver does alone when the arguments
 * or the sender are wrong. Results are read on the receiving clients after a short wait for
 * delivery.
 */
#include "units/UnitNetwork.h"

#include <limits>

#include "battle/BattleManager.h"
#include "data/save/BaseRoamingData.h"
#include "engine/gui/Text.h"
#include "support/Arena.h"
#include "units/UIHealthBar.h"
#include "units/UnitManager.h"

using engine::CallTarget;

namespace {

TEST(UnitNetwork, CopiesAndLateJoinersTakeTheOwnersLevelAndNotTheirOwnSave) {
    Arena arena({.clients = 2});
    arena[1].MakeCurrent();
    // Client 1 is made current first, so this changes its save and not that of client 0, which
    // owns both units. Had a copy read the local save, it would show the highest level.
    BaseRoamingData::Instance().GetUnitRoamingData().GetUnit(UnitType::Samnite).exp = UnitUserData::GetMaxExp();
    const UnitId hero = arena.Spawn({.level = 4});
    const UnitId bot = arena.Spawn({.position = {5, 0, 0}, .isBot = true, .level = 1});
    // Joins after both spawns, so client 2 has to learn the levels from what is passed on to late
    // joiners.
    arena.AddPlayer();
    arena.Wait(0.2f);

    // Worked out apart from any unit, as the yardstick for the stats of level 4 and level 1 on all
    // three clients.
    const CalculateUnitData table(UnitType::Samnite, 0, 0);
    for (const int client : {0, 1, 2}) {
        for (const auto& [id, level] : {std::pair(hero, 4), std::pair(bot, 1)}) {
            const DynamicUnit& unit = arena.Unit(id, client);
            for (const StatItem& stat : table.GetStats(level))
                EXPECT_FLOAT_EQ(unit.GetBaseStat(stat.statType), stat.value);
            EXPECT_FLOAT_EQ(unit.Damage(), unit.BaseDamage());
            EXPECT_FLOAT_EQ(unit.MaxHealth(), unit.BaseHealth());
            // Levels count from 0 inside and from 1 on screen, so level 4 is shown as "5".
            EXPECT_EQ(unit.uiHealthBar->textLevel->text, std::to_string(level + 1));
            EXPECT_EQ(unit.uiHealthBar->textName->text, "Samnite");
            EXPECT_GT(unit.AIMutation(), 0);
        }
        EXPECT_NE(arena.Unit(hero, client).teamId, arena.Unit(bot, client).teamId);
        EXPECT_EQ(arena.Unit(bot, client).playerType, PlayerType::AI);
        EXPECT_EQ(arena.Unit(hero, client).IsLocalHero(), client == 0);
    }
}

TEST(UnitNetwork, ABadCallIsDroppedWholeWithAWarning) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn({.type = UnitType::Sagittarius});
    const UnitId other = arena.Spawn({.position = {5, 0, 0}, .owner = 1});
    constexpr int nobody = UnitNetwork::noViewId;
    const auto vector = [](float x) { return UnitNetwork::PackVector({x, 0, 0}); };
    // The arguments keep the exact types they are written with, which matters because a wrong type
    // is one of the errors tried. The two counts are added up, so one new entry matching either
    // text is enough, and a second one would fail the check.
    const auto call = [&](const char* name, auto... arguments) {
        const int warnings = arena[1].CountLogged("[Network] Dropped") + arena[1].CountLogged(name);
        arena.View(0, id).Call(name, CallTarget::Others, arguments...);
        arena.Wait(0.1f);
        EXPECT_EQ(arena[1].CountLogged("[Network] Dropped") + arena[1].CountLogged(name), warnings + 1) << name;
    };
    // An int where the calls below pass a float. The next three have the right types but carry 99,
    // an id that belongs to no unit, and another unit than the one the call is sent to.
    call("RPCTakeDamage", 50, 0, 0, nobody, id, false);
    call("RPCTakeDamage", 50.0f, 0, 99, nobody, id, false);
    call("RPCTakeDamage", 50.0f, 0, 0, 123456, id, false);
    call("RPCTakeDamage", 50.0f, 0, 0, nobody, other, false);
    // A finite float by itself, but doubling it would pass the largest float of about 3.4e38 and
    // give infinity.
    call("RPCTakeDamage", 3e38f, 0, 0, nobody, id, true);
    call("RPCDoDead", 1.0f, 0, 0, nobody, other);
    // Three raw bytes stand where the next call passes a packed vector. That one is well formed
    // but holds a NaN, and the call after it an infinity.
    call("RPCDoSkill", 2, engine::Bytes{1, 2, 3}, true);
    call("RPCDoSkill", 2, vector(std::numeric_limits<float>::quiet_NaN()), true);
    call("RPCSpawnArrow", vector(std::numeric_limits<float>::infinity()));
    call("SpawnAttackObject", 999);
    call("RpcSyncBoostSkill", 999, id);
    call("RPCSpawnBoostItemBullet", BoostItemType::None, vector(0), vector(0), 1);
    call("RPCAddExp", -5);
    call("RPCUnlockAndInitSkill", 999);
    call("RPCInitTalent", 0, other);
    call("RPCPlayBuffEffectPassive", 27, 123456);
    // SyncSetPlayerName shortens a long name before sending, but a call made directly with 65
    // characters is dropped and not shortened.
    call("RPCPSetPlayerName", std::string(65, 'x'), 0);
    call("RPCPSetPlayerName", "Eve", 1'000'000);
    call("RPCSpawnEquipmentItem", EquipmentType::Gauze, -1);
    call("RPCHeadphoneEquipment", -1.0f);
    call("RPCHeal", 10.0f, 0.0f);

    // Dropped whole means that the valid parts of a call have no effect either: both units keep
    // full health and are alive, and no name has changed.
    for (const UnitId each : {id, other}) {
        const DynamicUnit& unit = arena.Unit(each, 1);
        EXPECT_FLOAT_EQ(unit.Health(), unit.BaseHealth());
        EXPECT_FALSE(unit.isDead);
    }
    EXPECT_EQ(arena.Unit(id, 1).playeName, "Sagittarius");
}

TEST(UnitNetwork, OnlyTheControllerCanKillOrRenameAUnit) {
    Arena arena({.clients = 3});
    const UnitId id = arena.Spawn();
    // Client 1 does not control the unit and sends to the others, so both the owner and the
    // uninvolved client 2 have to refuse. The arguments are well formed, which leaves the sender
    // as the only reason.
    arena.View(1, id).Call("RPCDoDead", CallTarget::Others, 1.0f, 0, 0, UnitNetwork::noViewId, id);
    arena.View(1, id).Call("RPCPSetPlayerName", CallTarget::Others, "Eve", 3);
    arena.Wait(0.2f);
    arena.OnEveryClient(id, [](DynamicUnit& unit) {
        EXPECT_FALSE(unit.isDead);
        EXPECT_EQ(unit.playeName, "Samnite");
    });
}

TEST(UnitNetwork, ANameIsCutToFitAndShownAsPlainText) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn();
    // The input has 213 characters with a line break after the A. The break is dropped, so "Ab"
    // follows directly, and the colour tag is shown as text instead of taking effect.
    arena.Unit(id).unitNetwork->SyncSetPlayerName("<color=red>A\n" + std::string(200, 'b'), 0);
    arena.Wait(0.1f);
    const std::string shown = arena.Unit(id, 1).uiHealthBar->textName->ShownText();
    EXPECT_TRUE(shown.starts_with("<color=red>Ab"));
    EXPECT_LE(shown.size(), UnitNetwork::longestName);
}

TEST(UnitNetwork, OutsideAMatchAHitReachesOnlyABotAndOnEveryClient) {
    Arena arena({.clients = 2});
    const UnitId hero = arena.Spawn();
    const UnitId bot = arena.Spawn({.position = {5, 0, 0}, .isBot = true});
    for (const int client : {0, 1}) {
        arena[client].MakeCurrent();
        // Each client has its own BattleManager, so the match has to be ended on both.
        BattleManager::Instance()->isPlaying = false;
    }
    for (const UnitId victim : {hero, bot}) {
        DynamicUnit& unit = arena.Unit(victim);
        // Goes straight to the network part. The unit's own SyncTakeDamage costs a bot nothing
        // outside a match, as the Damage tests show.
        unit.unitNetwork->SyncTakeDamage({.damage = 50, .attackType = AttackType::Extra, .victim = &unit}, false);
    }
    arena.Wait(0.2f);
    for (const int client : {0, 1}) {
        EXPECT_FLOAT_EQ(arena.Unit(hero, client).Health(), arena.Unit(hero, client).MaxHealth()) << client;
        EXPECT_LT(arena.Unit(bot, client).Health(), arena.Unit(bot, client).MaxHealth()) << client;
    }
}

TEST(UnitNetwork, AHiddenUnitStillTakesHitsAndDies) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn({.type = UnitType::Sagittarius});
    const UnitId victim = arena.Spawn({.position = {0, 0, 4}, .isBot = true});
    arena[1].MakeCurrent();
    // Hides the units on client 1 only; the orders below are given on client 0 and have to take
    // effect on the hidden copies.
    UnitManager::Instance()->HideAllUnit();

    DynamicUnit& archer = arena.Unit(id);
    archer.DoAttack();
    // Name and equipment are sent along as further calls that a hidden unit has to receive without
    // upsetting the hits that follow.
    archer.unitNetwork->SyncSetPlayerName("Robin", 2);
    archer.unitNetwork->SyncSpawnEquipmentItem(EquipmentType::Gauze, 0);
    arena.Wait(1);
    EXPECT_LT(arena.Unit(victim, 1).Health(), arena.Unit(victim, 1).MaxHealth());
    arena.Unit(victim, 0).SyncTakeDamage(1e5f, AttackType::Range, &archer);
    // Long enough for a dead bot's body to sink and be switched off, so the death is still
    // recorded after that too.
    arena.Wait(6);
    EXPECT_TRUE(arena.Unit(victim, 1).isDead);
}

}  // namespace
