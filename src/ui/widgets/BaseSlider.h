#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/Pointer.h"

enum class SliderType { SOUND, MUSIC };

// Keeps a bar in step with the volume slider on its object, from the saved volume on. It saves nothing.
class BaseSlider final : public engine::Component, public engine::DragHandler {
public:
    engine::Ref<engine::Image> imageActiveBar;
    SliderType sliderType = SliderType::SOUND;

    void OnDrag(const engine::PointerEvent&) override { FollowSlider(); }

private:
    void OnCreate() override;
    void FollowSlider();
};
