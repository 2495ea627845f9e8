#pragma once

#include <vector>

#include "ui/effects/EdgeSlide.h"

struct MenuAnimationItem {
    engine::Ref<engine::RectTransform> itemRect;
    float timeSlideIn = 0.5f;
    engine::Vec2 posDefault{};  // where it rests: recorded at the first show
};

// Slides a panel's items into place from one side, whenever it is enabled.
class AnimationManager final : public engine::Component {
public:
    std::vector<MenuAnimationItem> menuAnimationItems;
    MenuAnimationTypePos menuAnimationTypePos = MenuAnimationTypePos::TOP;

    // Calls back once for each item.
    void ShowAnim(const engine::Action& callback = {});

private:
    void OnEnable() override { ShowAnim(); }

    bool isInit = false;
};
