/*
 * Fills one store row from a pack and carries out its purchase. SetData keeps a copy of the pack,
 * and the buy button later acts on that copy. A gem pack goes to the platform's purchase service,
 * while a cash pack is settled here against the gem balance.
 */
#include "screens/store/EconomyItemUI.h"

#include "core/GameSetup.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "screens/Refusals.h"
#include "services/GameIAP.h"
#include "services/GameLocalize.h"
#include "ui/message/PopupMessageData.h"

namespace {

constexpr char source[] = "Store";

// For a price of 50 and a first item of quantity 1000, this takes 50 gems and adds 1000 cash. A
// pack without items returns before anything is charged.
void BuyCash(const EconomyData& pack) {
    if (pack.baseItems.items.empty()) return;
    const BaseItem cash{0, pack.baseItems.items.front().quantity, ItemType::Cash};
    const BaseItem price{0, pack.price, ItemType::Gem};
    // The balance is tested before either change, since both run unconditionally below.
    if (!DataUtility::CanSpentData(price)) {
        OfferToBuy("NOT ENOUGH GEMS!");
        return;
    }
    DataUtility::AddData(cash, source, false);
    DataUtility::AddSpentData(price, source, false);
    ShowRewardMessage(GameLocalize::GetText("ui/transaction_successful"), {cash});
}

}  // namespace

void EconomyItemUI::SetData(const EconomyData& entry) {
    economyData = entry;
    textTitle->text = entry.title;
    textQuantity->text = std::to_string(entry.quantity);
    textContent->text = entry.content;
    imageIcon->sprite = entry.spriteIcon;
    imageIcon->SetNativeSize();

    // The row shows one price text at a time: the gem price with its background, or the store's
    // price looked up by product id.
    const bool costsGems = entry.type == EconomyType::CASH;
    textPriceIAP->object.SetActive(!costsGems);
    textPriceCash->object.SetActive(costsGems);
    goBG->SetActive(costsGems);
    if (costsGems) {
        textPriceCash->text = std::to_string(entry.price);
    } else {
        textPriceIAP->text = GameSetup::GetPriceById(entry.productID);
    }
}

void EconomyItemUI::OnCreate() { buttonBuy->onClick.Add(this, &EconomyItemUI::Buy); }

// Without a pack set, nothing is bought.
void EconomyItemUI::Buy() {
    if (economyData && economyData->type == EconomyType::GEM) {
        const engine::Product product = engine::GetPurchaseProvider().GetProduct(economyData->productID);
        GameIAP::Instance().Purchase(product, AnalyticsConstants::iap_purchased);
    } else if (economyData) {
        BuyCash(*economyData);
    }
    // The one write that holds both the price and the cash.
    BaseRoamingData::Instance().GetCurrencyRoamingData().SaveData();
}
