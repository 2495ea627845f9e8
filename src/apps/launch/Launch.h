#pragma once

#include <memory>

#include "apps/launch/GameOptions.h"
#include "engine/runtime/App.h"

inline constexpr const char* firstScene = "MenuScene";

// A virtual calendar starts here, so that a run does not depend on the day.
inline constexpr std::int64_t virtualStartDate = 1'700'000'000;

// An App with all of the game's content and the options applied. It has no scene yet.
std::unique_ptr<engine::App> CreateGame(const GameOptions& options, engine::AppConfig config);

// Call first, before any thread starts. Every thread then takes its memory from one pool: the threads that bake and
// develop pictures in the background would otherwise each keep a pool of their own, and the game's footprint would
// grow by what they once needed.
void UseOneMemoryPool();
