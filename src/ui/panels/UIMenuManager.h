#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/runtime/Object.h"
#include "ui/panels/PanelBaseData.h"

class BasePanel;

// Opens and closes a scene's screens and popups over one stack. Each is made from its template once, and closing only
// deactivates it. In the menu scene, closing the top one brings back the one beneath.
class UIMenuManager final : public SceneSingleton<UIMenuManager> {
public:
    PanelType mainMenu = PanelType::NONE;  // opened when the scene starts
    engine::Ref<engine::Object> canvas;
    PanelBaseData panelBaseData;

    // Does nothing when it is open already: the data is then lost.
    void ShowPanel(PanelType type, const std::any& data = {});
    // Brings back one that was created before, without putting it on the stack. False when there is none.
    bool ShowPanel(std::string_view name, const std::any& data = {});

    // A forced hide skips the animation and CbOnClose. The callback runs once a popup is gone; never for a screen.
    void CloseTopPanel(bool force = false, engine::Action callBack = {}, bool isEscape = false);
    // False when none of that name is shown, as while it is already hiding.
    bool HidePanel(std::string_view name, bool force = false, engine::Action callBack = {}, bool isEscapeKey = false);
    // Deactivates the screen that was shown last. It stays on the stack.
    void CloseTopMenuNew();
    void OpenTopPanel();

    // Null until it has been opened.
    engine::Object* GetPanel(PanelType type) const;
    int GetMaxSortingOrder() const;

    // These make a screen or a popup by its template's name, without opening it. Only the screen counts as created.
    engine::Object* CreateInstance(std::string_view name);
    engine::Object* CreateDialog(std::string_view name);

private:
    using Panels = std::vector<engine::Ref<BasePanel>>;

    void OnStart() override;
    void OnFrame() override;

    void ShowMenu(const PanelBaseItemData& item, const std::any& data);
    void ShowPopup(const PanelBaseItemData& item, const std::any& data);
    BasePanel& Create(const PanelBaseItemData& item);
    BasePanel* FindCreated(std::string_view name) const;
    void BringToFront(BasePanel& panel);
    void StartHide(BasePanel& panel, bool force, engine::Action callBack);
    void HandleCallbackHided(BasePanel& panel, const engine::Action& callBack);

    Panels createdPanels;
    Panels baseMenuShows;  // oldest first
    Panels basePopupShows;
    Panels menuPopupStack;  // the top is the last; one panel may stand in it more than once
};
