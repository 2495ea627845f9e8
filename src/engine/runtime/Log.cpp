/*
 * Sends each line to the current App's logger, or straight to stderr, whatever its level, when
 * there is no App. The logger prints by level and then raises onLine, with a flag that stops lines
 * logged meanwhile from being raised again.
 */
#include "engine/runtime/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/runtime/App.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Text.h"

namespace engine {
namespace {

void Print(LogLevel level, std::string_view text) {
    std::fputs(fmt::format("{}: {}\n", EnumName(level), text).c_str(), stderr);
}

void Write(LogLevel level, std::string_view text) {
    if (App* app = App::TryCurrent()) {
        app->log.Write(level, text);
    } else {
        Print(level, text);
    }
}

}  // namespace

void Logger::Write(LogLevel level, std::string_view text) {
    if (level >= printLevel) Print(level, text);
    if (writing) return;  // a listener that logs must not call itself for ever
    writing = true;
    // Guarded logs a listener's exception while writing is still true, so that line can be printed
    // but is not raised.
    Guarded([&] { onLine.Raise(level, text); });
    writing = false;
}

void LogInfo(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

void LogException(const std::exception& exception) {
    Write(LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

}  // namespace engine
