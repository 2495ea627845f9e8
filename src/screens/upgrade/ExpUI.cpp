#include "screens/upgrade/ExpUI.h"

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
    AnimateMainBar(imageStatBarLevel->fillAmount, 1, [this, end, level] {
        AnimateMainBar(0, end);
        ShowLevel(level);
        if (textLevel)
            EffectUIManager::Instance().ScaleUp(textLevel->transform, punchScale, punchSeconds, 1, settleSeconds);
    });
}

void ExpUI::GetExpFake(float end, bool leveUp) { AnimatePreview(leveUp ? 1 : end); }

void ExpUI::GetExpFakeDeincrease(float end, const std::string& level) {
    AnimatePreview(end, [this, level] { ShowLevel(level); });
}

void ExpUI::AnimateMainBar(float start, float end, engine::Action done) {
    StartRoutine(EffectUIManager::Instance().IEFillAmount(imageStatBarLevel, imageHightLevel, start,
                                                          engine::Clamp01(end), timeGetExp, leastFillWithMarker,
                                                          std::move(done)));
}

void ExpUI::AnimatePreview(float end, engine::Action done) {
    StartRoutine(EffectUIManager::Instance().IEFillAmount(imageStatBarLevelFake, imageStatBarLevelFake->fillAmount,
                                                          engine::Clamp01(end), timeGetExp, std::move(done)));
}

void ExpUI::ShowLevel(const std::string& level) {
    if (textLevel) textLevel->text = strLevel + level;
}
