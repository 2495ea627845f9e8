/*
 * Puts an App together from the launch options and the game's content, and limits the allocator's
 * pools.
 */
#include "apps/launch/Launch.h"

#include <malloc.h>

#include "content/Content.h"
#include "engine/localization/Localization.h"
#include "engine/rooms/client/RoomClient.h"

std::unique_ptr<engine::App> CreateGame(const GameOptions& options, engine::AppConfig config) {
    // The files have to be in the config before it is moved into the App.
    if (!options.dataFolder.empty()) config.files = std::make_shared<engine::DiskFiles>(options.dataFolder);
    auto app = std::make_unique<engine::App>(std::move(config));
    app->screen.size = options.size;
    if (options.verbose) app->log.printLevel = engine::LogLevel::Info;
    engine::Slot<LaunchSettings>() = options.settings;
    // The line above replaces the whole slot, so this must follow it, or the flag would be
    // overwritten.
    engine::Slot<LaunchSettings>().verbose = options.verbose;
    content::RegisterContent(app->resources);
    if (!options.language.empty()) engine::Localization::Get().SetLanguage(options.language);
    if (options.server) engine::GetRoomClient().UseServer(*options.server);
    return app;
}

void UseOneMemoryPool() { mallopt(M_ARENA_MAX, 1); }
