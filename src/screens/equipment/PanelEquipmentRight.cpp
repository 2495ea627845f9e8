/*
 * Spends duct tape on the chosen piece and previews what the picked tape would do. The chosen
 * piece is looked up in the save on each use, so no pointer to it is stored here. A redraw
 * rebuilds a preview in HeroManager, compares its level with the saved one and hands the gain to
 * PanelEquipmentUI for the list. An upgrade writes the exp to the saved record, then clears the
 * previews and draws both sides again.
 */
#include "screens/equipment/PanelEquipmentRight.h"

#include "core/AnalyticsConstants.h"
#include "core/EventDispatcher.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"
#include "screens/Refusals.h"
#include "screens/equipment/PanelEquipment.h"
#include "screens/showcase/HeroManager.h"
#include "screens/upgrade/MaxUpgrade.h"
#include "services/GameLocalize.h"

namespace {

constexpr char cannotUpgrade[] = "ITEM CAN'T UPGRADE";

EquipmentRoamingData& SavedEquipment() { return BaseRoamingData::Instance().GetEquipmentRoamingData(); }
bool CanGrow(const EquipmentUserData& piece) { return piece.Data()->canUpgrade && !piece.isMaxLevel(); }
// With a maximum of 1000 and 940 exp on the piece, 60 are still to gain.
int ExpToTop(const EquipmentUserData& piece) { return EquipmentUserData::GetMaxExp() - piece.exp; }

}  // namespace

EquipmentUserData* PanelEquipmentRight::ItemUserData() {
    const EquipmentType chosen = HeroManager::Instance()->equipmentTypeChoose;
    return chosen == EquipmentType::None ? nullptr : &SavedEquipment().GetItem(chosen);
}

// A piece that cannot be upgraded is offered at no price, rather than at one that it would refuse.
int PanelEquipmentRight::TotalCoinCostMax() const {
    const EquipmentUserData* piece = ItemUserData();
    return piece && CanGrow(*piece) ? PriceOfMaxUpgrade(SavedEquipment().itemExps, ExpToTop(*piece)) : 0;
}

// The first check that fails gives the message, so their order matters. The null check must
// precede those that read the piece, and the price is tested last.
bool PanelEquipmentRight::CanUpgrade(bool isUpgradeMax) const {
    const EquipmentUserData* piece = ItemUserData();
    if (!piece) return Decline("NEED SELECT ITEM", refusalAccepted);
    if (!piece->isUnlocked) return DeclineWithBoxes("NEED UNLOCK ITEM");
    if (!CanGrow(*piece)) return Decline(cannotUpgrade);
    if (SavedEquipment().itemExps.empty()) return DeclineWithBoxes("NOT ENOUGH ITEM UPGRADE");
    // A max upgrade takes its items from the stock itself, so it needs no picks.
    if (!isUpgradeMax && TotalClick(true) <= 0) return Decline("SELECT ITEM UPGRADE", refusalAccepted);
    return CanAfford(isUpgradeMax);
}

void PanelEquipmentRight::UpdateButtonItemExp() {
    BindStock(SavedEquipment().itemExps, &EquipmentExpUserData::quipmentExpType);
}

void PanelEquipmentRight::UpdateEuipmentFake() {
    const EquipmentUserData* piece = ItemUserData();
    if (!piece) return;
    // The preview is made anew from the saved exp on each call, so picks do not pile up. With 100
    // saved and 75 picked, a second call starts from 100 again, not from 175. The saved piece
    // stays unchanged.
    EquipmentUserData& preview = HeroManager::Instance()->equipmentExpFake.emplace(piece->equipmentType);
    preview.exp = piece->exp;
    preview.AddExp(TotalClick(true));
}

void PanelEquipmentRight::OnDisable() {
    UpgradePanel::OnDisable();
    // HeroManager may already be gone when the scene ends.
    if (HeroManager* heroes = HeroManager::Instance()) heroes->equipmentExpFake.reset();
}

void PanelEquipmentRight::Show(UnitUserData& /*hero*/) {
    // The stock is bound even when no piece is chosen, hence before the early return.
    UpdateButtonItemExp();
    const EquipmentUserData* piece = ItemUserData();
    if (!piece) {
        ShowProgress({}, colorWhite, colorBlue);
        return;
    }
    // Must run before the progress is built, which reads the preview without checking that there
    // is one.
    UpdateEuipmentFake();
    textTitle->text = GameLocalize::GetTextTab(piece->Data()->nameKey);
    imageIcon->sprite = piece->Data()->spriteSkill;
    imageIcon->material = piece->isUnlocked ? engine::ImageMaterial::Normal : engine::ImageMaterial::Grey;

    const Progress progress{.level = piece->Level(),
                            .previewLevel = HeroManager::Instance()->equipmentExpFake->Level(),
                            .expInLevel = piece->ExpCurrentLevel(),
                            .span = piece->ExpUpdate(),
                            .isMaxLevel = piece->isMaxLevel()};
    // The exchange reads the flag and clears it at once, so one gained level is celebrated by one
    // redraw only.
    ShowProgress(progress, colorWhite, colorBlue, std::exchange(isUpgrade, false));
    if (progress.previewLevel == progress.level) return;
    // Passes the difference: a piece at level 2 with a preview at level 5 is recorded as 3.
    PanelEquipmentUI::Instance()->SetFakeEquipment(piece->equipmentType, progress.previewLevel - progress.level,
                                                   TotalClick(true));
}

// The reason comes first, even on a button with nothing left.
bool PanelEquipmentRight::CanPick(bool hasItemLeft) const {
    const EquipmentUserData* piece = ItemUserData();
    if (!piece) return Decline("SELECT ITEM");
    if (!piece->isUnlocked) return DeclineWithBoxes("UNLOCK ITEM");
    return (CanGrow(*piece) || Decline(cannotUpgrade)) && hasItemLeft;
}

void PanelEquipmentRight::HandlePicksChanged() {
    Refresh();
    // Needed besides the refresh, which leaves the list alone when the picks bring no new level.
    // It follows the refresh so that the rows find the new record.
    PanelEquipmentUI::Instance()->panelEquipmentLeft->UpgradeItemChoose();
}

// Dereferences the chosen piece without a check, so one must be chosen before this is called.
int PanelEquipmentRight::UseStockForMax() { return UseStock(SavedEquipment().itemExps, ExpToTop(*ItemUserData())).exp; }

void PanelEquipmentRight::AddExp(int gain) {
    EquipmentUserData& piece = *ItemUserData();
    // Taken before the exp is added; a gain that stays within the level leaves isUpgrade false.
    const int levelEquipmentOld = piece.Level();
    piece.AddExp(gain);
    isUpgrade = piece.Level() != levelEquipmentOld;
    SavedEquipment().CleanItemExps();
    EventDispatcherExtension::PostEvent(EventID::UpgradeEquipment);
}

void PanelEquipmentRight::HandleUpgraded() {
    // The recorded gains were counted from the state before the upgrade. They go before the
    // redraw, or the rows would still show them.
    PanelEquipmentUI::Instance()->equipmentFakes.clear();
    HandlePicksChanged();
}

std::string_view PanelEquipmentRight::SpendSource() const { return AnalyticsConstants::upgrade_equipment; }
