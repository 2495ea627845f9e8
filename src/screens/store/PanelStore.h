#pragma once

#include <vector>

#include "core/Singleton.h"
#include "data/tables/RewardTables.h"
#include "engine/gui/Text.h"
#include "engine/runtime/Resources.h"
#include "ui/panels/SimpleSlideMenu.h"

class PanelStoreRightHero;

// The store screen. It makes a row for every pack, once, and hides the showcase while it is open.
class PanelStore final : public SimpleSlideMenu {
public:
    engine::Template itemEconomyTemplate;  // carries an EconomyItemUI
    engine::Ref<engine::Object> transformContentGems;
    engine::Ref<engine::Object> transformContentCards;

    // The table's packs, without their `content`.
    static std::vector<EconomyData> Gems();
    static std::vector<EconomyData> Cashs();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool TakeBackKey() override;

    void AddRows(const std::vector<EconomyData>& packs, engine::Object& parent) const;
};

// The store's tab switch. The store opens on whichever tab was shown last.
class PanelStoreUI final : public SceneSingleton<PanelStoreUI> {
public:
    engine::Ref<engine::Button> buttonGemCoin;  // each carries a BoxStoreButton
    engine::Ref<engine::Button> buttonHero;
    engine::Ref<engine::Object> goGemCoin;
    engine::Ref<engine::Object> goHero;

    void ClickButtonGemCoin() { ShowTab(false); }
    void ClickButtonHero() { ShowTab(true); }
    PanelStoreRightHero* GetPanelStoreRightHero() const;

private:
    void OnCreate() override;
    void ShowTab(bool boxes);
};

// The look of one of the store's tabs.
class BoxStoreButton final : public engine::Component {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::Text> text;

    void Active(bool isActive);
};
