#pragma once

#include <stdexcept>

#include "engine/runtime/Slot.h"
#include "ui/menus/MenuManager.h"

// Gives the class T at most one live instance. A class that overrides OnCreate calls this one's first.
template <class T, class View>
class SingleView : public View {
public:
    static T* Instance() { return engine::Slot<Registration>().instance; }

protected:
    void OnCreate() override { engine::Slot<Registration>().instance = static_cast<T*>(this); }

private:
    struct Registration {
        engine::Ref<T> instance;
    };
};

// Base of a menu class T, which is opened and closed through these functions.
template <class T>
class SimpleMenu : public SingleView<T, Menu> {
public:
    // Whatever goes wrong is thrown as "Open Menu Error!".
    static void Show(engine::Action onDone = {}) {
        try {
            if (!T::Instance()) MenuManager::Require().CreateInstance(typeid(T));
            engine::Ref<T>(T::Instance())->OpenMenu(std::move(onDone));
        } catch (const std::exception&) {
            std::throw_with_nested(std::runtime_error("Open Menu Error!"));
        }
    }
    static void Hide() {
        if (T* menu = T::Instance()) menu->Menu::CloseMenu();
    }
};

// Base of a dialog class T, which is opened and closed through these functions.
template <class T>
class SimpleDialog : public SingleView<T, Dialog> {
public:
    static void Show() {
        if (!T::Instance()) MenuManager::Require().CreateDialog(typeid(T));
        engine::Ref<T>(T::Instance())->OpenDialog();
    }
    static void Hide() {
        if (T* dialog = T::Instance()) dialog->CloseDialog();
    }
};
