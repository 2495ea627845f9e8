/*
 * Appends each event to a file as a line of JSON, with the user's id and properties as they stand
 * at that moment. Dependency checks are queued and answered in the NetworkReceive phase. The
 * file's size is kept in memory, which spares a read for each event.
 */
#include "engine/providers/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"

namespace engine {

LocalAnalytics::LocalAnalytics() {
    OnPhase(Phase::NetworkReceive, [this] { AnswerChecks(); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    using Record = nlohmann::ordered_json;
    Record record{{"time", GetClock().Date()}, {"event", name}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    }
    if (!userId.empty()) record["user_id"] = userId;
    if (!userProperties.empty()) record["user_properties"] = userProperties;
    Write(record.dump(-1, ' ', false, Record::error_handler_t::replace) + '\n');
}

void LocalAnalytics::AnswerChecks() {
    // The list is emptied first, so a callback may ask for another check; that one waits for the
    // next run.
    for (const CheckCallback& check : std::exchange(checks, {})) check({});
}

void LocalAnalytics::Write(const std::string& line) {
    Files& files = GetFiles();
    if (!fileSize) fileSize = files.Read(fileName).bytes.size();

    FileResult result;
    // With 131000 bytes in the file, a line of 100 would pass the limit of 131072 and starts a new
    // file. An empty file takes a line of any length.
    if (*fileSize > 0 && *fileSize + line.size() > fileLimit) {
        result = files.Rename(fileName, previousFileName);
        fileSize = 0;
    }
    if (result) result = files.Append(fileName, line);
    if (result) {
        *fileSize += line.size();
    } else {
        // After a failure the real size is uncertain, so the next event measures it again.
        fileSize.reset();
        LogWarning("[Analytics] An event was not recorded: " + result.error);
    }
}

}  // namespace engine
