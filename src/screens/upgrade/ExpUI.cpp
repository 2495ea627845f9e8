/*
 * Animates the exp bar and its preview. The public methods choose the fills to run between and
 * what happens on arrival, and IEFill moves the bar frame by frame. A level-up chains two runs of
 * the main bar, the second started by the first one's callback.
 */
#include "screens/upgrade/ExpUI.h"

#include "engine/runtime/Clock.h"
#include "ui/effects/EaseUI.h"
#include "ui/effects/EffectUIManager.h"

namespace {

constexpr float leastFillWithMarker = 0.1f;
constexpr float punchScale = 1.3f;
constexpr float punchSeconds = 0.2f;
constexpr float settleSeconds = 0.1f;

}  // namespace

void ExpUI::GetExpIncrease(float end, const std::string& level, bool leveUp) {
    if (!leveUp) {
        AnimateMainBar(imageStatBarLevel->fillAmount, end, [this, level] { ShowLevel(level); });
        return;
    }
    // From 0.7 to 0.2 of the next level, the bar runs from 0.7 to 1 and then from 0 to 0.2, each
    // over timeGetExp.
    AnimateMainBar(imageStatBarLevel->fillAmount, 1, [this, end, level] {
        AnimateMainBar(0, end);
        ShowLevel(level);
        if (textLevel)
            EffectUIManager::Instance().ScaleUp(textLevel->transform, punchScale, punchSeconds, 1, settleSeconds);
    });
}

// The preview does not start over, so a level-up is shown as a full bar.
void ExpUI::GetExpFake(float end, bool leveUp) { AnimatePreview(leveUp ? 1 : end); }

void ExpUI::GetExpFakeDeincrease(float end, const std::string& level) {
    AnimatePreview(end, [this, level] { ShowLevel(level); });
}

void ExpUI::AnimateMainBar(float start, float end, engine::Action done) {
    StartRoutine(IEFill(imageStatBarLevel, true, start, engine::Clamp01(end), std::move(done)));
}

void ExpUI::AnimatePreview(float end, engine::Action done) {
    StartRoutine(
        IEFill(imageStatBarLevelFake, false, imageStatBarLevelFake->fillAmount, engine::Clamp01(end), std::move(done)));
}

engine::Routine ExpUI::IEFill(engine::Ref<engine::Image> bar, bool hasMarker, float start, float end,
                              engine::Action done) {
    // timeGetExp must be above zero: otherwise the loop never runs, and neither the fill nor the
    // callback happens.
    for (float elapsed = 0; elapsed < timeGetExp;) {
        elapsed += engine::DeltaTime();
        // The clamp makes a long last frame land on the end instead of past it.
        bar->fillAmount = engine::Mix(start, end, EaseUI::OutCirc(engine::Clamp01(elapsed / timeGetExp)));
        if (hasMarker) {
            EffectUIManager::Instance().UpdateHightImage(bar->GetRect(), *imageHightLevel, bar->fillAmount,
                                                         leastFillWithMarker);
        }
        if (elapsed >= timeGetExp && done) done();
        co_await engine::NextFrame();
    }
}

void ExpUI::ShowLevel(const std::string& level) {
    if (textLevel) textLevel->text = strLevel + level;
}
