#pragma once

#include "core/Singleton.h"
#include "engine/gui/Image.h"

// The small animations that screens and the HUD share. The IE functions only build a routine, which the caller starts
// on a component of its own; those run in game time, call back a frame after their last step, and with a duration of
// 0 call back at once without applying anything. Nothing here stops an earlier animation of the same target.
class EffectUIManager final : public Singleton<EffectUIManager> {
public:
    using Action = engine::Action;
    using ImageRef = engine::Ref<engine::Image>;
    using ObjectRef = engine::Ref<engine::Object>;
    using RectRef = engine::Ref<engine::RectTransform>;

    // These two start at once, and also play while the game is paused.
    void ScaleDown(engine::Transform& target, float scaleIn, float duration, Action callback = {});
    void ScaleUp(engine::Transform& target, float scaleZoom, float timeScaleZoom, float scaleReset,
                 float timeScaleReset, Action callback = {});
    // Dims the image to half and back, starting at once.
    void Blink(engine::Image& image, float duration, Action callback = {});

    void SetColor(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }
    // Puts the marker at the bar's fill edge, or hides it below `hideHight`. The two share a parent.
    void UpdateHightImage(const engine::RectTransform& imageStat, engine::RectTransform& imageHight, float fillAmount,
                          float hideHight);

    // Shows the image and fills it from 0 to 1.
    engine::Routine IEFillAmount(ImageRef image, float duration, Action callBack = {});
    // These two only call back when the image is not active.
    engine::Routine IEFillAmount(ImageRef image, float start, float end, float duration, Action callBack = {});
    engine::Routine IEFillAmount(ImageRef image, RectRef hight, float start, float end, float duration, float hideHight,
                                 Action callBack = {});

    // All four show the object. The first moves it evenly, the others ease out; positions are in the world.
    engine::Routine IEMove(ObjectRef go, engine::Vec3 startPos, engine::Vec3 endPos, float duration,
                           Action callback = {});
    engine::Routine IEMoveEffect(ObjectRef go, engine::Vec3 startPos, engine::Vec3 endPos, float duration,
                                 Action callback = {});
    // Between the anchored positions of two markers, which may move meanwhile.
    engine::Routine IEMoveEffect(ObjectRef go, RectRef startPos, RectRef endPos, float duration, Action callback = {});
    // Also fades the object's image: out when `isBlur`, else in.
    engine::Routine IEMoveBlurEffect(ObjectRef go, engine::Vec3 startPos, engine::Vec3 endPos, float minBlur,
                                     float maxBlur, bool isBlur, float duration, Action callback = {});
    // Grows the image while it fades out; again and again when `forever`.
    engine::Routine IEScaleBlurIncrease(ImageRef image, float duration, float minScale, float maxScale, float minBlur,
                                        float maxBlur, bool forever, Action callback = {});
    // Fades a graphic from endBlur - startBlur to nothing, in the given colour. Without one it only waits.
    engine::Routine IEBlur(engine::Ref<engine::Graphic> graphic, engine::Color color, float startBlur, float endBlur,
                           float duration, Action callback = {});

    // Never calls back before the next frame.
    engine::Routine IEDelay(float duration, Action callback);
    // The same: hiding is left to the callback.
    engine::Routine IEDelayHide(float duration, Action callback) { return IEDelay(duration, std::move(callback)); }
};

// The loop of the routines above: shows `shown`, if given, and calls `apply` once a frame with a progress that ends at
// exactly 1.
engine::Routine IEProgress(engine::Ref<engine::Object> shown, float duration, std::function<void(float)> apply,
                           engine::Action callback = {});
