#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/Text.h"

enum class TimeRemainFormatType { HHMMSS, DDHHMMSS };

// A label that counts seconds of game time down, until it is disabled. Only HHMMSS is ever written.
class UITimeRemain final : public engine::Component {
public:
    engine::Ref<engine::Text> TimeLb;  // optional

    // Shows that value at once.
    void SetTimeRemain(std::int64_t seconds, TimeRemainFormatType type);
    // In `details`, {0} stands for the time and {1} for `color`. At zero `whenEnded`, if any, takes its place.
    void SetTimeRemain(std::int64_t seconds, std::string details, std::string whenEnded, TimeRemainFormatType type,
                       std::string color);
    // The warning colour, from so many seconds left. With `inGamePlay` the count stands still.
    void SetChangeColor(engine::Color color, std::int64_t timeRemainCanChange, bool isFade, bool inGamePlay);
    void StopUpdateTimeRemain() { CancelInvoke(&UITimeRemain::IUpdateTimeRemainUI); }

    void SetText(std::string text) { TimeLb->text = std::move(text); }
    void SetActiveText(bool isActive) { TimeLb->object.SetActive(isActive); }
    void SetActive(bool isActive) { object.SetActive(isActive); }

    // One tick.
    void IUpdateTimeRemainUI();

private:
    static constexpr std::int64_t neverReached = -10;

    void OnDisable() override;
    void ShowTime();
    void Warn();

    std::int64_t timeRemain = 0;
    TimeRemainFormatType formatType = TimeRemainFormatType::HHMMSS;
    std::string detailsFormat;
    std::string colorFormat;
    std::string detailsWhenEndTime;
    engine::Color changeColor;
    bool isFadeWhenChange = false;
    bool isGamePlay = false;
    std::int64_t timeRemainChangeColor = neverReached;
};
