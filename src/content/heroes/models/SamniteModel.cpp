/*
 * Dresses the shared body and head in a crested helmet, shoulder pieces, breastplate and cape,
 * then gives the right hand a sword with its trail and the left wrist a shield. AddHelmet sets the
 * head joint once and ends with AddCrest, which sets no joint and so has to run while the head is
 * current.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color crimson = Color::Hex(0xDC2B3C);
constexpr Color skin = Color::Hex(0xF5B584);

void AddCrest(MeshBuilder& mesh) {
    // The inner edge runs from 165 to 45 degrees and the bristle tips run back from 48 to 188, so
    // the outline closes without crossing itself.
    std::vector<engine::Vec2> fan = engine::ArcPoints({0, 0.4f}, 0.3f, 165, 45, 4);
    const std::vector<engine::Vec2> bristles = engine::ArcPoints({0, 0.4f}, 1, 48, 188, 12);
    for (std::size_t index = 0; index < bristles.size(); ++index) {
        // The points lie on a circle of radius 1, so the weight is the distance from the centre:
        // even tips reach 0.55 and odd ones 0.51, which makes the edge jagged.
        fan.push_back(engine::Mix(engine::Vec2{0, 0.4f}, bristles[index], index % 2 == 0 ? 0.55f : 0.51f));
    }
    const engine::MeshPose lengthways{.turn = {0, -90, 0}};
    mesh.Paint(crimson.Shaded(0.8f), Color::Hex(0xFF4F4F)).Extrude({fan, 0.17f, 0.03f}, lengthways);
    std::vector<engine::Vec2> socket = engine::ArcPoints({0, 0.4f}, 0.35f, 40, 175, 6);
    // The centre point turns the arc into a wedge. With radius 0.35 and thickness 0.19 it covers
    // the bristles' roots, which start at 0.3 and are 0.17 thick.
    socket.emplace_back(0, 0.4f);
    mesh.Paint(paint::gold).Gloss(0.8f).Extrude({socket, 0.19f}, lengthways);
}

void AddHelmet(MeshBuilder& mesh) {
    mesh.Joint(joint::head).Paint(paint::darkSteel, paint::steel).Gloss(0.9f);
    mesh.Dome(0.325f, {.at = {0, 0.42f, 0}, .scale = {1, 0.85f, 1}}, 14);
    AddHeadShell(mesh, {{0.27f, 0.06f}, {0.39f, 0.02f}, {0.33f, 0.16f}, {0.325f, 0.43f}, {0.27f, 0.43f}}, 116);
    // This band hides the join of dome and shell: it spans 0.385 to 0.455 with radius 0.345,
    // outside the dome's 0.325.
    mesh.Paint(paint::gold).Gloss(0.8f).Cylinder({.radius = 0.345f, .height = 0.07f, .sides = 14}, {{0, 0.385f, 0}});
    mesh.Extrude({engine::Symmetric({{0, 0.33f}, {0.09f, 0.45f}, {0, 0.57f}}), 0.05f, 0.02f}, {{0, 0, 0.335f}});
    mesh.Mirrored([&] {
        mesh.Paint(paint::gold)
            .Gloss(0.8f)
            .Extrude(
                {{{-0.09f, 0.4f}, {0.05f, 0.4f}, {0.04f, 0.2f}, {0.11f, 0.1f}, {0.1f, -0.02f}, {-0.09f, 0.08f}}, 0.04f},
                {{0.278f, 0, 0.155f}, {0, -118, 0}});
        mesh.Paint(paint::white)
            .Sweep(
                {{{{0.32f, 0.42f, 0}, 0.02f}, {{0.38f, 0.6f, -0.04f}, 0.07f}, {{0.4f, 0.84f, -0.14f}, 0}}, 4, 1, 0.4f});
    });
    AddCrest(mesh);
}

}  // namespace

void SamniteModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = crimson,
             .sleeve = skin,
             .bracer = paint::gold,
             .glove = skin,
             .skirt = crimson,
             .legs = skin,
             .shoe = crimson});
    AddHead(mesh, {.skin = skin, .brows = paint::leather});
    AddHelmet(mesh);
    AddPauldrons(mesh, physique, 0.16f, paint::steel, paint::gold);
    mesh.Paint(paint::darkSteel, paint::steel).Gloss(0.9f);
    mesh.Box({.size = {0.32f, 0.26f, 0.1f}, .bevel = 0.04f, .taper = {1.35f, 1}, .topShift = {0, 0.02f}},
             {{0, 0.25f, 0.175f}});
    mesh.Joint(joint::cape).Paint(crimson.Shaded(0.7f), crimson);
    mesh.Loft({{{-0.62f, {0.66f, 0.09f}, {0, -0.14f}}, {-0.25f, {0.56f, 0.1f}, {0, -0.09f}}, {0.03f, {0.42f, 0.09f}}},
               8,
               0.4f});

    Wield(mesh, rightSide, [&] { weapons::Gladius(mesh); });
    AddSwingTrail(mesh, rightSide, 0.3f, 1.15f, Color::Hex(0xFF8E78));
    mesh.Joint(joint::wristLeft).Group({{0, 0, 0.15f}}, [&] { weapons::TowerShield(mesh, crimson); });
}

}  // namespace content
