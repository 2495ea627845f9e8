/*
 * Runs the opening of the two store boxes and the lists of their drop rates. A tap is checked
 * against the balance, then locks both boxes and starts the spin. When the delay ends, a reward is
 * drawn, swapped if the player already owns it, and added to the save while the price is booked.
 * The drawing and the help lists read the same random table, so the rates on screen belong to the
 * actual draw.
 */
#include "screens/store/PanelStoreRightHero.h"

#include "core/EventDispatcher.h"
#include "core/Log.h"
#include "core/PathConstants.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/Navigation.h"
#include "screens/Refusals.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/message/PopupMessageData.h"

namespace {

// What sets the two boxes apart.
struct BoxRules {
    const char* source;
    EventID opened;
    // Only a reward of this type is tested for being a duplicate.
    ItemType prize;
    BaseItem forDuplicate;  // in place of a prize that the player owns
};

// An owned hero turns into 10 EnergyDrink100, and an owned piece of equipment into 10 DuctTape75.
constexpr int duplicateQuantity = 10;
constexpr BoxRules characterBox{"Character Box",
                                EventID::OpenMachineCharacter,
                                ItemType::Hero,
                                {static_cast<int>(HeroExpType::EnergyDrink100), duplicateQuantity, ItemType::HeroExp}};
constexpr BoxRules equipmentBox{
    "Equipment Box",
    EventID::OpenMachineEquipment,
    ItemType::Equipment,
    {static_cast<int>(EquipmentExpType::DuctTape75), duplicateQuantity, ItemType::EquipmentExp}};

const CurrencyRoamingData& Wallet() { return BaseRoamingData::Instance().GetCurrencyRoamingData(); }

BaseItem Price(bool isFree) {
    if (isFree) return {0, PanelStoreRightHero::ticketPrice, ItemType::Ticket};
    return {0, PanelStoreRightHero::gemPrice, ItemType::Gem};
}

// The reward is a copy, so the swap does not reach the table. Ownership is tested before the
// reward is added, so it reflects the state before this opening, and the message shows the item
// after the swap.
void Exchange(const BoxRules& rules, const BaseItem& price, BaseItem reward) {
    if (reward.type == rules.prize && PanelStoreRightHero::IsUnlockItem(reward)) reward = rules.forDuplicate;
    ShowRewardMessage("REWARD", {reward});
    // Reward and price belong in the same SaveTogether call; keep both inside it.
    BaseRoamingData::SaveTogether([&] {
        DataUtility::AddData(reward, rules.source, true);
        DataUtility::AddSpentData(price, rules.source, true);
    });
    Log::Info("id: ", reward.id, ", quantity: ", reward.quantity, ", type: ", reward.type);
}

// Cut, not rounded, at the second decimal.
std::string PercentText(float rate) { return engine::FloatText(std::trunc(rate * 10000) / 100) + '%'; }

}  // namespace

// Clearing first leaves no old pair behind. Each kind with a positive rate uses two texts, so
// three kinds need six; at() throws when there are too few.
void PanelStoreRightHelp::SetData(bool isCharacterBox) {
    for (engine::Text* text : texts) text->text.clear();
    std::size_t next = 0;
    for (const ItemType type : DataUtility::EnumToList<ItemType>()) {
        const float rate = PanelStoreRightHero::Box(isCharacterBox).listRandomItems.GetRate(type);
        if (rate <= 0) continue;
        texts.at(next++)->text = PathConstants::ItemName(type);
        texts.at(next++)->text = PercentText(rate);
    }
}

const std::vector<BoxStore>& PanelStoreRightHero::BoxStores() { return StoreTable::Get().boxStores; }

// The table must list the character box first and the equipment box second.
const BoxStore& PanelStoreRightHero::Box(bool isCharacterBox) { return BoxStores().at(isCharacterBox ? 0 : 1); }

// Kinds other than heroes and equipment count as not owned, so they are never swapped.
bool PanelStoreRightHero::IsUnlockItem(const BaseItem& item) {
    BaseRoamingData& save = BaseRoamingData::Instance();
    switch (item.type) {
        case ItemType::Hero: return save.GetUnitRoamingData().GetUnit(static_cast<UnitType>(item.id)).isUnlocked;
        case ItemType::Equipment:
            return save.GetEquipmentRoamingData().GetItem(static_cast<EquipmentType>(item.id)).isUnlocked;
        default: return false;
    }
}

// With five tickets both labels read 5/1.
void PanelStoreRightHero::Refresh() {
    const std::string tickets = std::to_string(Wallet().Ticket()) + '/' + std::to_string(ticketPrice);
    textbuttonCharacterBoxFree->text = tickets;
    textbuttonEquipmentBoxFree->text = tickets;
}

void PanelStoreRightHero::OpenHelp(bool isCharacterBox) {
    PanelStoreRightHelp& help = *(isCharacterBox ? panelStoreRightHelpCharacterBox : panelStoreRightHelpEquipmentBox);
    help.object.SetActive(true);
    help.SetData(isCharacterBox);
}

bool PanelStoreRightHero::CloseHelp() {
    bool wasOpen = false;
    for (PanelStoreRightHelp* help : {panelStoreRightHelpCharacterBox.Get(), panelStoreRightHelpEquipmentBox.Get()}) {
        // A list whose tab is hidden does not count as open, so it does not use up the back key.
        if (!help || !help->object.IsActiveInHierarchy()) continue;
        help->object.SetActive(false);
        wasOpen = true;
    }
    return wasOpen;
}

void PanelStoreRightHero::OnCreate() {
    buttonCharacterBoxFree->onClick.Add(this, [this] { AskToOpen(true, true); });
    buttonCharacterBoxGem->onClick.Add(this, [this] { AskToOpen(true, false); });
    buttonEquipmentBoxFree->onClick.Add(this, [this] { AskToOpen(false, true); });
    buttonEquipmentBoxGem->onClick.Add(this, [this] { AskToOpen(false, false); });
    buttonHelpCharacterBox->onClick.Add(this, [this] { OpenHelp(true); });
    buttonHelpEquipmentBox->onClick.Add(this, [this] { OpenHelp(false); });
}

void PanelStoreRightHero::OnEnable() {
    // Leaving the tab during a spin means FinishOpening does not run to lift the lock, so it is
    // lifted here.
    canOpenBox = true;
    panelStoreRightHelpCharacterBox->object.SetActive(false);
    panelStoreRightHelpEquipmentBox->object.SetActive(false);
    Refresh();
}

// The only balance check on the way to an opening. Taps during a spin are dropped, and a failed
// check starts nothing and posts no event.
void PanelStoreRightHero::AskToOpen(bool isCharacterBox, bool isFree) {
    if (!canOpenBox) return;
    if (isFree && Wallet().Ticket() < ticketPrice) {
        Refuse("NOT ENOUGH TICKET");
    } else if (!isFree && Wallet().Gem() < gemPrice) {
        OfferToBuy("NOT ENOUGH GEM!", OpenStoreOnGemsAndCash);
    } else {
        StartOpening(isCharacterBox, isFree);
        // Counted at the tap, even if the tab is left before the box opens.
        EventDispatcherExtension::PostEvent((isCharacterBox ? characterBox : equipmentBox).opened);
    }
}

// The lock covers both boxes, so the second cannot start while the first spins. The lambda copies
// the two flags because they are gone when it runs, 4 seconds later.
void PanelStoreRightHero::StartOpening(bool isCharacterBox, bool isFree) {
    canOpenBox = false;
    (isCharacterBox ? skeletonAnimationCharacter : skeletonAnimationEquipment)->SetAnimation(0, spinClip, false);
    StartRoutine(
        EffectUIManager::Instance().IEDelay(spinSeconds, [=, this] { FinishOpening(isCharacterBox, isFree); }));
}

// The reward is drawn only now, not at the tap. Refresh comes last so that the labels show the
// tickets left after payment.
void PanelStoreRightHero::FinishOpening(bool isCharacterBox, bool isFree) {
    RestBoxes();
    canOpenBox = true;
    // An empty box costs nothing.
    if (const std::optional<BaseItem> reward = Box(isCharacterBox).listRandomItems.RandomReward()) {
        Exchange(isCharacterBox ? characterBox : equipmentBox, Price(isFree), *reward);
    }
    Refresh();
}

// Resets both boxes, so callers need not know which one was spinning; OnDisable relies on this
// too.
void PanelStoreRightHero::RestBoxes() {
    skeletonAnimationCharacter->SetAnimation(0, idleClip, false);
    skeletonAnimationEquipment->SetAnimation(0, idleClip, false);
}
