/*
 * Runs the countdown as a chain of routines. Enabling waits for the load-map screen to close, then
 * requests the pause, hides the health bars and starts the frame loop. When the loop ends, the
 * pause is lifted, the bars return and the canvas raises its start event.
 */
#include "battle/StartBattle.h"

#include "battle/CanvasMainBattle.h"
#include "battle/camera/BattleCamera.h"
#include "engine/gui/Text.h"
#include "engine/runtime/Clock.h"
#include "screens/loading/PanelLoadMap.h"
#include "screens/loading/PanelLoading.h"
#include "services/GameLocalize.h"
#include "ui/effects/EaseUI.h"
#include "units/UnitManager.h"

namespace {

constexpr float startingWordSeconds = 1;

void ShowHealthBars(bool isShown) {
    if (UnitManager* units = UnitManager::Instance()) units->SetActiveAllHealthUI(isShown);
}

}  // namespace

void StartBattle::OnEnable() {
    // Without a loading screen there is no countdown, and the start event is not raised from here
    // either.
    if (!PanelLoading::Instance()) return object.SetActive(false);
    StartRoutine(DelayWaitingInit());
}

engine::Routine StartBattle::DelayWaitingInit() {
    // The load-map screen opens in the scene's first frame.
    co_await engine::NextFrame();
    while (PanelLoadMap::IsOpen()) co_await engine::NextFrame();
    CanvasMainBattle::Instance()->AddPauseBattle(namePauseBattle);
    ShowHealthBars(false);
    StartRoutine(UpdateTime());
}

engine::Routine StartBattle::UpdateTime() {
    const engine::Ref<engine::CameraOffset> camera = BattleCamera::Instance()->GetCameraOffset();
    const engine::Vec3 normalView = camera->offset;
    // Unscaled time, because the pause has stopped the scaled clock and the count would never
    // advance on it.
    const double lastInterval = engine::GetClock().UnscaledTime();
    // No count is -1, so the first pass always shows its number.
    int shown = -1;
    for (float remaining = timeStart; remaining >= -startingWordSeconds;) {
        // With 2.4 seconds left this gives 3, with 2.0 it gives 2, and from 0 down to -1 it stays
        // 0, which stands for the starting word.
        const int count = std::max(0, static_cast<int>(std::ceil(remaining)));
        if (std::exchange(shown, count) != count) Show(count);
        // The share falls from 1 to 0, so the offset leaves posStartCamera and nears the one read
        // before the loop.
        camera->offset = remaining > 0 ? engine::Mix(normalView, posStartCamera, EaseUI::OutCirc(remaining / timeStart))
                                       : engine::Vec3{};
        co_await engine::NextFrame();
        // Measured from the start instead of summed frame by frame, so rounding does not build up.
        remaining = timeStart - static_cast<float>(engine::GetClock().UnscaledTime() - lastInterval);
    }
    Finish();
}

void StartBattle::Show(int count) {
    textStart->text = count > 0 ? std::to_string(count) : GameLocalize::GetText("ui/start_battle");
    onCount.Raise(count);
}

void StartBattle::Finish() {
    CanvasMainBattle& canvas = *CanvasMainBattle::Instance();
    // Comes before the event, so that its handlers no longer find this pause in the list.
    canvas.RemovePauseBattle(namePauseBattle);
    ShowHealthBars(true);
    canvas.onStartBattle.Raise();
    object.SetActive(false);
}
