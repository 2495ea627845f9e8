#pragma once

#include "engine/runtime/Object.h"

// What the menu manager's menus and dialogs share. Its object carries a canvas, and may carry a transition.
class StackedView : public engine::Component {
public:
    bool DestroyWhenClosed = true;  // else it is deactivated, and used again

    virtual void OnBackPressed() {}
};

// A full screen on the menu manager's stack.
class Menu : public StackedView {
public:
    bool DisableMenusUnderneath = true;

    virtual void OnMenuBecameVisible() {}
    virtual void OnMenuBecameInvisible() {}
    // After its exit transition, if it has one.
    virtual void CloseMenu();

protected:
    // Without a transition, `onDone` runs at once.
    void OpenMenu(engine::Action onDone);
};

// A box over the menus.
class Dialog : public StackedView {
public:
    virtual void OnDialogBecameVisible() {}

protected:
    void OpenDialog();
    void CloseDialog();
};
