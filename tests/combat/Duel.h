#pragma once

#include "core/Search.h"
#include "support/Arena.h"

// Two clients: the hero under test on the master at the origin, and a rival on the other client, three units ahead and
// facing it. Neither has any armour, so that damage is exact.
class Duel : public Arena {
public:
    static constexpr float deliverySeconds = 0.1f;
    // With a chance of 8 %, the lowest in the tables, one run in a quarter of a million would draw nothing.
    static constexpr int manyHits = 150;

    const UnitId hero;
    const UnitId rival;

    explicit Duel(const UnitSetup& heroSetup = {}, UnitType rivalType = UnitType::Samnite,
                  ArenaSetup setup = {.clients = 2})
        : Arena(std::move(setup)),
          hero(Spawn(heroSetup)),
          rival(Spawn({.type = rivalType, .position = {0, 0, 3}, .facing = {0, 0, -1}, .owner = 1})) {
        for (const UnitId id : {hero, rival}) OnEveryClient(id, [](DynamicUnit& unit) { unit.SetArmor(0); });
    }

    DynamicUnit& Hero() { return Unit(hero); }
    DynamicUnit& Rival() { return Unit(rival); }
    void Deliver() { Wait(deliverySeconds); }

    void SetHealth(UnitId id, float share) {
        OnEveryClient(id, [=](DynamicUnit& unit) { unit.SetHealth(unit.MaxHealth() * share); });
    }
    bool HasEffect(UnitId id, const std::string& name, int client) { return Contains(EffectsOn(id, client), name); }

    // From the attacker's client, and until the other has heard of it. Gives the health that the victim lost.
    float Strike(UnitId attacker, UnitId victim, float damage, AttackType type = AttackType::Melee) {
        const float before = Unit(victim).Health();
        const int client = Unit(attacker, 0).IsMine() ? 0 : 1;
        Unit(victim, client).SyncTakeDamage(damage, type, &Unit(attacker, client));
        Deliver();
        return before - Unit(victim).Health();
    }

    // Light hits, until the chance behind `hasHappened` is drawn. False if it never is.
    bool StrikeUntil(UnitId attacker, UnitId victim, AttackType type, const std::function<bool()>& hasHappened) {
        for (int hits = 0; hits < manyHits && !hasHappened(); ++hits) Strike(attacker, victim, lightHit, type);
        return hasHappened();
    }

    // The hero kills a new bot, far from everyone.
    void KillBot() {
        const UnitId bot = Spawn({.type = UnitType::BotBaseBall, .position = {20, 0, 20}, .isBot = true});
        Strike(hero, bot, 1e5f, AttackType::Extra);
    }

    // Checks a number of the unit on both clients.
    void ExpectEverywhere(UnitId id, const std::function<float(DynamicUnit&)>& read, float expected,
                          float slack = 0.01f) {
        for (const int client : Clients())
            EXPECT_NEAR(read(Unit(id, client)), expected, slack) << "on client " << client;
    }

    static constexpr float lightHit = 2;
};
