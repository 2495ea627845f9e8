/*
 * Answers presses with scale effects run by EffectUIManager, and raises the matching event after
 * starting them.
 */
#include "ui/widgets/BaseButton.h"

#include "ui/effects/EffectUIManager.h"

namespace {

constexpr float punchScale = 1.1f;
constexpr float scaleSeconds = 0.2f;
constexpr float settleSeconds = 0.1f;

}  // namespace

void BaseButton::PointerDown() {
    if (activeEffect && buttonAnimationType != ButtonAnimationType::NONE) ScaleDown();
    actonPointerDown.Raise();
}

void BaseButton::PointerUp() {
    // On release, a BACK button is sent to the pressed scale once more instead of returning to 1.
    if (activeEffect && buttonAnimationType == ButtonAnimationType::BACK) ScaleDown();
    if (activeEffect && buttonAnimationType == ButtonAnimationType::SCALE) ScaleUp();
    actonPointerUp.Raise();
}

void BaseButton::ScaleDown() {
    object.SetActive(true);
    EffectUIManager::Instance().ScaleDown(transform, scalePointerDown, scaleSeconds);
}

void BaseButton::ScaleUp() {
    object.SetActive(true);
    // The button grows to 1.1 in 0.2 seconds, then settles at 1 in 0.1.
    EffectUIManager::Instance().ScaleUp(transform, punchScale, scaleSeconds, 1, settleSeconds);
}
