/*
 * Copies the gem and cash balances from the save into the labels, on enabling and again at each
 * change event.
 */
#include "screens/widgets/UICurrency.h"

#include "core/EventDispatcher.h"
#include "data/save/BaseRoamingData.h"
#include "screens/Navigation.h"

void UICurrency::LoadData() {
    const CurrencyRoamingData& wallet = BaseRoamingData::Instance().GetCurrencyRoamingData();
    if (textGem) textGem->text = std::to_string(wallet.Gem());
    if (textCash) textCash->text = std::to_string(wallet.Cash());
}

void UICurrency::OnCreate() {
    buttonGems->onClick.Add(this, OpenStoreOnGemsAndCash);
    buttonCashs->onClick.Add(this, OpenStoreOnGemsAndCash);
}

void UICurrency::OnEnable() {
    // Read first, since changes made while the bar was disabled did not reach it.
    LoadData();
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        bus->RegisterListener(EventID::GemChange, {this, &UICurrency::HandleCurrencyChange});
        bus->RegisterListener(EventID::CashChange, {this, &UICurrency::HandleCurrencyChange});
    }
}

void UICurrency::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Instance()) {
        // The same pairs as in OnEnable, so that enabling the bar again does not leave it
        // registered twice.
        bus->RemoveListener(EventID::GemChange, {this, &UICurrency::HandleCurrencyChange});
        bus->RemoveListener(EventID::CashChange, {this, &UICurrency::HandleCurrencyChange});
    }
}
