#pragma once

#include <deque>
#include <string>

#include "engine/gui/Text.h"
#include "engine/runtime/Log.h"

// Shows the latest lines of the log on screen, for as long as its object is active.
class LogViewer final : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    std::size_t lineCount = 8;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleLine(engine::LogLevel level, std::string_view line);

    std::deque<std::string> lines;
};
