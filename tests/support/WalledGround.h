/*
 * Builds plain walkable ground with optional static box walls, and an agent to walk on it, so that
 * navigation can be tested without a real map.
 */
#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Resources.h"

// The size is that of the box before it is turned; yaw becomes the y component of the wall's Euler
// angles.
struct GroundWall {
    engine::Vec3 position;
    engine::Vec3 size;
    float yaw = 0;
};

// Bare walkable ground, 40 units square about the origin, with box walls.
inline engine::Object& MakeWalledGround(const std::vector<GroundWall>& walls = {}) {
    const auto build = [&](engine::Object& map) {
        map.Add<engine::NavMeshSurface>().area = {{-20, -20}, {20, 20}};
        for (const GroundWall& wall : walls) {
            engine::Object& object = map.AddChild("Wall", wall.position);
            object.transform.SetLocalEulerAngles({0, wall.yaw, 0});
            auto& box = object.Add<engine::BoxCollider>();
            box.size = wall.size;
            box.isStatic = true;
        }
    };
    return engine::Instantiate(build, "Arena");
}

// Warp puts the agent at the position directly, so it does not first walk there from where it was
// created.
inline engine::NavMeshAgent& MakeWalker(engine::Vec3 position) {
    auto& agent = engine::CreateObject("Walker").Add<engine::NavMeshAgent>();
    agent.speed = 5;
    agent.Warp(position);
    return agent;
}
