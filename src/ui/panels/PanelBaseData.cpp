/*
 * Looks up a template in two steps: a search by type or name yields an item, and GetTemplate turns
 * the item into a resource path. A null item gives a null template, so the two calls can be
 * chained unchecked.
 */
#include "ui/panels/PanelBaseData.h"

#include "core/Search.h"

const PanelBaseItemData* PanelBaseData::FindMenuItem(PanelType type) const {
    return FindBy(menuTemplates, &PanelBaseItemData::panelType, type);
}

const PanelBaseItemData* PanelBaseData::FindMenuItem(std::string_view name) const {
    return FindBy(menuTemplates, &PanelBaseItemData::templateName, name);
}

const PanelBaseItemData* PanelBaseData::FindDialogItem(PanelType type) const {
    return FindBy(dialogTemplates, &PanelBaseItemData::panelType, type);
}

const PanelBaseItemData* PanelBaseData::FindDialogItem(std::string_view name) const {
    return FindBy(dialogTemplates, &PanelBaseItemData::templateName, name);
}

const engine::Template* PanelBaseData::GetTemplate(const PanelBaseItemData* item) const {
    // No separator is added: "panels/" and "Shop" give "panels/Shop", but "panels" would give
    // "panelsShop".
    return item ? engine::GetResources().FindTemplate(path + item->templateName) : nullptr;
}
