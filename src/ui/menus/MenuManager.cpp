/*
 * Keeps a stack of menus and a list of dialogs, and decides which are active, how their canvases
 * are ordered and which one hears the back key. A close first takes the view out of its list, then
 * destroys or deactivates it, and only then looks for what to show next, so the closed view is not
 * found again. The references in both lists can outlive their targets, hence the null checks.
 */
#include "ui/menus/MenuManager.h"

#include <stdexcept>

#include "core/Search.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Slot.h"
#include "engine/runtime/Text.h"

namespace {

struct Registration {
    engine::Ref<MenuManager> instance;
};

engine::Canvas& CanvasOf(const StackedView& view) { return view.object.Require<engine::Canvas>(); }

void PutAway(StackedView& view) {
    // A deactivated view is still its class's Instance(), so the next Show() reuses it instead of
    // creating another.
    if (view.DestroyWhenClosed) {
        engine::Destroy(view.object);
    } else {
        view.object.SetActive(false);
    }
}

}  // namespace

MenuManager* MenuManager::Instance() { return engine::Slot<Registration>().instance; }

MenuManager& MenuManager::Require() { return *engine::Slot<Registration>().instance; }

void MenuManager::OpenMenu(Menu& instance) {
    // Must come before the push below, or the walk would start at the new menu and switch that one
    // off.
    if (instance.DisableMenusUnderneath) SetVisibleMenusActive(false);
    // It may have been one of those underneath.
    instance.object.SetActive(true);
    CanvasOf(instance).sortingOrder = NextSortingOrder();
    if (Menu* top = TopMenu()) top->OnMenuBecameInvisible();
    instance.OnMenuBecameVisible();
    if (!Contains(menuStack, engine::Ref<Menu>(instance))) menuStack.emplace_back(instance);
}

void MenuManager::OpenDialog(Dialog& instance) {
    SetCanvasLayer(CanvasOf(instance), NextSortingOrder());
    if (!Contains(dialogs, engine::Ref<Dialog>(instance))) dialogs.emplace_back(instance);
    if (Menu* top = TopMenu()) top->OnMenuBecameInvisible();
    instance.OnDialogBecameVisible();
}

void MenuManager::CloseMenu(Menu& menu) {
    if (!PopMenu(menu)) return;
    PutAway(menu);
    CloseTopMenu();
}

void MenuManager::CloseMenu(Menu& menu, float delay) {
    // Popped now, so a second close during the delay is refused; what lies below is shown only
    // after the delay.
    if (PopMenu(menu)) StartRoutine(IEPutAwayMenu(menu, delay));
}

void MenuManager::CloseDialog(Dialog& instance) {
    // A dialog that was already closed is not listed, so a second close runs no hook.
    if (std::erase(dialogs, engine::Ref<Dialog>(instance)) == 0) return;
    engine::Guarded([&] {
        PutAway(instance);
        Dialog* next = TopDialog();
        if (!next) {
            RevealTopMenu();
        } else if (next->object.IsActive()) {
            next->OnDialogBecameVisible();
        }
    });
}

void MenuManager::CloseTopMenu() {
    if (Dialog* dialog = TopDialog()) {
        dialog->object.SetActive(true);
        dialog->OnDialogBecameVisible();
    } else if (dialogs.empty()) {
        // Here the hook runs before the menus are activated; RevealTopMenu does it the other way
        // round.
        if (Menu* top = TopMenu()) top->OnMenuBecameVisible();
        SetVisibleMenusActive(true);
    } else {
        RevealTopMenu();
    }
}

void MenuManager::SetCanvasLayer(engine::Canvas& canvas, int sortOrder) {
    canvas.worldCamera = engine::Camera::Main();
    canvas.sortingOrder = sortOrder;
}

engine::Routine MenuManager::OneFrame(engine::Action callback) {
    co_await engine::NextFrame();
    callback();
}

void MenuManager::OnCreate() {
    // Set before the main menu opens, so that its hooks can already reach the manager through
    // Instance().
    engine::Slot<Registration>().instance = this;
    if (mainMenu) OpenMenu(engine::Instantiate(mainMenu, "MainMenu", &object).Require<Menu>());
}

void MenuManager::OnFrame() {
    if (!engine::GetInput().WasKeyReleased(engine::Key::Escape)) return;
    if (Dialog* dialog = TopDialog()) {
        dialog->OnBackPressed();
    } else if (Menu* menu = TopMenu()) {
        menu->OnBackPressed();
    }
}

// Returns nothing: a SingleView registers itself in OnCreate, and Show() then finds it through
// T::Instance().
void MenuManager::Create(const Templates& templates, const std::type_info& viewClass) {
    const std::string name = engine::TypeName(viewClass);
    const auto found = templates.find(viewClass);
    if (found == templates.end() || !found->second) throw std::runtime_error("Prefab not found for type " + name);
    engine::Instantiate(found->second, name, &object);
}

Menu* MenuManager::TopMenu() const { return menuStack.empty() ? nullptr : menuStack.back().Get(); }

Dialog* MenuManager::TopDialog() const {
    const StackedView* reference = TopMenu();
    if (!reference && !dialogs.empty()) reference = dialogs.front();
    if (!reference) return nullptr;

    Dialog* candidate = nullptr;
    for (Dialog* dialog : dialogs) {
        // With the menu at 3 and dialogs at 2, 4 and 5, the 2 is passed over, then 4 is taken and
        // replaced by 5. The last match in the list wins, not the highest order.
        if (dialog && CanvasOf(*dialog).sortingOrder > CanvasOf(*reference).sortingOrder) candidate = dialog;
    }
    return candidate;
}

int MenuManager::NextSortingOrder() const {
    int highest = 0;
    for (const Dialog* dialog : dialogs) {
        if (dialog) highest = std::max(highest, CanvasOf(*dialog).sortingOrder);
    }
    if (const Menu* top = TopMenu()) highest = std::max(highest, CanvasOf(*top).sortingOrder);
    // A menu at 3 under dialogs at 4 and 5 gives 6; with nothing open the result is 1.
    return highest + 1;
}

void MenuManager::SetVisibleMenusActive(bool active) {
    // A copy, for a menu's hooks may open or close others.
    for (Menu* menu : std::vector(menuStack.rbegin(), menuStack.rend())) {
        if (!menu) continue;
        menu->object.SetActive(active);
        // The menu that hides the others is itself switched before the walk stops; those below it
        // stay as they were.
        if (menu->DisableMenusUnderneath) return;
    }
}

void MenuManager::RevealTopMenu() {
    SetVisibleMenusActive(true);
    if (Menu* top = TopMenu()) top->OnMenuBecameVisible();
}

bool MenuManager::PopMenu(Menu& menu) {
    if (TopMenu() == &menu) {
        menuStack.pop_back();
        return true;
    }
    const char* reason = menuStack.empty() ? "menu stack is empty" : "it is not on top of stack";
    if (DEBUG) engine::LogError(engine::TypeName(typeid(menu)) + " cannot be closed because " + reason);
    return false;
}

engine::Routine MenuManager::IEPutAwayMenu(engine::Ref<Menu> menu, float delay) {
    co_await engine::Seconds(delay);
    // The menu may have been destroyed during the wait; the next view is shown even then.
    if (menu) PutAway(*menu);
    CloseTopMenu();
}

engine::Routine MenuManager::IECloseDialog(engine::Ref<Dialog> instance, float delay) {
    // Unlike a menu closed with a delay, the dialog stays listed during the wait and still counts
    // in TopDialog() and NextSortingOrder().
    co_await engine::Seconds(delay);
    if (instance) CloseDialog(*instance);
}
