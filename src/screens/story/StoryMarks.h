#pragma once

#include "engine/gui/Image.h"

// The look of a stage on the story map: lit, done, both or neither. One that is lit and not done pulses.
class ButtonStoryStage final : public engine::Component {
public:
    engine::Ref<engine::Image> imageActive;
    engine::Ref<engine::Image> imageDone;
    engine::Ref<engine::Image> imageEffect;
    float minScale = 0.7f;  // of the pulse, which fades as it grows
    float maxScale = 1.2f;
    float minBlur = 0;
    float maxBlur = 1;
    bool isDone = false;

    bool IsActive() const { return imageActive->object.IsActive(); }
    void SetStageActive();
    void SetStageInactive() { imageActive->object.SetActive(false); }
    void SetStageDone();
    void SetEffect();

private:
    engine::RoutineHandle pulse;
};

// The road between two stages: the image on its object, unseen until one of them is won.
class StoryLine final : public engine::Component {
public:
    int start = 0;
    int end = 0;

    void SetActive() { object.Require<engine::Image>().color.a = 1; }

private:
    void OnEnable() override;
};
