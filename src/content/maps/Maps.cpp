#include "content/maps/Maps.h"

#include "battle/map/MapController.h"
#include "core/PathConstants.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Noise.h"
#include "engine/graphics/StaticScenery.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Resources.h"
#include "units/UnitLayers.h"

namespace content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;

constexpr float halfWidth = 42;

void Ground(engine::MeshBuilder& mesh) {
    mesh.Paint([](Vec3 point) {
        const float lushness = glm::smoothstep(0.55f, 0.68f, engine::Noise(engine::Vec2(point.x, point.z) / 7.0f, 2));
        return engine::Mix(Color::Hex(0xE8C98A), Color::Hex(0xA9BE5C), lushness);
    });
    mesh.Grid({140, 140}, {70, 70});
}

void Column(engine::MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0xB9A58C)).Cylinder({.radius = 0.7f, .height = 3, .taper = 0.85f, .sides = 12});
}

Object& AddRing(Object& parent, int count, float radius, float firstAngle) {
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        parent.AddChild("Point", engine::Euler(0, angle, 0) * Vec3{0, 0, radius});
    }
    return parent;
}

void BuildOnlineMap(Object& root) {
    root.Add<engine::StaticScenery>();
    auto& ground = root.AddChild("Ground").Add<engine::MeshRenderer>(engine::MeshSource{"Maps/Ground", Ground},
                                                                     engine::Material{.grain = 1});
    ground.isStatic = true;
    ground.bakesShadow = false;
    for (Object* column : AddRing(AddRing(root.AddChild("Columns"), 10, 13, 18), 16, 26, 11).Children()) {
        column->layer = UnitLayers::wall;
        column->Add<engine::MeshRenderer>(engine::MeshSource{"Maps/Column", Column}).isStatic = true;
        auto& collider = column->Add<engine::BoxCollider>();
        collider.size = {1.2f, 6, 1.2f};
        collider.isStatic = true;
    }
    root.Add<engine::NavMeshSurface>().area = {engine::Vec2{-halfWidth}, engine::Vec2{halfWidth}};

    auto& map = root.Add<MapController>();
    map.unitPosContainer = AddRing(root.AddChild("HeroPoints"), 8, 34, 0).transform;
    map.aiPosContainer = AddRing(root.AddChild("BotPoints"), 8, 34, 22.5f).transform;
    map.shieldPosContainer = AddRing(root.AddChild("ShieldPoints"), 4, 20, 45).transform;
    Object& orbs = root.AddChild("OrbPoints");
    for (const int radius : {6, 10, 17, 22, 30, 38}) AddRing(orbs, radius * 2, static_cast<float>(radius), 0);
    map.expPosContainer = orbs.transform;
    map.firstCircles = {{{}, 52}};
    map.lastCircles = {{{}, 5}, {{18, 0, 0}, 5}, {{-18, 0, 0}, 5}};
}

}  // namespace

void RegisterMaps(engine::Resources& resources) {
    resources.AddTemplate(PathConstants::BattleRoyal(0), BuildOnlineMap);
}

}  // namespace content
