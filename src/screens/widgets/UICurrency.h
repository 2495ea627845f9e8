#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

// The currency bar. It follows the gems and the cash while it is shown, and opens the store where they are sold.
class UICurrency final : public engine::Component {
public:
    engine::Ref<engine::Text> textGem;  // both optional
    engine::Ref<engine::Text> textCash;
    engine::Ref<engine::Button> buttonGems;
    engine::Ref<engine::Button> buttonCashs;

    void LoadData();
    void HandleCurrencyChange() { LoadData(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
