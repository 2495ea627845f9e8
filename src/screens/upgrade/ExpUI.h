#pragma once

#include <string>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

// The exp bar of the upgrade panels: the exp earned within the level, over a preview of what the picked items would
// add. Fills run from 0 to 1. A new animation does not stop an older one of the same bar, but outlasts it.
class ExpUI final : public engine::Component {
public:
    engine::Ref<engine::Image> imageStatBarLevel;
    engine::Ref<engine::Image> imageStatBarLevelFake;
    engine::Ref<engine::RectTransform> imageHightLevel;  // rides on the end of the main bar, whose sibling it is
    engine::Ref<engine::Text> textLevel;                 // optional
    float timeGetExp = 0.5f;
    std::string strLevel = "LEVEL ";

    // With `leveUp` the main bar first runs full and starts over.
    void GetExpIncrease(float end, const std::string& level = {}, bool leveUp = false);
    void GetExpFake(float end, bool leveUp = false);
    void GetExpFakeDeincrease(float end, const std::string& level = {});
    void ResetLevelFake() { imageStatBarLevelFake->fillAmount = 0; }

private:
    void AnimateMainBar(float start, float end, engine::Action done = {});
    void AnimatePreview(float end, engine::Action done = {});
    // Eases the bar from one fill to the other over timeGetExp, and calls back in the frame of the last fill.
    engine::Routine IEFill(engine::Ref<engine::Image> bar, bool hasMarker, float start, float end, engine::Action done);
    void ShowLevel(const std::string& level);
};
