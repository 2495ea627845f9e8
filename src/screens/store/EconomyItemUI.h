#pragma once

#include <optional>

#include "data/tables/RewardTables.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

// One pack of the store: gems for real money, or cash for gems.
class EconomyItemUI final : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textQuantity;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Text> textPriceIAP;
    engine::Ref<engine::Text> textPriceCash;  // the gems that a cash pack costs
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Button> buttonBuy;
    engine::Ref<engine::Object> goBG;  // shown with textPriceCash
    std::optional<EconomyData> economyData;

    void SetData(const EconomyData& entry);

private:
    void OnCreate() override;
    void Buy();
};
