#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/LaunchSettings.h"
#include "engine/rooms/link/ServerAddress.h"
#include "engine/runtime/Math.h"

// What every program that runs the game can be told.
struct GameOptions {
    std::optional<engine::ServerAddress> server;  // without one the room server runs inside the game
    std::filesystem::path dataFolder;             // empty keeps the files in memory
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::string language;  // empty for the one last chosen
    bool verbose = false;
    LaunchSettings settings;
};
