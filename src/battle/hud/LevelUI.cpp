/*
 * Animates the level bar and its preview, which both start from the real bar's present fill. A
 * level-up takes two runs of the real bar, the second started by the finish callback of the first.
 */
#include "battle/hud/LevelUI.h"

#include "ui/effects/EffectUIManager.h"

namespace {

constexpr float leastMarkedFill = 0.1f;

}  // namespace

void LevelUI::GetExp(float end, const std::string& level, bool leveUp) {
    if (!object.IsActiveInHierarchy()) return;
    latestLevel = level;
    // From a fill of 0.8, a level-up with an end of 0.3 runs from 0.8 to 1, then from 0 to 0.3.
    UpdateStatBar(imageStatBarLevel->fillAmount, leveUp ? 1 : end, [this, end, leveUp] {
        // Read from the field when the run ends, so a newer level that arrived meanwhile is the
        // one shown.
        textLevel->text = strLevel + latestLevel;
        if (!leveUp) return;
        UpdateStatBar(0, end);
        EffectUIManager::Instance().ScaleUp(textLevel->transform, 1.3f, 0.2f, 1, 0.1f);
    });
}

void LevelUI::GetExpFake(float end, bool leveUp) {
    StartRoutine(EffectUIManager::Instance().IEFillAmount(imageStatBarLevelFake, imageStatBarLevel->fillAmount,
                                                          leveUp ? 1 : end, timeGetExp));
}

void LevelUI::UpdateStatBar(float start, float end, engine::Action actionFinish) {
    StartRoutine(EffectUIManager::Instance().IEFillAmount(imageStatBarLevel, imageHightLevel, start, end, timeGetExp,
                                                          leastMarkedFill, std::move(actionFinish)));
}
