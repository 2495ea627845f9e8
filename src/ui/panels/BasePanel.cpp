/*
 * Gives panels their show and hide animation, their closing and their hold on the game's pause.
 * Enabling schedules the pause and starts listening for the close event; disabling undoes both,
 * which lets the same panel be enabled again and again. A close request raises the event first and
 * then asks the manager to close the top panel.
 */
#include "ui/panels/BasePanel.h"

#include "core/Constants.h"
#include "core/GameSetup.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Tween.h"
#include "ui/panels/UIMenuManager.h"

namespace {

constexpr float peakScale = 1.1f;
constexpr float growSeconds = 0.2f;
constexpr float settleSeconds = 0.1f;
constexpr float overlayAlpha = 0.4f;
constexpr float overlayInSeconds = 0.3f;
constexpr float overlayOutSeconds = 0.15f;

// To the peak and on to `endScale`, also while the game is paused.
engine::Tween Bounce(engine::Transform& body, float secondsToPeak, float endScale) {
    return engine::Sequence(body)
        .Append(engine::TweenScale(body, peakScale, secondsToPeak))
        .Append(engine::TweenScale(body, endScale, settleSeconds))
        .SetUnscaled();
}

void SetPause(bool paused) {
    if (GameSetup* setup = GameSetup::Instance()) setup->SetIsPause(paused);
}

}  // namespace

void BasePanel::ShowAnim(engine::Action callback) {
    // Without an animation the callback runs before this returns, and the object is not activated
    // here.
    if (animationType == PanelAnimationType::NONE) {
        if (callback) callback();
        return;
    }
    content->transform.SetLocalScale(hiddenScale);
    overlay->color.a = 0;
    object.SetActive(true);
    // From 0.6 to 1.1 in 0.2 s, then to 1 in 0.1 s: 0.3 s in all, as long as the overlay's fade.
    Bounce(content->transform, growSeconds, 1).SetEase(engine::Ease::OutQuad).OnComplete(std::move(callback));
    engine::TweenField(*overlay, overlay->color.a, overlayAlpha, overlayInSeconds);
}

void BasePanel::HideAnim(engine::Action callback) {
    if (animationType == PanelAnimationType::NONE) {
        if (callback) callback();
        return;
    }
    // Up to 1.1 and down to 0.6, 0.1 s each; the callback waits for this and not for the overlay.
    Bounce(content->transform, settleSeconds, hiddenScale)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(std::move(callback));
    engine::TweenField(*overlay, overlay->color.a, 0, overlayOutSeconds);
}

void BasePanel::OnBackPressed() {
    if (canEscapeKeyClose) RequestClose();
}

void BasePanel::OnCreate() {
    if (buttonClose) buttonClose->onClick.Add(this, &BasePanel::OnBackPressed);
}

void BasePanel::OnEnable() {
    if (animator) animator->SetTrigger("idle");
    if (PausesGame()) {
        Invoke(&BasePanel::DelayPause, delayPause);
    } else if (setDefaultTimeScale) {
        // Reached only by panels that do not pause the game.
        engine::GetClock().timeScale = ConfigConstants::DefaultTimeScale;
    }
    CbOnClose.Add(this, &BasePanel::HandleOnBackKey);
}

void BasePanel::OnDisable() {
    CbOnDisable.Raise();
    if (PausesGame()) {
        // A panel with a delay of 0.5 s that is disabled after 0.2 s would otherwise pause the
        // game when it is no longer shown.
        CancelInvoke(&BasePanel::DelayPause);
        SetPause(false);
    }
    CbOnClose.Remove(this, &BasePanel::HandleOnBackKey);
}

void BasePanel::RequestClose() {
    CbOnClose.Raise();
    // Without a manager only the event is raised.
    if (UIMenuManager* manager = UIMenuManager::Instance()) manager->CloseTopPanel();
}

void BasePanel::DelayPause() { SetPause(true); }
