/*
 * Takes boost items from drop to use on two clients and checks that both agree on the outcome.
 * BoostDuel adds to Duel what the tests share: Lay() puts an item with one id on each client,
 * PickUp() lays one under the hero and waits, and Use() casts a held one and lets the result reach
 * the other client. A unit that stays on an item long enough sends a claim, the master answers
 * with a grant, and the item then leaves both clients.
 */
#include "battle/map/MapController.h"
#include "combat/Duel.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/bullets/BulletPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"

namespace {

using engine::EventReceivers;
using engine::Pack;
using engine::Vec3;
using enum BoostItemType;

constexpr Vec3 toolkitPlace{-20, 0, 0};
constexpr Vec3 itemPlace{10, 0, -10};
constexpr float wallX = 25;
constexpr float pickUpSeconds = 1.2f;  // more than any item takes

void Furnish(engine::Object& map) {
    engine::Object& places = map.AddChild("ShieldPoints");
    places.AddChild("Point", toolkitPlace);
    map.Add<MapController>().shieldPosContainer = places.transform;
    // Four wide and centred two beyond wallX, so its near face stands exactly at wallX.
    engine::Object& wall = map.AddChild("Wall", {wallX + 2, 0, 0});
    wall.layer = LayerConstants::Environment;
    wall.Add<engine::BoxCollider>().size = {4, 4, 20};
}

class BoostDuel : public Duel {
public:
    explicit BoostDuel(const UnitSetup& setup = {})
        : Duel(setup, UnitType::Samnite, {.clients = 2, .furnish = Furnish}) {}

    EnvironmentSkillManager& Manager(int client) {
        // Called for its effect: it makes that client the current one, whose manager Instance()
        // then gives.
        Client(client);
        return *EnvironmentSkillManager::Instance();
    }
    // The dropped ones, by id.
    std::map<int, BoostItemType> Items(int client) {
        std::map<int, BoostItemType> items;
        for (const TriggerBoostItemBullet* item : Manager(client).boostItemStatus) {
            if (!item->triggerEnvironment) items[item->id] = item->boostItemType;
        }
        return items;
    }
    int Lay(BoostItemType type, Vec3 place = itemPlace) {
        ++lastId;
        // Each client gets its own item, so the shared id is what ties them together. Ids count up
        // from 1 in the order of laying.
        for (const int client : Clients()) Manager(client).SpawnItem(type, place, place + Vec3{0, 0.55f, 0}, lastId);
        Wait(1);
        return lastId;
    }
    void PickUp(BoostItemType type) {
        // Lay() already waits a second with the hero standing on the item, so 2.2 seconds pass in
        // all.
        Lay(type, Hero().Position());
        Wait(pickUpSeconds);
    }
    bool Use(BoostItemType type, Vec3 aim = {}) {
        const bool wasUsed = Hero().DoSkill(Hero().GetSkillBoost(type), aim, false);
        Deliver();
        return wasUsed;
    }
    int Held(UnitId id) { return static_cast<int>(Unit(id).unitSkill->currentSkillsBoost.size()); }

private:
    int lastId = 0;
};

TEST(BoostItems, TheDeadDropAPotionAndTwoOthersWhereTheyCanBeReached) {
    BoostDuel duel;
    for (int death = 0; death < 6; ++death) {
        // Only 0.6 from the wall's face, so that drops spread around the body could end up inside
        // the wall.
        const UnitId bot = duel.Spawn({.position = {wallX - 0.6f, 0, 0}, .isBot = true});
        duel.Strike(duel.rival, bot, 1e5f);
        duel.Wait(1);
        const auto items = duel.Items(0);
        // Ids are made from the unit's: bot 7 would leave 169 for the potion and 70 and 71 for the
        // others. The last digits 9, 0 and 1 keep different bots from clashing.
        EXPECT_EQ(items.at(bot * 10 + 99), RestoreHealth);
        EXPECT_GT(items.at(bot * 10), RestoreHealth);
        EXPECT_GT(items.at(bot * 10 + 1), RestoreHealth);
    }
    EXPECT_EQ(duel.Items(0).size(), 6u * 3);
    EXPECT_EQ(duel.Items(1), duel.Items(0));
    for (const TriggerBoostItemBullet* item : duel.Manager(1).boostItemStatus) EXPECT_LT(item->Position().x, wallX);
}

TEST(BoostItems, SteppingOffStartsThePickUpAnew) {
    BoostDuel duel;
    duel.Lay(Trap);
    const float seconds = duel.Manager(0).boostItemStatus.back()->coolDownTime;
    for (int visit = 0; visit < 2; ++visit) {
        duel.Place(duel.hero, itemPlace);
        // Two visits of 0.7 add up to 1.4 of the needed time, so progress kept between them would
        // win the item. At double speed, further down, a single visit counts as 1.4 and is enough.
        duel.Wait(seconds * 0.7f);
        duel.Place(duel.hero, {});
        duel.Wait(seconds);
    }
    EXPECT_EQ(duel.Held(duel.hero), 0);

    duel.Hero().coolDownItemSpeed = 2;
    duel.Place(duel.hero, itemPlace);
    duel.Wait(seconds * 0.7f);
    duel.Place(duel.hero, {});
    duel.Deliver();
    EXPECT_EQ(duel.Held(duel.hero), 1);
}

TEST(BoostItems, GoToExactlyOneOfTwoWhoFinishInTheSameFrame) {
    BoostDuel duel;
    duel.Lay(Shield);
    int claims = 0;
    duel.Client(0).onEvent.Add(&duel.Hero(), [&](const engine::RoomEvent& event) {
        claims += event.code == EnvironmentSkillManager::claimEvent;
    });
    duel.Hero().Teleport(itemPlace + Vec3{0.6f, 0, 0});
    duel.Rival().Teleport(itemPlace - Vec3{0.6f, 0, 0});
    duel.Wait(pickUpSeconds);

    // Both claims reached the master, so it is the master's choice, and not a lost claim, that
    // leaves one holder.
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(duel.Held(duel.hero) + duel.Held(duel.rival), 1);
    for (const int client : duel.Clients()) EXPECT_TRUE(duel.Items(client).empty());
}

TEST(BoostItems, FullHandsLeaveHeldKindsLyingButNotTimedOnes) {
    BoostDuel duel;
    for (const BoostItemType type : {RestoreHealth, RestoreHealth, RestoreHealth, Trap, Shield, Barrier, Damage}) {
        duel.PickUp(type);
    }
    EXPECT_EQ(duel.Held(duel.hero), 4);
    // A third potion (3) stays because two are held, and the barrier (6) because four items are.
    // The damage boost (7) takes no place among the held ones, so it is picked up all the same.
    EXPECT_EQ(duel.Items(1), (std::map<int, BoostItemType>{{3, RestoreHealth}, {6, Barrier}}));
}

TEST(BoostItems, IgnoreForgedAndMalformedEvents) {
    BoostDuel duel;
    const int id = duel.Lay(Trap);
    // In turn: a grant from a client that is not the master, a claim for another client's unit, a
    // claim with text for an id, a claim that reaches only the other client, a grant without an
    // id, and a grant to a unit that does not exist.
    duel.Client(1).RaiseEvent(EnvironmentSkillManager::grantEvent, Pack(duel.rival, id), EventReceivers::All);
    duel.Client(1).RaiseEvent(EnvironmentSkillManager::claimEvent, Pack(duel.hero, id), EventReceivers::All);
    duel.Client(1).RaiseEvent(EnvironmentSkillManager::claimEvent, Pack(duel.rival, "1"), EventReceivers::All);
    duel.Client(0).RaiseEvent(EnvironmentSkillManager::claimEvent, Pack(duel.hero, id), EventReceivers::Others);
    duel.Client(0).RaiseEvent(EnvironmentSkillManager::grantEvent, Pack(duel.hero), EventReceivers::All);
    duel.Client(0).RaiseEvent(EnvironmentSkillManager::grantEvent, Pack(777, id), EventReceivers::All);
    duel.Wait(0.5f);
    for (const int client : duel.Clients()) EXPECT_TRUE(duel.Items(client).contains(id));
}

TEST(BoostItems, TheMapsShieldsAreOnlyForTheToolkit) {
    BoostDuel duel({.equipment = {EquipmentType::Toolkit}});
    duel.Place(duel.rival, toolkitPlace);
    duel.Wait(pickUpSeconds);
    EXPECT_EQ(duel.Held(duel.rival), 0);
    EXPECT_EQ(duel.Rival().FindBoostItem(5), nullptr);

    duel.Place(duel.hero, toolkitPlace);
    EXPECT_NE(duel.Hero().FindBoostItem(5), nullptr);
    duel.Wait(pickUpSeconds);
    EXPECT_NE(duel.Hero().GetSkillBoost(Shield), nullptr);
    // Looks at the raw list, because Items() leaves out those with triggerEnvironment set.
    for (const int client : duel.Clients()) EXPECT_TRUE(duel.Manager(client).boostItemStatus.empty());
}

TEST(BoostItems, TimedBoostsRaiseTheirStatsOnceAndRunOut) {
    struct Case {
        BoostItemType type;
        const char* key;
        std::vector<StatType> stats;
    };
    const Case cases[] = {
        {Damage, "damage_percent", {StatType::Damage}},
        {Speed, "move_speed_percent", {StatType::MoveSpeed, StatType::AttackSpeed}},
        {CritRate, "crit_rate_percent", {StatType::CritRate}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        BoostDuel duel({.canCrit = true});
        const ISkill& skill = *duel.Manager(0).FindBoostSkill(BoostSkillData::SkillId(each.type));
        const auto expectFactor = [&](float factor) {
            for (const StatType stat : each.stats) {
                EXPECT_NEAR(duel.Hero().GetStat(stat), duel.Hero().GetBaseStat(stat) * factor, 1e-3f);
            }
        };
        duel.PickUp(each.type);
        duel.PickUp(each.type);
        // By the check, at least duration + 0.2 seconds have passed since the first pickup, so
        // only the second can still be running. A single factor shows that the two did not stack.
        duel.Wait(skill.Value("duration") - 2);
        expectFactor(1 + skill.Value(each.key));
        duel.Wait(2);
        expectFactor(1);
    }
}

TEST(BoostSkills, APotionHealsOnEveryClientButNotBeyondTheMaximum) {
    BoostDuel duel;
    duel.PickUp(RestoreHealth);
    duel.PickUp(RestoreHealth);
    const ISkillBoost& potion = *duel.Hero().GetSkillBoost(RestoreHealth);
    EXPECT_FALSE(duel.Use(RestoreHealth));

    duel.SetHealth(duel.hero, 0.55f);
    EXPECT_TRUE(duel.Use(RestoreHealth));
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 0.55f + potion.Value("health_percent"));
    EXPECT_FALSE(duel.Use(RestoreHealth));

    duel.Wait(potion.cooldown);
    EXPECT_TRUE(duel.Use(RestoreHealth));
    duel.ExpectEverywhere(duel.hero, &IUnit::HealthPercent, 1);
    EXPECT_EQ(duel.Held(duel.hero), 0);
}

TEST(BoostSkills, AShieldPackFillsTheShieldToItsLimit) {
    BoostDuel duel;
    duel.PickUp(Shield);
    duel.OnEveryClient(duel.hero, [](DynamicUnit& unit) { unit.SetShield(100); });
    EXPECT_TRUE(duel.Use(Shield));
    // The pack fills up to a fifth of the maximum health, whatever shield was there before.
    duel.ExpectEverywhere(duel.hero, &IUnit::Shield, duel.Hero().MaxHealth() * 0.2f);
    duel.PickUp(Shield);
    EXPECT_FALSE(duel.Use(Shield));
}

TEST(BoostSkills, ATrapBindsTheFirstOtherUnitOnceItIsArmed) {
    BoostDuel duel;
    // Hard against the wall, which must not spring it.
    duel.Place(duel.hero, {wallX, 0, 0});
    duel.PickUp(Trap);
    ASSERT_TRUE(duel.Use(Trap));
    const Vec3 place = duel.Hero().Position();
    duel.Place(duel.rival, place);
    // Half a second on the trap before it is armed must do nothing. The rival then leaves, so that
    // it is a new step onto the armed trap that springs it.
    duel.Wait(0.5f);
    EXPECT_FALSE(duel.Rival().IsStatus(StatusType::Binding));
    duel.Place(duel.rival, {});
    duel.Wait(1);

    duel.Place(duel.rival, place);
    duel.Deliver();
    for (const int client : duel.Clients()) {
        EXPECT_TRUE(duel.Unit(duel.rival, client).IsStatus(StatusType::Binding));
        EXPECT_FALSE(duel.Unit(duel.hero, client).IsStatus(StatusType::Binding));
        EXPECT_EQ(BulletPool::Instance()->object.GetInChildren<TrapBullet>(), nullptr);
    }
}

TEST(BoostSkills, ABarrierStopsWalkersAndArrowsOnEveryClient) {
    BoostDuel duel;
    duel.Place(duel.rival, {6, 0, 0});
    duel.PickUp(Barrier);
    ASSERT_TRUE(duel.Use(Barrier, {3, 0, 0}));
    duel.Wait(20);

    int unitsHit = 0;
    for (const int client : duel.Clients()) {
        // This also chooses the client: IsWalkable() and Shoot() are given none and work on the
        // current one.
        DynamicUnit& archer = duel.Unit(duel.rival, client);
        // The barrier is broad across the line of aim, still blocking 1.8 to the side, but thin
        // along it, leaving the ground 1.5 in front of it free.
        EXPECT_FALSE(engine::IsWalkable({3, 0, 1.8f}));
        EXPECT_TRUE(engine::IsWalkable({1.5f, 0, 0}));
        // The aim passes through the hero at the origin, who would be hit if the barrier let the
        // arrow by. Contacts without a unit are not counted.
        BulletPool::Shoot(BulletIdConstants::Arrow, archer, archer.MiddlePosition(), {-1, 0.8f, 0},
                          {&archer, [&](IBullet&, IUnit* unit) { unitsHit += unit != nullptr; }});
    }
    duel.Wait(1);
    EXPECT_EQ(unitsHit, 0);
}

}  // namespace
