/*
 * Sells from a catalogue read from JSON, with a dialog as the checkout. Initialize must come
 * first, since Purchase looks the product up in the loaded offers and takes the name, price and
 * icon from there. The dialog's answer becomes the completed or the failed event.
 */
#include "engine/providers/LocalPurchases.h"

#include "engine/localization/Localization.h"
#include "engine/runtime/Json.h"

namespace engine {

void PurchaseDialog::OnCreate() {
    ProviderOverlay::OnCreate();
    buttonConfirm->onClick.Add(this, [this] { Close(true); });
}

void LocalPurchases::Initialize() {
    // A repeated call replaces the catalogue instead of doubling it.
    offers.clear();
    for (const Json& row : Json::Load("Providers/Products.json").Items()) {
        offers.push_back({row.Get<std::string>("id"), row.Get<std::string>("name"), row.Get<std::string>("price"),
                          row.Get<std::string>("icon")});
    }
}

std::vector<Product> LocalPurchases::Products() const {
    std::vector<Product> products;
    products.reserve(offers.size());
    for (const Offer& offer : offers) {
        products.push_back({offer.id, Localization::Get().Translate(offer.nameTerm), offer.price});
    }
    return products;
}

void LocalPurchases::Purchase(const Product& product) {
    // The product is copied into the callback, because the player answers after this call has
    // returned.
    const auto report = [this, product](bool paid) { (paid ? onPurchaseCompleted : onPurchaseFailed).Raise(product); };
    const auto offer = std::ranges::find(offers, product.id, &Offer::id);
    ProviderOverlay* overlay =
        offer != offers.end() ? ProviderOverlay::Prepare(PurchaseDialog::templatePath, report) : nullptr;
    // An unknown id, or another overlay on the screen, fails before Purchase returns.
    if (!overlay) {
        report(false);
        return;
    }
    auto& dialog = overlay->object.Require<PurchaseDialog>();
    dialog.imageProduct->sprite = offer->icon;
    dialog.textName->text = Localization::Get().Translate(offer->nameTerm);
    dialog.textPrice->text = offer->price;
    dialog.object.SetActive(true);
}

}  // namespace engine
