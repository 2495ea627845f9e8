/*
 * Creates a reward's large view on first use, then refills it or replaces it when the type changes
 * and replacing is allowed.
 */
#include "screens/items/UIItemView.h"

#include "core/PathConstants.h"
#include "engine/runtime/Resources.h"
#include "screens/items/ItemViews.h"

void UIItemView::SetData(const BaseItem& data, float scale, bool canDestroyChild) {
    if (rewardView && viewType != data.type && canDestroyChild) {
        rewardView->object.SetActive(false);
        engine::Destroy(rewardView->object);
        // Cleared so that the block below makes a view of the new type.
        rewardView = nullptr;
    }
    if (!rewardView) {
        engine::Object* view = engine::Instantiate(PathConstants::ItemLarge(data.type), &object);
        // Without a view the place stays empty, and the next call tries again.
        if (!view) return;
        // The scale is applied only on creation; a view that is kept ignores a later value.
        view->transform.SetLocalScale(scale);
        rewardView = view->Require<IItemView>();
        viewType = data.type;
    }
    rewardView->SetData(data);
}

void UIListItemView::SetData(std::span<const BaseItem> data, float scale, bool canDestroyChild) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three cells and two rewards, the third cell is switched off.
        items[i]->SetActive(i < data.size());
        if (i < data.size()) items[i]->SetData(data[i], scale, canDestroyChild);
    }
}
