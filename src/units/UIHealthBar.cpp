#include "units/UIHealthBar.h"

#include "combat/skills/ISkill.h"
#include "data/DataUtility.h"
#include "data/tables/SkillData.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "services/GameLocalize.h"
#include "ui/effects/EffectUIManager.h"

void UIHealthBar::UpdateHealthProgress(float targetValue, float maxValue, bool isCrit) {
    healthCurrent = targetValue;
    maxHealth = maxValue;
    const float oldFill = imageHPMain->fillAmount;
    const float fill = ShareOfMax(targetValue);

    // The ghost of this hit's kind stays behind, and the other is put out of sight.
    if (isCrit) {
        imageHPMainFake->fillAmount = fill;
    } else {
        imageHPMainFakeCrit->fillAmount = fill;
        imageHPMainFake->fillAmount = oldFill;
    }
    ghostDrain.Stop();
    ghostDelay.Stop();
    ghostDelay = StartRoutine(IEdelayHideHealthFake(fill, isCrit));

    healthFill.Stop();
    healthFill = StartRoutine(
        EffectUIManager::Instance().IEFillAmount(imageHPMain, imageHight, oldFill, fill, timeEffect, hideHight));
}

engine::Routine UIHealthBar::IEdelayHideHealthFake(float endHPmain, bool isCirt) {
    co_await engine::Seconds(timeDelayHealthFakeHide);
    AnimateFill(ghostDrain, isCirt ? *imageHPMainFakeCrit : *imageHPMainFake, endHPmain, timeHideHealthFake);
}

void UIHealthBar::UpdateShieldProgress(float currentValue, float targetValue) {
    if (currentValue == 0 && targetValue == 0) {
        shieldBackFill.Stop();
        shieldForwardFill.Stop();
        imageShieldBack->fillAmount = 0;
        imageShieldFoward->fillAmount = 0;
        return;
    }
    const float total = healthCurrent + targetValue;
    AnimateFill(shieldBackFill, *imageShieldBack, ShareOfMax(total), timeEffect);
    AnimateFill(shieldForwardFill, *imageShieldFoward, ShareOfMax(total - maxHealth), timeEffect);
}

float UIHealthBar::ShareOfMax(float value) const { return engine::InverseLerp(0, maxHealth, value); }

void UIHealthBar::AnimateFill(engine::RoutineHandle& running, engine::Image& image, float end, float duration) {
    running.Stop();
    running = StartRoutine(EffectUIManager::Instance().IEFillAmount(image, image.fillAmount, end, duration));
}

void UIHealthBar::SetTextLevel(int level) { textLevel->text = std::to_string(level); }

void UIHealthBar::SetPlayerName(const std::string& name) {
    textName->text = name;
    textName->color = colorPlayerName;
    imageHPMain->color = colorPlayerHealth;
    // Drawn after the others, so that in a scrap the player's own bar is never under another's name.
    if (auto* canvas = object.Get<engine::Canvas>()) canvas->sortingOrder = 1;
}

void UIHealthBar::SetOthersUnitName(const std::string& name) {
    textName->text = name;
    textName->color = colorUnitName;
    imageHPMain->color = colorUnitHealth;
    if (auto* canvas = object.Get<engine::Canvas>()) canvas->sortingOrder = 0;
}

void UIHealthBar::ShowEffectTextPassive(const ISkill& skill) {
    if (!object.IsActiveInHierarchy()) return;
    // A passive's values for level n are at index n - 1, so the level that it still has names those it is about to get.
    const SkillItemData& row = *skill.skillItemData;
    const auto values = DataUtility::ConvertFloatToString(row.GetDescriptionParams(skill.level));
    textEffectLevelUp->text = GameLocalize::GetTextTabFormat(row.descriptionKey, "ui", values);
    textEffectLevelUp->color.a = 1;
    EffectTextLevelUp();
}

void UIHealthBar::EffectTextLevelUp() {
    const auto linger = [this] {
        floatingText =
            StartRoutine(EffectUIManager::Instance().IEDelayHide(timeWaitLevelup, [this] { HideFloatingText(); }));
    };
    floatingText.Stop();
    floatingText = StartRoutine(
        EffectUIManager::Instance().IEMoveEffect(textEffectLevelUp->object, posStart, posEnd, timeMoveLevelup, linger));
}

void UIHealthBar::HideFloatingText() { textEffectLevelUp->color.a = 0; }

// Its routines have stopped with it, and would leave the text up for good.
void UIHealthBar::OnDisable() { HideFloatingText(); }
