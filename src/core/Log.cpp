/*
 * Keeps the log's switch in an engine slot; SetMode flips it before logging, so its line appears
 * only when switching on.
 */
#include "core/Log.h"

#include "engine/runtime/Slot.h"

namespace {

struct LogSwitch {
    bool isShowLog = true;
};

}  // namespace

bool Log::IsShowLog() { return engine::Slot<LogSwitch>().isShowLog; }

void Log::SetMode(bool value) {
    engine::Slot<LogSwitch>().isShowLog = value;
    Info("[Log] Set log: ", value);
}

void Log::Exception(const std::exception& exception) {
    if (IsShowLog()) engine::LogException(exception);
}
