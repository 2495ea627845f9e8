#pragma once

#include "core/Singleton.h"
#include "engine/gui/Image.h"
#include "engine/gui/Pointer.h"

// Fades an overlay when its element is pressed and released: by default down on the press, and up on the release.
class BlurEffectUI final : public engine::Component, public engine::PressHandler {
public:
    float minAnpha = 30;  // of 255
    float maxAnpha = 210;
    float timeHide = 0.2f;
    float timeShow = 0.15f;
    engine::Ref<engine::Image> image;
    bool isDownShow = false;
    bool isUpHide = false;

    engine::Routine IEShow() { return IEFade(minAnpha, maxAnpha, timeShow); }
    engine::Routine IEHide() { return IEFade(maxAnpha, minAnpha, timeHide); }

    void OnPointerDown(const engine::PointerEvent&) override { StartRoutine(isDownShow ? IEShow() : IEHide()); }
    void OnPointerUp(const engine::PointerEvent&) override { StartRoutine(isUpHide ? IEHide() : IEShow()); }

private:
    engine::Routine IEFade(float from, float to, float duration);
};

// Shows an image, and hides it again once it has grown and faded out.
class ZoomBlurEffectUI final : public SceneSingleton<ZoomBlurEffectUI> {
public:
    // `zoom` is relative to the scale that the image has now, and gets back at the end.
    void ZoomBlur(engine::Ref<engine::Image> image, float time, float zoom);
};
