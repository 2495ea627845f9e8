#pragma once

#include <string>

#include "engine/runtime/Scene.h"

inline constexpr float lowestViewScale = 0.7f;

// Where a camera looks and from where. The defaults are like the battle's view.
struct Viewpoint {
    engine::Vec3 target;
    float distance = 16;
    float yaw = 0;
    float pitch = 38;
    float fieldOfView = 46;
};

// An empty stage of sand, chequered in squares of one unit, at the quality that the game starts with.
void BuildStudio(engine::Scene& scene);

// Adds a camera, which becomes the main one.
void LookFrom(const Viewpoint& viewpoint);

// Instantiates a template and plays its particle system, if that is what it is. Throws for an unknown path, and
// names the templates that begin like it.
void Exhibit(const std::string& path, engine::Vec3 position, float yaw);
