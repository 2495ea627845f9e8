#pragma once

#include <string>

#include "engine/runtime/Object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ISkill;
class UIEffectLevelUp;

// The bar over a unit's head: health with a trailing ghost of what was just lost, shield, level and name, and a text
// that floats up when a passive is gained. It only displays what it is given.
class UIHealthBar final : public engine::Component {
public:
    engine::Ref<engine::Image> imageHPMain;
    engine::Ref<engine::Image> imageHPMainFake;
    engine::Ref<engine::Image> imageHPMainFakeCrit;
    engine::Ref<engine::Image> imageShieldFoward;   // health and shield beyond the maximum health
    engine::Ref<engine::Image> imageShieldBack;     // health and shield up to it
    engine::Ref<engine::RectTransform> imageHight;  // marks the edge of the health
    float timeEffect = 1;
    float hideHight = 0.25f;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textName;
    engine::Color colorPlayerName;
    engine::Color colorUnitName;
    engine::Color colorPlayerHealth;
    engine::Color colorUnitHealth;
    engine::Ref<engine::Text> textEffectLevelUp;
    engine::Ref<engine::RectTransform> posStart;
    engine::Ref<engine::RectTransform> posEnd;
    float timeMoveLevelup = 0.6f;
    float timeWaitLevelup = 1.8f;
    float timeDelayHealthFakeHide = 2;
    float timeHideHealthFake = 0.5f;
    engine::Ref<UIEffectLevelUp> uiEffectLevelUp;

    void UpdateHealthProgress(float targetValue, float maxValue, bool isCrit);
    // After the health that goes with it.
    void UpdateShieldProgress(float currentValue, float targetValue);
    void SetActive(bool isActive) { object.SetActive(isActive); }
    // As shown, from 1.
    void SetTextLevel(int level);
    // For the local hero, and for every other unit.
    void SetPlayerName(const std::string& name);
    void SetOthersUnitName(const std::string& name);
    // Before the passive takes its new level.
    void ShowEffectTextPassive(const ISkill& skill);
    void EffectTextLevelUp();

private:
    void OnDisable() override;
    engine::Routine IEdelayHideHealthFake(float endHPmain, bool isCirt);
    void AnimateFill(engine::RoutineHandle& running, engine::Image& image, float end, float duration);
    float ShareOfMax(float value) const;
    void HideFloatingText();

    float healthCurrent = 0;
    float maxHealth = 0;
    engine::RoutineHandle healthFill;
    engine::RoutineHandle ghostDelay;
    engine::RoutineHandle ghostDrain;
    engine::RoutineHandle shieldBackFill;
    engine::RoutineHandle shieldForwardFill;
    engine::RoutineHandle floatingText;
};
