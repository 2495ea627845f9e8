#pragma once

#include <memory>

#include "apps/launch/GameOptions.h"
#include "engine/runtime/App.h"

inline constexpr const char* firstScene = "MenuScene";

// A virtual calendar starts here, so that a run does not depend on the day.
inline constexpr std::int64_t virtualStartDate = 1'700'000'000;

// An App with all of the game's content and the options applied. It has no scene yet.
std::unique_ptr<engine::App> CreateGame(const GameOptions& options, engine::AppConfig config);
