#pragma once

#include <any>

#include "core/EventDispatcher.h"

// A notification dot whose background swells every few seconds.
class BadgeUI final : public engine::Component {
public:
    static constexpr float SCALE = 1.5f;

    engine::Ref<engine::Object> badgeGo;
    engine::Ref<engine::Object> imageBG;
    BadgeType Type = BadgeType::None;
    float timePlayAnimation = 3;  // between pulses
    float timeScale = 1;          // the length of one

    void SetActive(bool isActive) { badgeGo->SetActive(isActive); }
    bool IsActive() const { return badgeGo->IsActiveInHierarchy(); }
    // Takes a BadgeData of its own type, and ignores anything else.
    void HandleUpdateBadge(engine::Component* sender, const std::any& param);
    // One pulse; schedules the next.
    void PlayAnim();

private:
    void OnEnable() override { Invoke(&BadgeUI::PlayAnim, timePlayAnimation); }
    void OnDisable() override { CancelInvoke(&BadgeUI::PlayAnim); }
};
