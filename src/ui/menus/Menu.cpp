/*
 * Opens and closes menus and dialogs together with their optional transitions. Opening activates
 * the view and tells the manager before the entrance plays; closing starts the exit and gives the
 * manager its duration as a delay.
 */
#include "ui/menus/Menu.h"

#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuTransitions.h"

namespace {

// Plays the exit transition, if there is one, and has the manager close the view when that is over.
template <class View, class Close>
void Exit(View& view, Close close) {
    auto* transition = view.object.template Get<BaseMenuTransition>();
    if (!transition) return close();
    transition->ExitTransition({});
    close(transition->GetExitDuration());
}

}  // namespace

void Menu::OpenMenu(engine::Action onDone) {
    object.SetActive(true);
    MenuManager::Require().OpenMenu(*this);
    if (auto* transition = object.Get<BaseMenuTransition>()) {
        transition->EnterTransition(std::move(onDone));
    } else if (onDone) {
        // Without a transition nothing else would call this.
        onDone();
    }
}

void Menu::CloseMenu() {
    // The pack is empty or holds the exit duration, so one lambda fits both calls in Exit.
    Exit(*this, [this](auto... delay) { MenuManager::Require().CloseMenu(*this, delay...); });
}

void Dialog::OpenDialog() {
    object.SetActive(true);
    MenuManager::Require().OpenDialog(*this);
    if (auto* transition = object.Get<BaseMenuTransition>()) transition->EnterTransition({});
}

void Dialog::CloseDialog() {
    Exit(*this, [this](auto... delay) { MenuManager::Require().CloseDialog(*this, delay...); });
}
