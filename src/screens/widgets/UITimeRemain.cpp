/*
 * Counts down by one on each repeating tick and writes the time to the label. SetTimeRemain starts
 * the ticks, and each tick lowers the count before it writes the time and applies the warning
 * colour. The count ends below zero, or at zero if there is an ending text.
 */
#include "screens/widgets/UITimeRemain.h"

#include "core/TimeManager.h"
#include "engine/runtime/Tween.h"
#include "services/GameLocalize.h"

void UITimeRemain::SetTimeRemain(std::int64_t seconds, TimeRemainFormatType type) {
    timeRemain = seconds + 1;  // the first tick takes it off again
    formatType = type;
    detailsFormat.clear();
    // Ends a count that is still running, for two repeats would take off two each second.
    CancelInvoke();
    InvokeRepeating(&UITimeRemain::IUpdateTimeRemainUI, 0, 1);
}

void UITimeRemain::SetTimeRemain(std::int64_t seconds, std::string details, std::string whenEnded,
                                 TimeRemainFormatType type, std::string color) {
    // Comes first, since it clears the pattern that the next line sets.
    SetTimeRemain(seconds, type);
    detailsFormat = std::move(details);
    detailsWhenEndTime = std::move(whenEnded);
    colorFormat = std::move(color);
}

void UITimeRemain::SetChangeColor(engine::Color color, std::int64_t timeRemainCanChange, bool isFade, bool inGamePlay) {
    changeColor = color;
    timeRemainChangeColor = timeRemainCanChange;
    isFadeWhenChange = isFade;
    isGamePlay = inGamePlay;
}

void UITimeRemain::IUpdateTimeRemainUI() {
    if (isGamePlay) return;
    --timeRemain;
    if (TimeLb && formatType == TimeRemainFormatType::HHMMSS) ShowTime();
    // A limit of 10 colours the label from the tick that brings the count to 10.
    if (TimeLb && timeRemain <= timeRemainChangeColor) Warn();
    if (timeRemain < 0) StopUpdateTimeRemain();
}

void UITimeRemain::OnDisable() {
    StopUpdateTimeRemain();
    timeRemainChangeColor = neverReached;
    isFadeWhenChange = false;
}

void UITimeRemain::ShowTime() {
    if (timeRemain <= 0 && !detailsWhenEndTime.empty()) {
        SetText(detailsWhenEndTime);
        StopUpdateTimeRemain();
        return;
    }
    const std::string time = TimeManager::FormatSecondsToHHMMSS(timeRemain);
    std::vector arguments{time};
    if (!colorFormat.empty()) arguments.push_back(colorFormat);
    // The bare time also replaces a pattern that does not fit, such as one with {1} when no colour
    // was given.
    SetText(detailsFormat.empty() ? time : GameLocalize::TryFormat(detailsFormat, arguments).value_or(time));
}

void UITimeRemain::Warn() {
    constexpr float fadedAlpha = 0.7f;
    constexpr float holdSeconds = 0.3f;
    constexpr float fadeSeconds = 0.4f;
    constexpr float returnSeconds = 0.3f;
    engine::Text& label = *TimeLb;
    label.color = changeColor;
    if (!isFadeWhenChange) return;
    // The fade lasts 0.3 + 0.4 + 0.3 = 1 second, as long as a tick, so a remnant may still be
    // running.
    engine::KillTweens(label);
    engine::Sequence(label)
        .AppendInterval(holdSeconds)
        .Append(engine::TweenField(label, label.color.a, fadedAlpha, fadeSeconds))
        .Append(engine::TweenField(label, label.color.a, 1, returnSeconds));
}
