#pragma once

#include <vector>

#include "ui/effects/EdgeSlide.h"
#include "ui/panels/BasePanel.h"

// A screen whose parts slide in from the edges. Each part is optional; it is anchored to its edge and has its pivot
// in its centre.
class SimpleSlideMenu : public BaseMenu {
public:
    engine::Ref<engine::RectTransform> slideTop;
    engine::Ref<engine::RectTransform> slideRight;
    engine::Ref<engine::RectTransform> slideBottom;
    engine::Ref<engine::RectTransform> slideLeft;
    float timeSlideIn = 0.5f;
    float timeSlideOut = 0.2f;

    // Calls back once for each part. Without parts, both call back at once.
    void ShowAnim(engine::Action callback) override;
    // Calls back once, after the last part.
    void HideAnim(engine::Action callback) override;

private:
    struct SlidingPart {
        engine::Ref<engine::RectTransform> rect;
        MenuAnimationTypePos edge;
        engine::Vec2 rest;
    };

    // Their rest positions are those that they have at the first call.
    const std::vector<SlidingPart>& SlidingParts();

    std::vector<SlidingPart> slidingParts;
    std::size_t slidesRunning = 0;
};
