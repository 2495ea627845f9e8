/*
 * Starting a boost sends its icon from the start position to the bar of its type, and only the
 * arrival starts the bar. The bar then drains from full over the given duration and hides its
 * widget at the end.
 */
#include "battle/hud/BoostItemUIManager.h"

#include "core/EventDispatcher.h"
#include "ui/effects/EffectUIManager.h"

void BoostItemUIManager::ActiveBoostItem(BoostItemType boostItemType, float duration) {
    const auto found = timers.find(boostItemType);
    if (found == timers.end()) return;
    Timer& timer = found->second;
    goEffect->sprite = timer.spriteIcon;
    // The timer can be captured by reference because a map entry keeps its address while others
    // are added or removed.
    const auto arrive = [this, &timer, duration] {
        goEffect->object.SetActive(false);
        UpdateStatBar(timer, duration);
    };
    StartRoutine(EffectUIManager::Instance().IEMoveBlurEffect(goEffect->object, defaulePosStart->Position(),
                                                              timer.widget->transform.Position(), 0, 1, false,
                                                              timeMoveEffect, arrive));
    EventDispatcherExtension::PostEvent(this, EventID::UserEnergyDrink);
}

void BoostItemUIManager::UpdateStatBar(Timer& timer, float duration) {
    const auto drain = [&timer](float progress) {
        // A quarter of the way through, the fill is 0.75.
        timer.imageStatBar->fillAmount = 1 - progress;
        EffectUIManager::Instance().UpdateHightImage(timer.imageStatBar->GetRect(), *timer.imageHight, 1 - progress, 0);
    };
    // A boost taken again restarts its bar. Left running, the older drain would write to the same
    // bar and hide the widget too early.
    timer.sequence.Stop();
    timer.sequence =
        StartRoutine(IEProgress(timer.widget, duration, drain, [&timer] { timer.widget->SetActive(false); }));
}
