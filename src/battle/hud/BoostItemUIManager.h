#pragma once

#include <map>

#include "core/GameTypes.h"
#include "core/Singleton.h"
#include "engine/gui/Image.h"

// The bars that show how long the local hero's timed boosts still run. A boost's icon flies to its bar first.
class BoostItemUIManager final : public SceneSingleton<BoostItemUIManager> {
public:
    struct Timer {
        engine::Ref<engine::Object> widget;  // hidden until used
        engine::Ref<engine::Image> imageStatBar;
        engine::Ref<engine::RectTransform> imageHight;  // rides on the bar's end
        engine::Sprite spriteIcon;
        engine::RoutineHandle sequence;
    };

    std::map<BoostItemType, Timer> timers;
    engine::Ref<engine::Image> goEffect;  // the flying icon
    engine::Ref<engine::Transform> defaulePosStart;
    float timeMoveEffect = 0.3f;

    // Does nothing for a type that has no timer.
    void ActiveBoostItem(BoostItemType boostItemType, float duration);

private:
    void UpdateStatBar(Timer& timer, float duration);
};
