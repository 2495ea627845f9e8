/*
 * Animates the scale, alpha, fill and position of interface objects in two ways. ScaleDown,
 * ScaleUp and Blink hand the work to engine tweens. Most of the routines build a small function of
 * the progress and pass it to IEProgress, which runs it frame by frame; IEScaleBlurIncrease has
 * its own loop because it can repeat, and IEDelay just waits. The lambdas capture by copy, since a
 * routine outlives the call that built it.
 */
#include "ui/effects/EffectUIManager.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Tween.h"
#include "ui/effects/EaseUI.h"

using engine::Mix;
using engine::Routine;
using engine::Vec3;

namespace {

float EaseOut(float progress) { return EaseUI::OutCirc(progress); }

// Falls from maxBlur - minBlur to 0.
float Faded(float minBlur, float maxBlur, float eased) { return maxBlur - Mix(minBlur, maxBlur, eased); }

}  // namespace

// The parameters are taken by value, because the routine needs its own copies across the waits.
Routine IEProgress(engine::Ref<engine::Object> shown, float duration, std::function<void(float)> apply,
                   engine::Action callback) {
    if (shown) shown->SetActive(true);
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before the step, and the clamp catches the overshoot: a duration of 0.5
        // with frames of 0.2 gives 0.4, 0.8 and 1.
        elapsed += engine::DeltaTime();
        apply(engine::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void EffectUIManager::ScaleDown(engine::Transform& target, float scaleIn, float duration, Action callback) {
    engine::Sequence(target)
        .Append(engine::TweenScale(target, scaleIn, duration))
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled()
        .OnComplete(std::move(callback));
}

void EffectUIManager::ScaleUp(engine::Transform& target, float scaleZoom, float timeScaleZoom, float scaleReset,
                              float timeScaleReset, Action callback) {
    // The second scaling follows the first, so the callback comes after both durations together.
    engine::Sequence(target)
        .Append(engine::TweenScale(target, scaleZoom, timeScaleZoom))
        .Append(engine::TweenScale(target, scaleReset, timeScaleReset))
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled()
        .OnComplete(std::move(callback));
}

void EffectUIManager::Blink(engine::Image& image, float duration, Action callback) {
    constexpr float dimmed = 0.5f;
    // Starts from full alpha, so a blink that begins during another does not take the dimmed value
    // as its base.
    image.color.a = 1;
    engine::TweenField(image, image.color.a, dimmed, duration / 2).SetLoops(2, true).OnComplete(std::move(callback));
}

void EffectUIManager::UpdateHightImage(const engine::RectTransform& imageStat, engine::RectTransform& imageHight,
                                       float fillAmount, float hideHight) {
    imageHight.object.SetActive(fillAmount >= hideHight);
    if (fillAmount < hideHight) return;
    // Takes the bar's pivot to be in its centre: a bar 200 wide at x = 10, filled to 0.75, has its
    // edge at 10 + 200 * 0.25 = 60.
    const float edge = imageStat.AnchoredPosition().x + imageStat.Size().x * (fillAmount - 0.5f);
    imageHight.SetAnchoredPosition({edge, imageHight.AnchoredPosition().y});
}

Routine EffectUIManager::IEFillAmount(ImageRef image, float duration, Action callBack) {
    const auto fill = [image](float progress) { image->fillAmount = EaseOut(progress); };
    return IEProgress(image->object, duration, fill, std::move(callBack));
}

Routine EffectUIManager::IEFillAmount(ImageRef image, float start, float end, float duration, Action callBack) {
    return IEFillAmount(std::move(image), nullptr, start, end, duration, 0, std::move(callBack));
}

Routine EffectUIManager::IEFillAmount(ImageRef image, RectRef hight, float start, float end, float duration,
                                      float hideHight, Action callBack) {
    const auto fill = [=, this](float progress) {
        image->fillAmount = Mix(start, end, EaseOut(progress));
        // Gets the eased fill just set, so the marker keeps to the edge that is seen. The start
        // may lie above the end, and then both run backwards.
        if (hight) UpdateHightImage(image->GetRect(), *hight, image->fillAmount, hideHight);
    };
    // A duration of 0 makes IEProgress skip its loop, so the fill is not moved to its end either.
    // The image is checked when this function is called, not when the routine first runs.
    return IEProgress(nullptr, image->object.IsActiveInHierarchy() ? duration : 0, fill, std::move(callBack));
}

Routine EffectUIManager::IEMove(ObjectRef go, Vec3 startPos, Vec3 endPos, float duration, Action callback) {
    const auto move = [=](float progress) { go->transform.SetPosition(Mix(startPos, endPos, progress)); };
    return IEProgress(go, duration, move, std::move(callback));
}

Routine EffectUIManager::IEMoveEffect(ObjectRef go, Vec3 startPos, Vec3 endPos, float duration, Action callback) {
    const auto move = [=](float progress) { go->transform.SetPosition(Mix(startPos, endPos, EaseOut(progress))); };
    return IEProgress(go, duration, move, std::move(callback));
}

Routine EffectUIManager::IEMoveEffect(ObjectRef go, RectRef startPos, RectRef endPos, float duration, Action callback) {
    const auto move = [=](float progress) {
        engine::RectOf(*go).SetAnchoredPosition(
            Mix(startPos->AnchoredPosition(), endPos->AnchoredPosition(), EaseOut(progress)));
    };
    return IEProgress(go, duration, move, std::move(callback));
}

Routine EffectUIManager::IEMoveBlurEffect(ObjectRef go, Vec3 startPos, Vec3 endPos, float minBlur, float maxBlur,
                                          bool isBlur, float duration, Action callback) {
    const auto move = [=](float progress) {
        go->transform.SetPosition(Mix(startPos, endPos, EaseOut(progress)));
        // With blurs of 0.2 and 1, fading out takes the alpha from 0.8 to 0, and fading in takes
        // it from 0.2 to 1.
        const float faded = Faded(minBlur, maxBlur, EaseOut(progress));
        go->Require<engine::Image>().color.a = isBlur ? faded : 1 - faded;
    };
    return IEProgress(go, duration, move, std::move(callback));
}

Routine EffectUIManager::IEScaleBlurIncrease(ImageRef image, float duration, float minScale, float maxScale,
                                             float minBlur, float maxBlur, bool forever, Action callback) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::DeltaTime();
        const float progress = engine::Clamp01(elapsed / duration);
        image->transform.SetLocalScale(Mix(minScale, maxScale, EaseOut(progress)));
        // The opposite easing to the scale: the image grows fast at first while its alpha hardly
        // drops, and most of the fade comes late.
        image->color.a = Faded(minBlur, maxBlur, EaseUI::InCirc(progress));
        // Reset only after the last step has been applied, so each round reaches its full scale.
        // The loop then never ends, and the callback is not reached.
        if (forever && elapsed >= duration) elapsed = 0;
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

Routine EffectUIManager::IEBlur(engine::Ref<engine::Graphic> graphic, engine::Color color, float startBlur,
                                float endBlur, float duration, Action callback) {
    const auto fade = [=](float progress) {
        // Checked at every step, as the graphic may go away during the fade. The computed alpha
        // replaces the one in the given colour.
        if (graphic) graphic->color = color.WithAlpha(Faded(startBlur, endBlur, EaseOut(progress)));
    };
    return IEProgress(nullptr, duration, fade, std::move(callback));
}

Routine EffectUIManager::IEDelay(float duration, Action callback) {
    co_await engine::Seconds(duration);
    if (callback) callback();
}
