#pragma once

#include <any>

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "ui/panels/PanelType.h"

namespace engine {
class Animator;
}

enum class PanelAnimationType { NONE, SCALE };

// What screens and popups share: the close button, the scale animation over a fading overlay, and pausing the game.
// UIMenuManager creates each once and from then on only enables and disables it. A class that overrides OnCreate,
// OnEnable or OnDisable calls its base's first.
class BasePanel : public engine::Component {
public:
    static constexpr float hiddenScale = 0.6f;  // from which SCALE grows the content

    PanelType panelType = PanelType::NONE;  // the manager sets it before the first OnCreate
    bool canEscapeKeyClose = true;          // for the close button too
    // Raised when the close button is pressed, and when a hide that was not forced completes.
    engine::Event<> CbOnClose;
    engine::Event<> CbOnDisable;

    engine::Ref<engine::Button> buttonClose;  // optional
    engine::Ref<engine::Animator> animator;   // optional: gets the trigger "idle" at every enable
    PanelAnimationType animationType = PanelAnimationType::NONE;
    engine::Ref<engine::Object> content;  // SCALE needs these two
    engine::Ref<engine::Image> overlay;
    bool isPauseGame = false;
    float delayPause = 0;  // it pauses only when this is above 0
    bool setDefaultTimeScale = false;

    // Gets what was given to ShowPanel, after OnEnable; nothing when it comes back from under another.
    virtual void SetData(const std::any& /*data*/) {}
    virtual void ShowAnim(engine::Action callback);
    virtual void HideAnim(engine::Action callback);
    virtual void OnBackPressed();
    virtual void Hide() {}
    // Listens to CbOnClose while it is enabled, so a close by the button runs it twice.
    virtual void HandleOnBackKey() {}
    // Asked first when the back key goes up over this panel: true when it closed an overlay of its own instead.
    virtual bool TakeBackKey() { return false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RequestClose();

private:
    bool PausesGame() const { return isPauseGame && delayPause > 0; }
    void DelayPause();
};

// A screen. Opening one puts away the screen that was shown last.
class BaseMenu : public BasePanel {};

// A popup. It opens over whatever is shown.
class BasePopup : public BasePanel {
public:
    // Closes the top of the stack, which is normally this popup.
    void Hide() override { RequestClose(); }
};

using SimpleBaseMenu = BaseMenu;
using SimpleBasePopup = BasePopup;
