/*
 * Shows and hides the two loading covers, at once or after a delay with a callback. The
 * full-screen one switches off its own object, the small one only its spinner.
 */
#include "screens/loading/PanelLoading.h"

void PanelLoading::Show(float timeDelay, engine::Action callBack) {
    Show();
    StartRoutine(DelayClose(timeDelay, std::move(callBack)));
}

void PanelLoading::Hide(const engine::Action& callback) {
    object.SetActive(false);
    if (callback) callback();
}

void PanelLoading::OnCreate() {
    constexpr float secondsAtStart = 1;
    StartRoutine(DelayClose(secondsAtStart, {}));
}

// The callback is taken by value, because the routine goes on after its caller has returned.
engine::Routine PanelLoading::DelayClose(float timeDelay, engine::Action callback) {
    // Asking now also keeps it within reach once it is inactive.
    while (!Instance()) co_await engine::NextFrame();
    co_await engine::Seconds(timeDelay);
    Hide(callback);
}

void PanelLoadingSmall::Show(float timeDelayToClose, engine::Action callBack) {
    Show();
    StartRoutine(DelayClose(timeDelayToClose, std::move(callBack)));
}

void PanelLoadingSmall::Hide(const engine::Action& callback) {
    // Only the child is switched off, so a close still waiting on this object goes on and runs its
    // callback in time.
    Spinner().SetActive(false);
    if (callback) callback();
}

engine::Routine PanelLoadingSmall::DelayClose(float timeDelay, engine::Action callback) {
    co_await engine::Seconds(timeDelay);
    Hide(callback);
}
