/*
 * Sets the images of a stage mark and shows the roads between stages. Done outranks lit: once
 * isDone is set, no new pulse is started.
 */
#include "screens/story/StoryMarks.h"

#include "core/Search.h"
#include "data/save/BaseRoamingData.h"
#include "ui/effects/EffectUIManager.h"

void ButtonStoryStage::SetStageActive() {
    imageActive->object.SetActive(true);
    if (isDone) return;
    imageEffect->object.SetActive(true);
    SetEffect();
}

void ButtonStoryStage::SetStageDone() {
    imageDone->object.SetActive(true);
    imageEffect->object.SetActive(false);
    isDone = true;
}

void ButtonStoryStage::SetEffect() {
    constexpr float pulseSeconds = 1;
    if (isDone) return;
    // Without the stop, two pulses would scale the same image at once.
    pulse.Stop();
    pulse = StartRoutine(EffectUIManager::Instance().IEScaleBlurIncrease(imageEffect, pulseSeconds, minScale, maxScale,
                                                                         minBlur, maxBlur, true));
}

void StoryLine::OnEnable() {
    const std::vector<int>& won = BaseRoamingData::Instance().GetStoryRoamingData().nodeUnlockeds;
    // With stages 1 and 2 won, the road from 2 to 3 shows and the one from 3 to 4 does not.
    object.Require<engine::Image>().color.a = Contains(won, start) || Contains(won, end) ? 1 : 0;
}
