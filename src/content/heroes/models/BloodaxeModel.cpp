/*
 * Builds the mesh of the Bloodaxe: the common body and head, then a horned helmet, beard, fur
 * mantle, strap, two cans, axe and swing trail. The parts go into one MeshBuilder, whose current
 * joint decides what a part moves with. Most helpers choose that joint themselves, and their
 * coordinates count from it.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color rust = Color::Hex(0xC44A1E);
constexpr Color ginger = Color::Hex(0xF0742A);
constexpr Color skin = Color::Hex(0xF7B896);
constexpr Color iron = Color::Hex(0x55566E);

void AddHornedHelmet(MeshBuilder& mesh) {
    mesh.Joint(joint::head)
        .Paint(paint::charcoal, iron)
        .Gloss(0.7f)
        .Dome(0.315f, {.at = {0, 0.42f, 0}, .scale = {1, 0.8f, 1}}, 12);
    // A rust band round the black dome and a ridge over its crown, which is all that the battle camera sees of it.
    mesh.Paint(rust.Shaded(0.8f), rust)
        .Gloss(0.6f)
        .Cylinder({.radius = 0.33f, .height = 0.075f, .sides = 12}, {{0, 0.385f, 0}});
    // Half an ellipse from front to back, 0.01 outside the dome's radius so that it shows above
    // it. At 90 degrees it is at y = 0.42 + 0.8 * 0.325 = 0.68, where the dome ends at 0.672.
    std::vector<engine::SweepPoint> ridge;
    for (const float degrees : {10.0f, 50.0f, 90.0f, 130.0f, 170.0f}) {
        const float angle = glm::radians(degrees);
        ridge.push_back({{0, 0.42f + 0.8f * 0.325f * std::sin(angle), 0.325f * std::cos(angle)}, 0.065f});
    }
    mesh.Sweep({.path = ridge, .sides = 6, .rounding = 1, .flatten = 1.6f});
    mesh.Paint(paint::darkSteel)
        .Gloss(0.7f)
        .Box({.size = {0.045f, 0.24f, 0.04f}, .taper = {2.2f, 1}}, {{0, 0.36f, 0.315f}});
    mesh.Mirrored([&] {
        mesh.Paint(paint::bone.Shaded(0.85f), paint::white);
        // The horn starts at x = 0.24, inside the dome, which hides its open end, and closes to a
        // point with a radius of 0.
        mesh.Sweep({{{{0.24f, 0.5f, 0}, 0.095f},
                     {{0.46f, 0.55f, 0.03f}, 0.085f},
                     {{0.55f, 0.72f, 0.09f}, 0.055f},
                     {{0.48f, 0.92f, 0.16f}, 0}},
                    6,
                    1});
    });
}

void AddBeard(MeshBuilder& mesh) {
    mesh.Joint(joint::head).Paint(rust, ginger);
    AddHeadShell(mesh, {{0.2f, 0}, {0.32f, -0.02f}, {0.32f, 0.2f}, {0.305f, 0.4f}, {0.26f, 0.4f}}, 124);
    // The beard narrows downward while its centre moves forward from z = 0.12 to 0.32, so that the
    // tip hangs in front of the chest instead of inside it.
    mesh.Loft({{{-0.3f, {0.06f, 0.06f}, {0, 0.32f}},
                {-0.14f, {0.34f, 0.2f}, {0, 0.27f}},
                {0.02f, {0.54f, 0.34f}, {0, 0.17f}},
                {0.14f, {0.56f, 0.34f}, {0, 0.12f}}},
               8});
    // Each half of the moustache starts at x = 0, so the two meet in the middle.
    mesh.Mirrored([&] {
        mesh.Paint(ginger.Shaded(1.12f))
            .Sweep({{{{0, 0.15f, 0.29f}, 0.03f}, {{0.1f, 0.125f, 0.31f}, 0.052f}, {{0.23f, 0.03f, 0.3f}, 0}}, 5});
    });
    // A ring round the beard near its tip. At y = -0.26 the beard is 0.13 wide and centred on z =
    // 0.31, so a radius of 0.07 just encloses its width.
    mesh.Paint(paint::gold)
        .Gloss(0.8f)
        .Cylinder({.radius = 0.07f, .height = 0.05f, .taper = 1.3f, .sides = 6}, {{0, -0.26f, 0.31f}});
}

// A crease angle of 0 keeps the facets of the rocks sharp. The angle stays set on the builder, so
// it goes back to the 50 that AddBody leaves.
void AddFurMantle(MeshBuilder& mesh, const Physique& physique) {
    mesh.Joint(joint::chest).Paint(paint::charcoal, iron).Crease(0);
    mesh.Mirrored([&] {
        mesh.Rock(0.19f, 3, {.at = {physique.ShoulderWidth(), 0.42f, 0}, .scale = {1.15f, 0.8f, 1.1f}});
        mesh.Rock(0.19f, 5, {.at = {0.14f, 0.42f, -0.17f}, .scale = {1.2f, 0.85f, 0.9f}});
    });
    mesh.Crease(50);
}

}  // namespace

void BloodaxeModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = paint::charcoal,
             .sleeve = skin,
             .bracer = rust,
             .glove = paint::charcoal,
             .skirt = rust,
             .legs = paint::charcoal,
             .shoe = paint::charcoal});
    AddHead(mesh, {.skin = skin, .brows = rust, .frown = 24, .smile = false});
    AddHornedHelmet(mesh);
    AddBeard(mesh);
    AddFurMantle(mesh, physique);
    AddBaldric(mesh, physique, rust);
    // AddDrinkCan chooses no joint. Without this the cans would follow the chest, where AddBaldric
    // worked last, and not the belt.
    mesh.Joint(joint::hips);
    AddDrinkCan(mesh, paint::green, {{-0.3f, 0.03f, 0.1f}, {0, 0, -14}});
    AddDrinkCan(mesh, paint::cyan, {{-0.29f, 0.03f, -0.1f}, {0, 0, -14}});

    Wield(mesh, rightSide, [&] { weapons::GreatAxe(mesh, rust); });
    AddSwingTrail(mesh, rightSide, 0.45f, 1.35f, ginger);
}

}  // namespace content
