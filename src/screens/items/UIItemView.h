#pragma once

#include <span>
#include <vector>

#include "core/BaseItem.h"
#include "engine/gui/ListView.h"

class IItemView;

// A place for any reward: it makes the large view of the item's type under itself. Also serves as a list's cell.
class UIItemView final : public engine::ListCell {
public:
    // Without `canDestroyChild` it keeps its first view, whatever the type of later items.
    void SetData(const BaseItem& data, float scale, bool canDestroyChild);
    void SetActive(bool v) { object.SetActive(v); }

private:
    engine::Ref<IItemView> rewardView;
    ItemType viewType = ItemType::Gem;
};

// A row of rewards. Items beyond the number of its cells are not shown.
class UIListItemView final : public engine::Component {
public:
    std::vector<engine::Ref<UIItemView>> items;

    void SetData(std::span<const BaseItem> data, float scale, bool canDestroyChild);
};
