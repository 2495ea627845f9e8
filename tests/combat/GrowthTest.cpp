/*
 * Checks how units gain experience, levels and skills, and how experience orbs are spread and
 * picked up. The UnitLevel tests feed AddExp, directly or through GainLevels, and look at the
 * level, the unlocked skills and the passives on the clients. The Orbs tests spread orbs over the
 * points that AddExpPoints lays out and then let units touch them, or raise the spawn, claim and
 * grant events by hand. Client selects whose singletons Instance() returns, so it has to come
 * before them.
 */
#include <numeric>
#include <set>

#include "battle/map/MapController.h"
#include "combat/Duel.h"
#include "combat/bullets/BulletPool.h"
#include "combat/growth/ExpBullet.h"
#include "combat/growth/ExpSpawner.h"
#include "combat/growth/GrowthTable.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/EventDispatcher.h"

namespace {

using engine::EventReceivers;
using engine::Pack;
using engine::Vec3;

// A single gain raises the level by one at most, so each level is paid for separately with exactly
// what the current one costs. Every client reads the cost from its own copy of the unit.
void GainLevels(Duel& duel, UnitId id, int count) {
    for (int gained = 0; gained < count; ++gained) {
        duel.OnEveryClient(
            id, [](DynamicUnit& unit) { unit.AddExp(unit.unitLevel->levelExp[unit.unitLevel->currentLevel]); });
    }
    duel.Deliver();
}

std::vector<int> PassiveLevels(const DynamicUnit& unit) {
    std::vector<int> levels;
    for (const ISkill* passive : unit.unitSkill->skillsPassive) levels.push_back(passive->level);
    return levels;
}

// The result runs from 0 to 3, and the unit must have at least three active skills for first(3) to
// be valid.
int UnlockedSkills(const DynamicUnit& unit) {
    // The archer's fourth is his attack, which he has from the start.
    const auto earned = std::span(unit.unitSkill->skillsActive).first(3);
    return static_cast<int>(std::ranges::count(earned, true, &ISkill::isUnlocked));
}

TEST(UnitLevel, AGainGivesOneLevelAtMostAndKeepsTheRest) {
    Duel duel;
    UnitLevel& level = *duel.Hero().unitLevel;
    // Levels count from 1, so the entry at 0 is not used. 250 pays the 100 of level 1 and leaves
    // 150, though that would cover the next 120 as well. One more point makes 151, less 120 is 31;
    // 470 more makes 501, less 500 is 1. At the highest level the last 1000 are ignored.
    level.levelExp = {0, 100, 120, 500};
    level.levelMax = 4;

    duel.Hero().AddExp(250);
    EXPECT_EQ(std::pair(level.currentLevel, level.currentExp), std::pair(2, 150));
    duel.Hero().AddExp(1);
    EXPECT_EQ(std::pair(level.currentLevel, level.currentExp), std::pair(3, 31));
    duel.Hero().AddExp(470);
    duel.Hero().AddExp(1000);
    EXPECT_EQ(std::pair(level.currentLevel, level.currentExp), std::pair(4, 1));
}

TEST(UnitLevel, AKillGivesExpOnEveryClientAndTheDeadGainNone) {
    Duel duel;
    duel.Strike(duel.hero, duel.rival, 1e5f);
    duel.Deliver();
    for (const int client : duel.Clients()) {
        const UnitLevel& killer = *duel.Unit(duel.hero, client).unitLevel;
        // The kill has raised the killer to level 2, so the price of level 1 is added back to get
        // the whole gain.
        EXPECT_EQ(killer.currentExp + killer.levelExp[1], 110);
    }
    duel.Rival().AddExp(10);
    EXPECT_EQ(duel.Rival().unitLevel->currentExp, 0);
}

TEST(UnitLevel, EveryHeroEndsWithThreeSkillsAndTheSamePassivesOnEveryClient) {
    for (int type = 0; type < HeroCount; ++type) {
        Duel duel({.type = static_cast<UnitType>(type)});
        GainLevels(duel, duel.hero, 1);
        EXPECT_EQ(UnlockedSkills(duel.Hero()), 1);

        GainLevels(duel, duel.hero, duel.Hero().unitLevel->levelMax - 2);
        const std::vector<int> passives = PassiveLevels(duel.Hero());
        EXPECT_EQ(std::accumulate(passives.begin(), passives.end(), 0), 6);
        EXPECT_EQ(PassiveLevels(duel.Unit(duel.hero, 1)), passives);
        for (const int client : duel.Clients()) EXPECT_EQ(UnlockedSkills(duel.Unit(duel.hero, client)), 3);
    }
}

TEST(UnitLevel, ASkillThatIsCoolingDownIsNotUnlockedAgain) {
    Duel duel;
    GainLevels(duel, duel.hero, 2);
    ASSERT_TRUE(duel.Hero().DoSkill(duel.Hero().GetSkillActive(0), {5, 0, 0}, true));
    GainLevels(duel, duel.hero, 1);
    EXPECT_FALSE(duel.Hero().GetSkillActive(0)->isReady);
    EXPECT_TRUE(duel.Hero().GetSkillActive(1)->isReady);
}

TEST(UnitLevel, TheDrawKeepsToOneOnHitPassiveAndEndsWhenAllAreAtTheirHighest) {
    Duel duel;
    DynamicUnit& hero = duel.Hero();
    std::multiset<int> picks;
    // The draw returns null once nothing is left to raise. The assertion inside also ends the loop
    // should a passive come up a fourth time.
    while (const ISkill* passive = hero.unitLevel->GetRandomPassiveSkill()) {
        picks.insert(passive->id);
        hero.UnlockAndInitSkill(passive->id);
        ASSERT_LE(picks.count(passive->id), 3u);
    }
    constexpr int firstOnHit = 26;
    EXPECT_EQ(picks.size(), 7u * 3);
    // The set is sorted by id, so this counts the picks from 26 upward: 3 of the 21, which leaves
    // 18 for the other passives.
    EXPECT_EQ(std::distance(picks.lower_bound(firstOnHit), picks.end()), 3);
}

TEST(UnitLevel, QuestsHearOnlyOfTheLocalHero) {
    Duel duel;
    std::vector<int> posted;
    DynamicUnit& hero = duel.Hero();
    EventDispatcher::Instance()->RegisterListener(
        EventID::UpgradeTierBattle,
        {&hero, [&](engine::Component*, const std::any& level) { posted.push_back(std::any_cast<int>(level)); }});

    GainLevels(duel, duel.rival, 1);
    // With its owner gone, the rival passes to client 0. Being owned there must not make it the
    // local hero, so its second level is not posted either.
    duel.Remove(1);
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.Unit(duel.rival, 0).IsMine(); }));
    GainLevels(duel, duel.rival, 1);
    GainLevels(duel, duel.hero, 1);
    EXPECT_EQ(posted, std::vector{2});
}

constexpr int pointCount = 5;

// Five points along x = -15, at z 0, 5, 10, 15 and 20, well away from the origin.
void AddExpPoints(engine::Object& map) {
    engine::Object& points = map.AddChild("ExpPoints");
    for (int index = 0; index < pointCount; ++index) points.AddChild("Point", {-15, 0, 5 * static_cast<float>(index)});
    map.Add<MapController>().expPosContainer = points.transform;
}

class Orbs : public Duel, public testing::Test {
public:
    Orbs() : Duel({}, UnitType::Samnite, {.clients = 2, .furnish = AddExpPoints}) {}

    void Spread(int client) {
        Client(client);
        ExpSpawner::Instance()->SendSpawnExpEvent();
        Deliver();
    }
    // The places of those that lie there, by id.
    std::map<int, Vec3> Lying(int client) {
        Client(client);
        std::map<int, Vec3> places;
        const engine::Object& pools = BulletPool::Instance()->object;
        for (const ExpBullet* orb : pools.GetAllInChildren<ExpBullet>()) places[orb->id] = orb->Position();
        return places;
    }
    // Counts only what is left within the current level, so a gained level would lower it.
    int ExpOf(UnitId id, int client) { return Unit(id, client).unitLevel->currentExp; }
};

TEST_F(Orbs, AreSpreadOnceAndAlikeOnEveryClient) {
    Spread(1);
    EXPECT_TRUE(Lying(0).empty());
    Spread(0);
    Spread(0);
    EXPECT_EQ(std::ssize(Lying(0)), pointCount);
    EXPECT_EQ(Lying(0), Lying(1));
    // Lying keeps one orb for each id and would hide a duplicate, so the orbs themselves are
    // counted too.
    EXPECT_EQ(BulletPool::Instance()->object.GetAllInChildren<ExpBullet>().size(), Lying(1).size());
}

TEST_F(Orbs, AreSpreadByAClientThatBecameMasterLate) {
    Remove(0);
    ASSERT_TRUE(WaitUntil([&] { return Client(1).IsMasterClient(); }));
    Spread(1);
    EXPECT_EQ(std::ssize(Lying(1)), pointCount);
}

TEST_F(Orbs, GoToExactlyOneOfTwoWhoTouchInTheSameFrame) {
    Spread(0);
    const Vec3 place = engine::Flat(Lying(0).at(0));
    Hero().Teleport(place);
    Rival().Teleport(place);
    Wait(0.5f);

    // One of the two must come away with nothing and the other with the worth of a whole orb.
    EXPECT_EQ(std::min(ExpOf(hero, 0), ExpOf(rival, 0)), 0);
    EXPECT_TRUE(Contains(GrowthTable::Get().expValue, ExpOf(hero, 0) + ExpOf(rival, 0)));
    for (const UnitId id : {hero, rival}) EXPECT_EQ(ExpOf(id, 0), ExpOf(id, 1));
    for (const int client : Clients()) EXPECT_FALSE(Lying(client).contains(0));
}

TEST_F(Orbs, AreLeftByAUnitThatCannotLoot) {
    Spread(0);
    OnEveryClient(hero, [](DynamicUnit& unit) { unit.canLootExp = false; });
    Place(hero, engine::Flat(Lying(0).at(0)));
    Wait(0.5f);
    EXPECT_EQ(std::ssize(Lying(0)), pointCount);
    EXPECT_EQ(ExpOf(hero, 0), 0);
}

TEST_F(Orbs, IgnoreForgedAndMalformedEvents) {
    const auto raise = [&](int client, std::uint8_t code, engine::NetValues content,
                           EventReceivers to = EventReceivers::All) {
        Client(client).RaiseEvent(code, std::move(content), to);
        Deliver();
    };
    // The first comes from a client that is not the master, the second from the master but with a
    // value too many.
    raise(1, ExpSpawner::spawnEvent, Pack(engine::Vec2{9, 9}));
    raise(0, ExpSpawner::spawnEvent, Pack(engine::Vec2{9, 9}, 7));
    EXPECT_TRUE(Lying(1).empty());

    Spread(0);
    const int worth = GrowthTable::Get().expValue.front();
    // In turn: a grant from the wrong client, for an orb past the last id of 4, with a negative
    // worth, and with no worth. Then claims with a negative id, with a float for an id, and from a
    // client that does not own the rival.
    raise(1, ExpSpawner::grantEvent, Pack(rival, 0, worth));
    raise(0, ExpSpawner::grantEvent, Pack(rival, pointCount, worth));
    raise(0, ExpSpawner::grantEvent, Pack(rival, 0, -worth));
    raise(0, ExpSpawner::grantEvent, Pack(rival, 0));
    raise(1, ExpSpawner::claimEvent, Pack(rival, -1));
    raise(1, ExpSpawner::claimEvent, Pack(rival, 0.0f));
    raise(0, ExpSpawner::claimEvent, Pack(rival, 0), EventReceivers::Others);
    for (const int client : Clients()) EXPECT_EQ(ExpOf(rival, client), 0);

    // The same orb can still be claimed properly, so none of the refused events used it up.
    raise(1, ExpSpawner::claimEvent, Pack(rival, 0));
    EXPECT_GT(ExpOf(rival, 1), 0);
}

}  // namespace
