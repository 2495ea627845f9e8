#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Resources.h"
#include "ui/panels/PanelType.h"

struct PanelBaseItemData {
    PanelType panelType = PanelType::NONE;
    std::string templateName;  // also the name of the object that is made from it
};

// Which template stands for each screen and popup. Every lookup gives null when it finds nothing.
struct PanelBaseData {
    std::vector<PanelBaseItemData> menuTemplates;
    std::vector<PanelBaseItemData> dialogTemplates;
    std::string path;  // goes directly before a template's name

    const PanelBaseItemData* FindMenuItem(PanelType type) const;
    const PanelBaseItemData* FindMenuItem(std::string_view name) const;
    const PanelBaseItemData* FindDialogItem(PanelType type) const;
    const PanelBaseItemData* FindDialogItem(std::string_view name) const;
    const engine::Template* GetTemplate(const PanelBaseItemData* item) const;
};
