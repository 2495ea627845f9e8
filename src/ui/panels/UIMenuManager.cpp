/*
 * Keeps lists of the panels that were created and of the screens and popups now shown, and one
 * stack over both kinds. Showing a panel by type finds or creates it, hands it its data, gives it
 * the highest sorting order and puts it on the stack. Hiding takes it off its shown list at once,
 * but off the stack only in HandleCallbackHided, after the animation. That step then calls
 * OpenTopPanel, which in the menu scene brings back what lies beneath.
 */
#include "ui/panels/UIMenuManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/providers/ProviderOverlay.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Scene.h"
#include "ui/panels/BasePanel.h"

namespace {

// Takes the first panel of that name off the list, unless it refuses the back key that asks.
BasePanel* TakeShown(std::vector<engine::Ref<BasePanel>>& shown, std::string_view name, bool isEscapeKey) {
    // Entries that have become null are passed over. Of several matches, the one shown first is
    // taken.
    const auto found = std::ranges::find_if(shown, [&](const BasePanel* panel) {
        return panel && panel->object.name == name && (!isEscapeKey || panel->canEscapeKeyClose);
    });
    if (found == shown.end()) return nullptr;
    // The pointer is copied out first, because erasing invalidates the iterator.
    BasePanel* panel = *found;
    shown.erase(found);
    return panel;
}

}  // namespace

void UIMenuManager::ShowPanel(PanelType type, const std::any& data) {
    const PanelBaseItemData* menu = panelBaseData.FindMenuItem(type);
    const PanelBaseItemData* popup = panelBaseData.FindDialogItem(type);
    // Screens are tried first, so a type with a template of both kinds opens as a screen.
    if (panelBaseData.GetTemplate(menu)) {
        ShowMenu(*menu, data);
    } else if (panelBaseData.GetTemplate(popup)) {
        ShowPopup(*popup, data);
    } else {
        Log::Error("don't find prefab ", type);
    }
}

bool UIMenuManager::ShowPanel(std::string_view name, const std::any& data) {
    BasePanel* panel = FindCreated(name);
    if (!panel) return false;
    // An open panel counts as success, but the data is not handed to it.
    if (panel->object.IsActive()) return true;

    panel->object.SetActive(true);
    BringToFront(*panel);
    panel->SetData(data);
    panel->ShowAnim({});
    (panel->object.Get<BasePopup>() ? basePopupShows : baseMenuShows).emplace_back(panel);
    return true;
}

void UIMenuManager::CloseTopPanel(bool force, engine::Action callBack, bool isEscape) {
    if (!menuPopupStack.empty()) HidePanel(menuPopupStack.back()->object.name, force, std::move(callBack), isEscape);
}

bool UIMenuManager::HidePanel(std::string_view name, bool force, engine::Action callBack, bool isEscapeKey) {
    // Popups are searched before screens, so a popup wins where both share a name.
    if (BasePanel* popup = TakeShown(basePopupShows, name, isEscapeKey)) {
        StartHide(*popup, force, std::move(callBack));
        return true;
    }
    BasePanel* menu = TakeShown(baseMenuShows, name, isEscapeKey);
    if (menu) StartHide(*menu, force, {});
    return menu;
}

// The stack is left alone, so that OpenTopPanel can bring this screen back once the one above it
// has closed.
void UIMenuManager::CloseTopMenuNew() {
    if (baseMenuShows.empty()) return;
    BasePanel* menu = baseMenuShows.back();
    baseMenuShows.pop_back();
    if (menu) menu->object.SetActive(false);
}

void UIMenuManager::OpenTopPanel() {
    if (menuPopupStack.empty() || object.scene.Name() != NameConstants::Menu) return;
    // Showing by name adds no stack entry; by type, the panel would be stacked a second time. If
    // the top panel is still active, this changes nothing.
    ShowPanel(menuPopupStack.back()->object.name);
}

engine::Object* UIMenuManager::GetPanel(PanelType type) const {
    for (BasePanel* panel : createdPanels) {
        if (panel && panel->panelType == type) return &panel->object;
    }
    return nullptr;
}

int UIMenuManager::GetMaxSortingOrder() const {
    int highest = 0;
    for (const BasePanel* panel : createdPanels) {
        if (!panel || !panel->object.IsActive()) continue;
        highest = std::max(highest, panel->object.Require<engine::Canvas>().sortingOrder);
    }
    return highest;
}

engine::Object* UIMenuManager::CreateInstance(std::string_view name) {
    const PanelBaseItemData* item = panelBaseData.FindMenuItem(name);
    if (!panelBaseData.GetTemplate(item)) return nullptr;
    // Create leaves the panel active, but it joins no shown list and not the stack. HidePanel
    // therefore does not find it, and ShowPanel takes it for open while it stays active.
    return &createdPanels.emplace_back(Create(*item))->object;
}

engine::Object* UIMenuManager::CreateDialog(std::string_view name) {
    const PanelBaseItemData* item = panelBaseData.FindDialogItem(name);
    if (!panelBaseData.GetTemplate(item)) return nullptr;
    if (!canvas) Log::Error("canvas = null: ", item->templateName);
    // The dialog is not put in createdPanels, so ShowPopup for the same item builds one of its
    // own.
    return &Create(*item).object;
}

void UIMenuManager::OnStart() {
    if (mainMenu != PanelType::NONE) ShowPanel(mainMenu);
}

void UIMenuManager::OnFrame() {
    // An ad or a purchase dialog that lies over the game keeps the key for itself.
    if (!engine::GetInput().WasKeyReleased(engine::Key::Escape) || engine::ProviderOverlay::IsShowing()) return;
    BasePanel* top = menuPopupStack.empty() ? nullptr : menuPopupStack.back().Get();
    // The top panel is asked first, and nothing closes if it takes the key. Otherwise the escape
    // flag makes TakeShown respect canEscapeKeyClose.
    if (!top || !top->TakeBackKey()) CloseTopPanel(false, {}, true);
}

void UIMenuManager::ShowMenu(const PanelBaseItemData& item, const std::any& data) {
    BasePanel* known = FindCreated(item.templateName);
    if (known && known->object.IsActive()) return;
    if (known) {
        known->object.SetActive(true);
        // CloseTopMenuNew reaches just the last screen shown, and the main menu may be active
        // without being that one.
        engine::Object* main = GetPanel(PanelType::MAIN_MENU);
        if (main && item.panelType != PanelType::MAIN_MENU) main->SetActive(false);
    }
    BasePanel& menu = known ? *known : Create(item);

    // A screen that others deactivated still counts as shown, and must not put itself away.
    if (!baseMenuShows.empty() && baseMenuShows.back().Get() == &menu) {
        // It is taken off here because it is added again below, and would otherwise be listed
        // twice.
        baseMenuShows.pop_back();
    } else {
        CloseTopMenuNew();
    }
    menu.SetData(data);
    BringToFront(menu);
    menu.ShowAnim({});
    if (!known) createdPanels.emplace_back(menu);
    baseMenuShows.emplace_back(menu);
    menuPopupStack.emplace_back(menu);
}

void UIMenuManager::ShowPopup(const PanelBaseItemData& item, const std::any& data) {
    BasePanel* known = FindCreated(item.templateName);
    if (known && known->object.IsActive()) return;
    BasePanel& popup = known ? *known : Create(item);

    // A popup fresh from Create is active already; this line is for one that an earlier hide
    // deactivated.
    popup.object.SetActive(true);
    popup.SetData(data);
    popup.ShowAnim({});
    basePopupShows.emplace_back(popup);
    if (!known) createdPanels.emplace_back(popup);
    BringToFront(popup);
    menuPopupStack.emplace_back(popup);
}

BasePanel& UIMenuManager::Create(const PanelBaseItemData& item) {
    engine::Object& root = engine::BuildInactive(*panelBaseData.GetTemplate(&item), item.templateName, canvas);
    BasePanel& panel = root.Require<BasePanel>();
    // Set while the object is still inactive, so that whatever runs on activation can read it.
    panel.panelType = item.panelType;
    root.SetActive(true);
    return panel;
}

// Panels are known by the template name that Create gives them. Renaming a panel's object would
// make ShowMenu and ShowPopup build another.
BasePanel* UIMenuManager::FindCreated(std::string_view name) const {
    for (BasePanel* panel : createdPanels) {
        if (panel && panel->object.name == name) return panel;
    }
    return nullptr;
}

void UIMenuManager::BringToFront(BasePanel& panel) {
    // With active panels at 1 and 3 the result is 4, and with none it is 1. A panel that is
    // already active and listed counts itself, so it still moves up.
    panel.object.Require<engine::Canvas>().sortingOrder = GetMaxSortingOrder() + 1;
}

void UIMenuManager::StartHide(BasePanel& panel, bool force, engine::Action callBack) {
    if (force) {
        HandleCallbackHided(panel, callBack);
        return;
    }
    // The animation can outlast the manager or the panel, so both are held as references and
    // checked. If either is gone, neither CbOnClose nor the callback runs.
    panel.HideAnim([self = engine::Ref<UIMenuManager>(this), hidden = engine::Ref<BasePanel>(panel), callBack] {
        if (!self || !hidden) return;
        hidden->CbOnClose.Raise();
        self->HandleCallbackHided(*hidden, callBack);
    });
}

void UIMenuManager::HandleCallbackHided(BasePanel& panel, const engine::Action& callBack) {
    panel.object.SetActive(false);
    // Others may have been opened above it while it was hiding.
    const auto entry = std::find(menuPopupStack.rbegin(), menuPopupStack.rend(), engine::Ref<BasePanel>(panel));
    // A reverse iterator's base lies one element further on, hence the step. With A, B, C stacked
    // and B found, the next reverse entry is A, whose base is B.
    if (entry != menuPopupStack.rend()) menuPopupStack.erase(std::next(entry).base());
    // The panel beneath is reopened before the callback, so anything that the callback opens comes
    // to lie above it.
    OpenTopPanel();
    if (callBack) callBack();
}
