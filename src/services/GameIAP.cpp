/*
 * Records the source and shows the spinner before it calls the provider, so both are in place when
 * a result arrives.
 */
#include "services/GameIAP.h"

#include "screens/loading/PanelLoading.h"
#include "services/GameAnalytics.h"

void GameIAP::Purchase(const engine::Product& product, const std::string& source) {
    Source = source;
    if (PanelLoadingSmall* spinner = PanelLoadingSmall::Instance()) spinner->Show();
    GameAnalytics::Instance().IAPClick(product.name, product.id);
    engine::GetPurchaseProvider().Purchase(product);
}
