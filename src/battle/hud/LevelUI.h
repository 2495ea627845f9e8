#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

// The bar of the local hero's level in the match. At a level-up it runs to full and starts again.
class LevelUI final : public SceneSingleton<LevelUI> {
public:
    engine::Ref<engine::Image> imageStatBarLevel;
    engine::Ref<engine::Image> imageStatBarLevelFake;    // a preview, behind it
    engine::Ref<engine::RectTransform> imageHightLevel;  // rides on the bar's end
    engine::Ref<engine::Text> textLevel;
    float timeGetExp = 0.5f;
    std::string strLevel = "LEVEL ";

    // `end` is the share of the new level that is filled.
    void GetExp(float end, const std::string& level, bool leveUp);
    void GetExpFake(float end, bool leveUp);
    void ResetLevelFake() { imageStatBarLevelFake->fillAmount = 0; }

private:
    void UpdateStatBar(float start, float end, engine::Action actionFinish = {});

    std::string latestLevel;
};
