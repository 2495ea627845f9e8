/*
 * Buys gem packs through GameIAP and the dialog of the local purchase provider, then follows the
 * outcome to the wallet, the save, the analytics file and the popup. Buy only opens the purchase;
 * each test then confirms, cancels or leaves it.
 */
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/providers/LocalAnalytics.h"
#include "services/GameIAP.h"
#include "support/InterfaceApp.h"

namespace {

class PurchaseTest : public testing::Test {
protected:
    void Buy(std::string_view id) {
        GameIAP::Instance().Purchase(engine::GetPurchaseProvider().GetProduct(id), "iap_purchased");
        app.StepFrames();
    }
    // Loads the save afresh instead of asking the live one, so gems that were granted but not
    // saved do not count.
    static int SavedGems() { return BaseRoamingData::LoadOrCreateUserData()->GetCurrencyRoamingData().Gem(); }
    // Fits only a test that has bought nothing yet, as it expects no gems at all. It closes the
    // popup, so that another purchase can follow.
    void ExpectFailure() {
        app.Settle();
        EXPECT_EQ(app.TakeErrors("Show message fail"), 1);
        EXPECT_TRUE(app.Shows("Purchase Failed!"));
        EXPECT_FALSE(app.Shows("Please wait"));
        EXPECT_EQ(BaseRoamingData::Instance().GetCurrencyRoamingData().Gem(), 0);
        app.TapAndSettle("OK");
        EXPECT_FALSE(app.Shows("Purchase Failed!"));
    }

    InterfaceApp app;
};

TEST_F(PurchaseTest, EveryConfirmedPackGrantsItsGemsSavesAndShowsThem) {
    int total = 0;
    for (const EconomyData& pack : StoreTable::Get().gems) {
        SCOPED_TRACE(pack.productID);
        Buy(pack.productID);
        EXPECT_TRUE(app.Shows("No money is charged"));
        EXPECT_TRUE(GameSetup::GetPriceById(pack.productID).ends_with(".99"));
        app.TapAndSettle("Confirm");

        // All packs go into one save, so the expected balance is a running sum.
        total += pack.quantity;
        EXPECT_EQ(SavedGems(), total);
        EXPECT_TRUE(app.Shows("Transaction successful"));
        EXPECT_TRUE(app.Shows("+ " + std::to_string(pack.quantity)));
        EXPECT_NE(app.memory->contents[engine::LocalAnalytics::fileName].find(pack.productID), std::string::npos);
        app.TapAndSettle("OK");
    }
}

TEST_F(PurchaseTest, ACancelledOrUnknownPurchaseFailsAndGrantsNothing) {
    Buy("gem_pack_499");
    Tap(app, "Cancel");
    ExpectFailure();

    Buy("gem_pack_499");
    StrikeKey(app, engine::Key::Escape);
    ExpectFailure();

    // Without a product there is nothing to cancel: the failure comes by itself.
    Buy("no_such_product");
    ExpectFailure();
}

// The App is torn down while the purchase still waits for an answer.
TEST_F(PurchaseTest, QuittingWithTheDialogOpenIsHarmless) {
    Buy("gem_pack_499");
    EXPECT_TRUE(app.Shows("$4.99"));
}

}  // namespace
