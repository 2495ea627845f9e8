// Which provider serves an App that was given none.

#include <algorithm>

#include "engine/providers/LocalAds.h"
#include "engine/providers/LocalAnalytics.h"
#include "engine/providers/LocalPurchases.h"
#include "engine/providers/SignInProvider.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// Initialising succeeds at once, but it raises no login event and LocalUser stays empty.
class NobodySignedIn final : public SignInProvider {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize() override { initialized = true; }
    std::optional<SignedInUser> LocalUser() const override { return {}; }

private:
    bool initialized = false;
};

template <class Provider, class StandIn>
Provider& InstalledOr() {
    Provider* installed = FindSlot<Provider>();
    return installed ? *installed : SetSlot<Provider>(std::make_shared<StandIn>());
}

}  // namespace

AdProvider& GetAdProvider() { return InstalledOr<AdProvider, LocalAds>(); }
AnalyticsProvider& GetAnalyticsProvider() { return InstalledOr<AnalyticsProvider, LocalAnalytics>(); }
PurchaseProvider& GetPurchaseProvider() { return InstalledOr<PurchaseProvider, LocalPurchases>(); }
SignInProvider& GetSignInProvider() { return InstalledOr<SignInProvider, NobodySignedIn>(); }

// Searches the list as it is at this moment. Before initialisation that list is empty, so the
// result has the requested id with an empty name and price.
Product PurchaseProvider::GetProduct(std::string_view id) const {
    const std::vector<Product> products = Products();
    const auto found = std::ranges::find(products, id, &Product::id);
    return found != products.end() ? *found : Product{std::string(id), {}, {}};
}

}  // namespace engine
