/*
 * Plays the equipment screens by pressing buttons by name, then checks both what is shown and what
 * was saved. The list tests cover wearing, level badges and the look of a row; the upgrade tests
 * cover picking tape, paying for it and being refused. Each test starts from a save that it fills
 * in first, and reads results back from a newly loaded save where storage matters.
 */
#include "screens/equipment/EquipmentCells.h"
#include "screens/equipment/PanelEquipmentRight.h"
#include "screens/items/ItemViews.h"
#include "screens/loadout/PanelLoadout.h"
#include "support/MenuApp.h"

using enum EquipmentType;

namespace {

// Gives back a function that edits a save: the shoes owned and expToTop short of the maximum, ten
// tapes of each kind, and the cash. Another setup can call the result itself and then add to the
// same save.
MenuApp::Progress OwnsShoes(int cash, int expToTop) {
    return [=](BaseRoamingData& save) {
        EquipmentRoamingData& equipment = save.GetEquipmentRoamingData();
        equipment.Unlock(FastShoes);
        equipment.GetItem(FastShoes).exp = EquipmentUserData::GetMaxExp() - expToTop;
        equipment.AddEquipmentExp(EquipmentExpType::DuctTape25, 10);
        equipment.AddEquipmentExp(EquipmentExpType::DuctTape75, 10);
        save.GetCurrencyRoamingData().SetCash(cash);
    };
}

std::vector<int> SavedTapes() {
    // Held in a local so that the save outlives the loop; before C++23 a temporary inside the
    // range expression would be destroyed too early.
    const auto saved = MenuApp::OnDisk();
    std::vector<int> counts;
    for (const BaseItem& stack : saved->GetEquipmentRoamingData().itemExps) counts.push_back(stack.quantity);
    return counts;
}

// Falls below zero when the saved experience has gone past the maximum.
int SavedExpToTop() {
    return EquipmentUserData::GetMaxExp() - MenuApp::OnDisk()->GetEquipmentRoamingData().GetItem(FastShoes).exp;
}

TEST(EquipmentList, AHeroWearsFourPiecesAtMost) {
    MenuApp app([](BaseRoamingData& save) {
        for (const EquipmentType piece : {FastShoes, FireExtinguisher, VampireCoat, Spinach, Headphone}) {
            save.GetEquipmentRoamingData().Unlock(piece);
        }
    });
    app.PressEach({"Equipment", "FastShoes/Equip", "FireExtinguisher/Equip", "VampireCoat/Equip"});
    // With three pieces worn there is room for a fourth. Once that is on, the fifth offers neither
    // button until another piece comes off.
    EXPECT_TRUE(app.Has("Headphone/Equip"));
    app.Press("Spinach/Equip");
    EXPECT_FALSE(app.Has("Headphone/Equip") || app.Has("Headphone/Remove"));
    app.PressEach({"FastShoes/Remove", "Headphone/Equip"});

    const auto saved = app.OnDisk();
    EXPECT_EQ(saved->GetEquipmentRoamingData().GetItems(UnitType::Samnite).size(), 4u);
    EXPECT_FALSE(saved->GetEquipmentRoamingData().GetItem(FastShoes).IsEquiped(UnitType::Samnite));

    app.PressEach({"Back", "Heroes", "Slot1"});
    // The coat went on third, but with the shoes off it is second, which is Slot1 when counting
    // from zero.
    EXPECT_EQ(app.Shown<PanelEquipmentRight>().textTitle->text, "Vampire Coat");
}

TEST(EquipmentList, TheLoadoutShowsAPieceAtTheLevelOfTheList) {
    for (const int level : {0, 1, 4}) {
        MenuApp app([level](BaseRoamingData& save) {
            EquipmentRoamingData& equipment = save.GetEquipmentRoamingData();
            equipment.Unlock(FastShoes);
            equipment.GetItem(FastShoes).exp = EquipmentUserData::CalculateExp(level);
            equipment.GetItem(FastShoes).Equip(UnitType::Samnite);
        });
        // A hidden badge counts as empty, whatever text it still holds.
        const auto badge = [](const engine::Object& level, const engine::Text& text) {
            return level.IsActiveInHierarchy() ? text.text : "";
        };
        // Levels are stored from zero and shown from one, and the first has no badge: 0 gives
        // nothing, 1 gives "2" and 4 gives "5".
        const std::string shown = level > 0 ? std::to_string(level + 1) : "";
        app.Press("Heroes");
        const auto& slot = app.Shown<PanelLoadout>().buttonEquipments[0]->object.Require<UIEquipmentItem>();
        EXPECT_EQ(badge(*slot.goLevel, *slot.textLevel), shown) << level;
        app.PressEach({"Back", "Equipment"});
        const auto rows = app.scene.FindComponents<EquipmentRowUI>();
        const auto shoes =
            std::ranges::find(rows, "FastShoes", [](const EquipmentRowUI* row) { return row->object.name; });
        ASSERT_NE(shoes, rows.end());
        const EquipmentRowUI& row = **shoes;
        EXPECT_EQ(badge(*row.goLevel, *row.textLevel), shown) << level;
    }
}

TEST(EquipmentList, AnOwnedPieceIsFramedInItsIconsTintAndALockedOneIsFaded) {
    MenuApp app(OwnsShoes(0, 100));
    app.Press("Equipment");
    // The name has to be one of the listed rows, as the result is used without a check. The
    // reference is to the component itself, so it stays good after the local list is gone.
    const auto rowOf = [&](std::string_view name) -> EquipmentRowUI& {
        const auto rows = app.scene.FindComponents<EquipmentRowUI>();
        const auto row = std::ranges::find(rows, name, [](const EquipmentRowUI* each) { return each->object.name; });
        return **row;
    };
    for (const char* name : {"FastShoes", "FireExtinguisher"}) {
        EquipmentRowUI& row = rowOf(name);
        // The odd tint and alpha show what UpgradeItem sets: it keeps the colour, replaces the
        // alpha with 1 or 0.5, and copies the result to the outline.
        row.imageIcon->color = {0.2f, 0.4f, 0.6f, 0.3f};
        row.UpgradeItem();
    }
    EXPECT_EQ(rowOf("FastShoes").imageIcon->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(rowOf("FastShoes").imageOutline->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    const EquipmentRowUI& locked = rowOf("FireExtinguisher");
    EXPECT_EQ(locked.imageIcon->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(locked.imageOutline->color.a, 0.5f);
    EXPECT_EQ(locked.imageOutline->material, locked.materialBlackWhite);
}

TEST(EquipmentUpgrade, PickedTapeIsPreviewedAndPaidForInOneWrite) {
    MenuApp app(OwnsShoes(150, 100));
    app.Press("Equipment");
    EXPECT_FALSE(app.Has("Upgrade"));
    // Two tapes of 25 and one of 75 make 125 experience for 150 cash, which is exactly what the
    // wallet holds.
    app.PressEach({"FastShoes/Choose", "Item0", "Item0", "Item1"});
    EXPECT_EQ(app.Shown<PanelEquipmentRight>().textCoinUpgrade->text, "150");
    EXPECT_TRUE(app.Shows("9+1"));

    const int writes = app.Writes();
    app.Press("Upgrade");
    // Cash, experience and tape must go to disk together; with several writes an interruption
    // could save the payment without the gain.
    EXPECT_EQ(app.Writes(), writes + 1);
    EXPECT_EQ(app.Wallet().Cash(), 0);
    // 125 on a gap of 100 ends 25 past the maximum, so nothing is cut off here.
    EXPECT_EQ(SavedExpToTop(), -25);
    EXPECT_EQ(SavedTapes(), (std::vector{8, 9}));
    app.Press("Item0");
    EXPECT_TRUE(app.Shows("ITEM CAN'T UPGRADE"));
}

TEST(EquipmentUpgrade, UpgradeMaxUsesTheTapeThatItChargedFor) {
    MenuApp app(OwnsShoes(100, 100));
    app.PressEach({"Equipment", "FastShoes/Choose", "Item1", "UpgradeMax"});
    // The gap of 100 takes four tapes of 25, for 60 cash. The 75 picked by hand beforehand is
    // neither used nor charged, and the picks are back to zero.
    EXPECT_EQ(app.Wallet().Cash(), 40);
    EXPECT_EQ(SavedExpToTop(), 0);
    EXPECT_EQ(SavedTapes(), (std::vector{6, 10}));
    EXPECT_EQ(app.Shown<PanelEquipmentRight>().TotalClick(true), 0);
}

TEST(EquipmentUpgrade, RefusalsSayWhyAndTakeNothing) {
    MenuApp app(OwnsShoes(29, 100));
    const auto expectRefusal = [&](const char* button, const char* message) {
        app.Press(button);
        EXPECT_TRUE(app.Shows(message)) << message;
    };
    app.PressEach({"Equipment", "FireExtinguisher/Choose"});
    expectRefusal("Upgrade", "NEED UNLOCK ITEM");
    app.Back();
    app.Press("FastShoes/Choose");
    expectRefusal("Upgrade", "SELECT ITEM UPGRADE");
    // The message from the last refusal is closed first, so that the tape below can be tapped.
    app.PressEach({"OK, I'M FINE", "Item0"});
    expectRefusal("Upgrade", "NOT ENOUGH CASH!");
    app.Press("BUY");
    EXPECT_TRUE(app.IsOpen(PanelType::PANEL_STORE));
    EXPECT_EQ(app.Wallet().Cash(), 29);
    EXPECT_EQ(SavedTapes(), (std::vector{10, 10}));
}

TEST(EquipmentUpgrade, APickSaysWhyEvenWhenTheTapeIsAllPicked) {
    MenuApp app([](BaseRoamingData& save) {
        // 1000 short of the top, so ten tapes of 25 can all be picked without reaching it.
        OwnsShoes(0, 1000)(save);
        save.GetEquipmentRoamingData().Unlock(Toolkit);
    });
    app.PressEach({"Equipment", "FastShoes/Choose"});
    for (int picked = 0; picked < 10; ++picked) app.Press("Item0");
    for (const auto& [piece, message] :
         {std::pair{"FireExtinguisher/Choose", "UNLOCK ITEM"}, std::pair{"Toolkit/Choose", "ITEM CAN'T UPGRADE"}}) {
        // No Item0 tape is left to pick, yet the message has to name what is wrong with the piece
        // and not the lack of tape.
        app.PressEach({piece, "Item0"});
        EXPECT_TRUE(app.Shows(message)) << message;
        app.Back();
    }
    // Ten picks of 25 are still counted: the refused taps neither added to them nor cleared them.
    EXPECT_EQ(app.Shown<PanelEquipmentRight>().TotalClick(true), 250);
}

TEST(EquipmentUpgrade, APieceThatCannotGrowHasNoPrice) {
    MenuApp app([](BaseRoamingData& save) {
        OwnsShoes(5000, 100)(save);
        save.GetEquipmentRoamingData().Unlock(Toolkit);
    });
    app.PressEach({"Equipment", "FastShoes/Choose"});
    // Shows that the shoes do have a price, so the "0" that follows proves the label was reset for
    // the new piece.
    EXPECT_NE(app.Shown<PanelEquipmentRight>().textCoinUpgradeMax->text, "0");
    app.Press("Toolkit/Choose");
    EXPECT_EQ(app.Shown<PanelEquipmentRight>().textCoinUpgradeMax->text, "0");
    app.Press("UpgradeMax");
    EXPECT_TRUE(app.Shows("ITEM CAN'T UPGRADE"));
    EXPECT_EQ(app.Wallet().Cash(), 5000);
}

}  // namespace
