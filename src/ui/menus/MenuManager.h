#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/gui/Canvas.h"
#include "engine/runtime/Resources.h"
#include "ui/menus/Menu.h"

// The older screen system, beside UIMenuManager: a stack of menus with dialogs over them, ordered by their canvases.
// Menus and dialogs are opened and closed through their own classes (SimpleMenu, SimpleDialog).
class MenuManager final : public engine::Component {
public:
    // By the exact class at the template's root:    manager.dialogTemplates[typeid(VictoryDialog)] = BuildVictory;
    using Templates = std::map<std::type_index, engine::Template>;

    engine::Template mainMenu;  // optional: opened when the manager is created
    Templates menuTemplates;
    Templates dialogTemplates;
    bool DEBUG = false;  // logs the closes that are refused

    // The one created last; null when that is gone.
    static MenuManager* Instance();
    // Throws when there is none.
    static MenuManager& Require();

    // Both throw for a class that has no template.
    void CreateInstance(const std::type_info& menuClass) { Create(menuTemplates, menuClass); }
    void CreateDialog(const std::type_info& dialogClass) { Create(dialogTemplates, dialogClass); }

    void OpenMenu(Menu& instance);
    void OpenDialog(Dialog& instance);
    // Refused unless it is the top menu. With a delay it leaves the stack at once, and the screen later.
    void CloseMenu(Menu& menu);
    void CloseMenu(Menu& menu, float delay);
    void CloseDialog(Dialog& instance);
    void CloseDialog(Dialog& instance, float delay) { StartRoutine(IECloseDialog(instance, delay)); }
    // Makes the next menu or dialog visible after a close.
    void CloseTopMenu();

    // All screen canvases share one layer, so only the order is left to set.
    static void SetCanvasLayer(engine::Canvas& canvas, int sortOrder);
    static void ShowTopDialog(engine::Object& go) { go.SetActive(true); }
    static void HideTopDialog(engine::Object& go) { go.SetActive(false); }
    static engine::Routine OneFrame(engine::Action callback);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Create(const Templates& templates, const std::type_info& viewClass);
    Menu* TopMenu() const;
    // The last opened of the dialogs that lie above the top menu, or above the first dialog when there is no menu.
    Dialog* TopDialog() const;
    int NextSortingOrder() const;
    // From the top down to the first menu that hides those underneath it.
    void SetVisibleMenusActive(bool active);
    void RevealTopMenu();
    bool PopMenu(Menu& menu);
    engine::Routine IEPutAwayMenu(engine::Ref<Menu> menu, float delay);
    engine::Routine IECloseDialog(engine::Ref<Dialog> instance, float delay);

    std::vector<engine::Ref<Menu>> menuStack;  // the top is the last
    std::vector<engine::Ref<Dialog>> dialogs;  // in opening order
};
