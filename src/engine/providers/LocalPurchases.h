#pragma once

#include "engine/gui/Image.h"
#include "engine/providers/ProviderOverlay.h"
#include "engine/providers/PurchaseProvider.h"

namespace engine {

// Asks the player to confirm or cancel a purchase.
class PurchaseDialog final : public ProviderOverlay {
public:
    static constexpr char templatePath[] = "Providers/PurchaseDialog";

    Ref<Button> buttonConfirm;
    Ref<Image> imageProduct;
    Ref<Text> textName;
    Ref<Text> textPrice;

private:
    void OnCreate() override;
};

// Stands in for a store, and charges nothing. Its catalogue is assets/Providers/Products.json.
class LocalPurchases final : public PurchaseProvider {
public:
    bool IsInitialized() const override { return !offers.empty(); }
    void Initialize() override;
    std::vector<Product> Products() const override;
    void Purchase(const Product& product) override;

private:
    struct Offer {
        std::string id;
        std::string nameTerm;
        std::string price;
        std::string icon;
    };

    std::vector<Offer> offers;
};

}  // namespace engine
