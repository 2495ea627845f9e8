/*
 * Turns each log line into a short entry, keeps the newest ones and rebuilds the text.
 */
#include "tools/LogViewer.h"

#include <fmt/ranges.h>

#include "engine/runtime/App.h"
#include "engine/runtime/Enum.h"

void LogViewer::OnEnable() { engine::App::Current().log.onLine.Add(this, &LogViewer::HandleLine); }

void LogViewer::OnDisable() { engine::App::Current().log.onLine.RemoveAll(this); }

void LogViewer::HandleLine(engine::LogLevel level, std::string_view line) {
    // Only the first row of a message is kept, so one entry takes one row.
    lines.push_back(fmt::format("{}: {}", engine::EnumName(level), line.substr(0, line.find('\n'))));
    if (lines.size() > lineCount) lines.pop_front();
    text->text = fmt::format("{}", fmt::join(lines, "\n"));
}
