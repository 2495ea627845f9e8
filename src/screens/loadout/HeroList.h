#pragma once

#include <functional>
#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/ListView.h"
#include "engine/gui/Text.h"
#include "screens/items/ItemViews.h"
#include "screens/showcase/Showcase.h"

// One hero with his level, or in the locked look: a cell of the hero list, and the picture of a hero as a reward.
class HeroItemUI final : public engine::ListCell {
public:
    engine::Ref<engine::Object> goCharacterSelect;  // raised while he is on show
    engine::Ref<engine::Object> goSelectMark;       // shown meanwhile
    engine::Ref<engine::Object> goLevelBadge;
    engine::Vec2 posCharacterSelect{0, 20};
    engine::Ref<engine::Object> GoUnlock;  // the padlock
    engine::Ref<engine::Image> imageIcon;  // these two carry a ChangeMaterial
    engine::Ref<engine::Image> imageOutline;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Button> button;  // a reward has none

    void SetData(int cell, const UnitUserData& unitData, bool isCharacterSelect, engine::Callback<int> callback);
    // As a reward: unlocked, at the player's level of that hero.
    void SetData(const BaseItem& reward);
    void SetLock(bool isLocked);

private:
    void OnStart() override;

    engine::Callback<int> callBack;
    int index = 0;
};

class HeroItemUILarge final : public IItemView {
public:
    engine::Ref<HeroItemUI> heroItemUI;

    void SetData(const BaseItem& data) override { heroItemUI->SetData(data); }
};

// The list of the six heroes, in the order of UnitType. Tapping one puts him on show and marks him, until the list is
// closed: then the hero chosen for battle is marked again.
class PanelScrollViewHero final : public HeroView, public engine::ListViewDelegate {
public:
    static constexpr float cellSize = 180;

    std::string characterItemUI;  // the cell's template
    engine::Ref<engine::ListView> scroller;

    int GetNumberOfCells(engine::ListView&) override { return HeroCount; }
    float GetCellViewSize(engine::ListView&, int) override { return cellSize; }
    engine::ListCell& GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;
    void HandleCallback(int index);

private:
    void OnCreate() override;
    void OnDisable() override;
    void Show(UnitUserData& hero) override;

    UnitType unitTypeSelectShow = UnitType::None;  // the cell marked
};
