#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {

// A consumable of the purchase service's catalogue.
struct Product {
    std::string id;
    std::string name;
    std::string localizedPrice;
};

// An in-app purchase service. Every Purchase ends in exactly one of the two events.
class PurchaseProvider {
public:
    Event<const Product&> onPurchaseCompleted;
    Event<const Product&> onPurchaseFailed;

    virtual ~PurchaseProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // Empty until it is initialised.
    virtual std::vector<Product> Products() const = 0;
    virtual void Purchase(const Product& product) = 0;

    // For an id that the catalogue lacks: a product with that id alone, whose purchase fails.
    Product GetProduct(std::string_view id) const;
};

// The one installed with SetSlot<PurchaseProvider>, or else the local stand-in.
PurchaseProvider& GetPurchaseProvider();

}  // namespace engine
