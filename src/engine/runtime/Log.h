#pragma once

#include <exception>
#include <string_view>

#include "engine/runtime/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception, Silent };

// An App's log. Listeners hear every line; the terminal gets those from printLevel up.
class Logger {
public:
    LogLevel printLevel = LogLevel::Exception;
    Event<LogLevel, std::string_view> onLine;

    void Write(LogLevel level, std::string_view text);

private:
    bool writing = false;
};

// These write to the current App's log, or to the terminal where there is no App.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception& exception);

// Runs code that is not the engine's own: what it throws is logged, and the frame goes on.
template <class F>
void Guarded(F&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

}  // namespace engine
