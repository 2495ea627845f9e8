/*
 * Checks what players see of a unit: its health bar, its fading in grass or when invisible, and
 * the marker under a player's own hero. The tests change a unit in an arena and wait for the
 * animation before they read fill amounts, colours or active flags. Where the view differs between
 * players, the arena has two clients, and the same unit id is looked up on each of them.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "support/Arena.h"
#include "units/UIHealthBar.h"
#include "units/heroes/Sagittarius.h"

namespace {

TEST(HealthBar, ShowsHealthGhostAndShield) {
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn());
    const UIHealthBar& bar = *unit.uiHealthBar;
    unit.SetHealth(unit.MaxHealth() * 0.8f);
    arena.Wait(1.5f);
    EXPECT_FLOAT_EQ(bar.imageHPMain->fillAmount, 0.8f);
    // The ghost bar holds the old value for a while: still full after 1.5 s, it has come down to
    // 0.8 by 2.7 s.
    EXPECT_FLOAT_EQ(bar.imageHPMainFake->fillAmount, 1);
    arena.Wait(1.2f);
    EXPECT_FLOAT_EQ(bar.imageHPMainFake->fillAmount, 0.8f);

    unit.SetShield(unit.MaxHealth() * 0.3f);
    arena.Wait(1.1f);
    EXPECT_FLOAT_EQ(bar.imageShieldBack->fillAmount, 1);
    // Health of 0.8 and a shield of 0.3 make 1.1. The back image is full at 1, and the front image
    // shows the 0.1 that goes beyond it.
    EXPECT_NEAR(bar.imageShieldFoward->fillAmount, 0.1f, 1e-5f);

    // What happens while it is hidden shows once it is back.
    unit.SetActiveHealthBar(false);
    unit.SetShield(0);
    unit.SetHealth(unit.MaxHealth() / 2);
    unit.SetActiveHealthBar(true);
    arena.Wait(1.1f);
    EXPECT_FLOAT_EQ(bar.imageHPMain->fillAmount, 0.5f);
    EXPECT_EQ(bar.imageShieldBack->fillAmount + bar.imageShieldFoward->fillAmount, 0);
}

// As when spinach raises it: nothing is told, and the bar catches up when the health next moves.
TEST(HealthBar, ShowsANewMaximumWithTheNextChangeOfHealth) {
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn());
    const UIHealthBar& bar = *unit.uiHealthBar;
    int statChanges = 0;
    unit.OnStatChange.Add(&statChanges, [&](IUnit&, StatType, float, float) { ++statChanges; });
    unit.SetMaxHealth(unit.MaxHealth() * 2);
    arena.Wait(1.1f);
    EXPECT_EQ(statChanges, 0);
    // The health itself did not move, so doubling the maximum halves the share, while the bar
    // keeps its old fill of 1.
    EXPECT_FLOAT_EQ(unit.HealthPercent(), 0.5f);
    EXPECT_EQ(bar.imageHPMain->fillAmount, 1);

    // Setting the same value is enough to make the bar read the new maximum.
    unit.SetHealth(unit.Health());
    arena.Wait(1.1f);
    EXPECT_FLOAT_EQ(bar.imageHPMain->fillAmount, 0.5f);
}

TEST(Fading, NeedsGrassAndLastsUntilTheLastPatchIsLeft) {
    Arena arena;
    DynamicUnit& unit = arena.Unit(arena.Spawn());
    const engine::Material& material = unit.body->material;
    // Outside grass the call has no effect, so the unit stays opaque.
    unit.FadeUnit(0, 0, false);
    EXPECT_EQ(material.color.a, 1);

    unit.inGrassCount = 1;
    unit.FadeUnit(0, 0, false);
    // Refused while the count of grass patches is above zero: the unit stays at alpha 0 with its
    // bar hidden. The same call works below, once the count is 0.
    unit.ShowUnit(true);
    arena.Wait(0.1f);
    EXPECT_EQ(material.color.a, 0);
    EXPECT_FALSE(unit.uiHealthBar->object.IsActive());

    unit.inGrassCount = 0;
    unit.ShowUnit(true);
    arena.Wait(0.1f);
    EXPECT_EQ(material.shader, engine::Shader::Diffuse);
    EXPECT_TRUE(unit.uiHealthBar->object.IsActive());
}

TEST(Fading, AnInvisibleArcherIsAGhostToHimselfAndComesBackWithADoubledCriticalRate) {
    Arena arena({.clients = 2});
    const UnitId id = arena.Spawn({.type = UnitType::Sagittarius});
    auto& archer = *arena.Unit(id).GetUnitType<Sagittarius>();
    archer.SyncBecomeInvisible();
    arena.Wait(0.1f);
    // The owner's client draws him faintly, while the other client hides him and does not accept
    // him as a target.
    EXPECT_FLOAT_EQ(archer.body->material.color.a, 0.4f);
    EXPECT_TRUE(arena.Unit(id, 1).isHidden);
    EXPECT_FALSE(arena.Unit(id, 1).IsValidAttack());

    arena.Unit(id).SetCritRate(0.2f);
    archer.isActiveDoubleCrit = true;
    archer.BecomeVisible();
    // Coming back turns the rate of 0.2 into 0.4, and DisableCanDoubleCrit takes it back to 0.2.
    EXPECT_FLOAT_EQ(archer.CritRate(), 0.4f);
    arena.Wait(1.6f);
    archer.DisableCanDoubleCrit();
    EXPECT_FLOAT_EQ(archer.CritRate(), 0.2f);
}

// Bots are often of the player's own kind, so each client marks its own hero, and nothing else, until it dies.
TEST(HeroMarker, ShowsUnderEachClientsOwnLivingHeroAlone) {
    Arena arena({.clients = 2});
    const UnitId first = arena.Spawn();
    const UnitId second = arena.Spawn({.position = {5, 0, 0}, .owner = 1});
    const UnitId bot = arena.Spawn({.position = {-5, 0, 0}, .isBot = true});
    arena.Wait(0.1f);
    const auto marked = [&](UnitId id, int client) {
        const engine::Object* marker = arena.Unit(id, client).object.FindChild("HeroMarker");
        // A unit without a marker object and one whose marker is switched off both count as
        // unmarked.
        return marker && marker->IsActiveInHierarchy();
    };
    // Its bar, too, is drawn over the others'.
    const auto barOrder = [&](UnitId id, int client) {
        return arena.Unit(id, client).uiHealthBar->object.Require<engine::Canvas>().sortingOrder;
    };
    for (const int client : {0, 1}) {
        EXPECT_EQ(marked(first, client), client == 0);
        EXPECT_EQ(marked(second, client), client == 1);
        EXPECT_FALSE(marked(bot, client));
        const UnitId own = client == 0 ? first : second;
        const UnitId other = client == 0 ? second : first;
        EXPECT_GT(barOrder(own, client), barOrder(other, client));
        EXPECT_GT(barOrder(own, client), barOrder(bot, client));
    }

    // The damage is far above the hero's health, and the attacker is passed as client 0's copy of
    // the second hero, matching the copy that is hit.
    arena.Unit(first, 0).SyncTakeDamage(1e6f, AttackType::Melee, &arena.Unit(second, 0));
    arena.Wait(0.5f);
    ASSERT_TRUE(arena.Unit(first, 0).isDead);
    EXPECT_FALSE(marked(first, 0));
    // The other player's living hero keeps its marker on that player's own client.
    EXPECT_TRUE(marked(second, 1));
}

}  // namespace
