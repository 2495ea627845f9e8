/*
 * Runs two image fades on the shared IEProgress loop, one between two alphas and one that also
 * grows the image.
 */
#include "ui/effects/BlurEffects.h"

#include "ui/effects/EffectUIManager.h"

engine::Routine BlurEffectUI::IEFade(float from, float to, float duration) {
    constexpr float opaque = 255;
    // The limits are out of 255 but the image takes 0 to 1: 30 becomes about 0.12.
    return IEProgress(nullptr, duration,
                      [=, this](float progress) { image->color.a = engine::Mix(from, to, progress) / opaque; });
}

void ZoomBlurEffectUI::ZoomBlur(engine::Ref<engine::Image> image, float time, float zoom) {
    const engine::Vec3 scale = image->transform.LocalScale();
    const auto grow = [=](float progress) {
        image->transform.SetLocalScale(scale * engine::Mix(1, zoom, progress));
        image->color.a = 1 - progress;
    };
    StartRoutine(IEProgress(image->object, time, grow, [=] {
        image->transform.SetLocalScale(scale);
        image->object.SetActive(false);
    }));
}
