/*
 * Draws the shared body and head, then covers them with a hood, headphones, strap, cowl, quiver
 * and cape, and ends with the bow and its arrow. Neither weapon goes through Wield: LongBow picks
 * the left wrist itself, and the arrow gets a joint of its own, so it can move apart from the bow.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color leaf = Color::Hex(0x3FB548);
constexpr Color forest = Color::Hex(0x1F7A45);
constexpr Color skin = Color::Hex(0xFFCDA3);
constexpr Color hair = Color::Hex(0xF2A93B);

void AddHood(MeshBuilder& mesh) {
    mesh.Joint(joint::head).Paint(forest, leaf);
    AddHeadShell(mesh, {{0.2f, -0.03f}, {0.3f, 0.02f}, {0.35f, 0.2f}, {0.34f, 0.44f}, {0.27f, 0.44f}, {0.27f, 0.1f}},
                 112);
    // Centred at 0.43 with radius 0.34, the dome meets the shell's 0.34 at 0.44 and covers its top
    // edge.
    mesh.Paint(leaf).Dome(0.34f, {.at = {0, 0.43f, 0}, .scale = {1, 0.66f, 1}}, 14);
    mesh.Sweep({{{{0, 0.44f, -0.12f}, 0.21f},
                 {{0, 0.54f, -0.38f}, 0.13f},
                 {{0, 0.47f, -0.58f}, 0.07f},
                 {{0, 0.3f, -0.68f}, 0}},
                8});
    mesh.Mirrored([&] {
        mesh.Paint(leaf.Shaded(1.18f));
        // The path ends at x = -0.01, just past the middle, so the mirrored halves overlap at the
        // top of the rim.
        mesh.Sweep({{{{0.05f, -0.03f, 0.2f}, 0.04f},
                     {{0.25f, 0.08f, 0.2f}, 0.05f},
                     {{0.29f, 0.3f, 0.21f}, 0.05f},
                     {{0.19f, 0.47f, 0.28f}, 0.05f},
                     {{-0.01f, 0.54f, 0.36f}, 0.045f}},
                    5,
                    1});
    });
    mesh.Paint(hair).Outlined(false);
    mesh.Extrude({{{-0.22f, 0.48f},
                   {-0.22f, 0.32f},
                   {-0.14f, 0.41f},
                   {-0.05f, 0.37f},
                   {-0.03f, 0.42f},
                   {0.07f, 0.37f},
                   {0.12f, 0.42f},
                   {0.23f, 0.34f},
                   {0.2f, 0.48f},
                   {0, 0.53f}},
                  0.1f},
                 {{0, 0, 0.27f}});
    mesh.Outlined(true);
    AddHeadphones(mesh, 0.37f, paint::orange);
}

void AddQuiver(MeshBuilder& mesh) {
    mesh.Joint(joint::chest).Group({{0.02f, 0.16f, -0.29f}, {-8, 0, -38}}, [&] {
        mesh.Paint(paint::leather, paint::wood)
            .Cylinder({.radius = 0.085f, .height = 0.55f, .taper = 1.3f, .sides = 8}, {{0, -0.25f, 0}});
        // The quiver widens to 0.085 * 1.3 = 0.11 at its mouth, at height 0.30. This band of 0.122
        // runs from 0.26 to 0.32 and hides that edge.
        mesh.Paint(paint::gold).Cylinder({.radius = 0.122f, .height = 0.06f, .sides = 8}, {{0, 0.26f, 0}});
        mesh.Around(3, [&](int index) {
            // Turned 190 degrees, the cone hangs from 0.56 with its tip near 0.56 - 0.295 = 0.265,
            // inside the mouth. The first of the three is red.
            mesh.Paint(index == 0 ? paint::red : paint::white).Cone(0.06f, 0.3f, {{0, 0.56f, 0.085f}, {190, 0, 0}}, 4);
        });
    });
}

}  // namespace

void SagittariusModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = leaf,
             .sleeve = paint::bone,
             .bracer = paint::leather,
             .glove = skin,
             .skirt = leaf,
             .legs = forest,
             .shoe = paint::orange});
    AddHead(mesh, {.skin = skin, .brows = paint::leather, .frown = 10});
    AddHood(mesh);
    AddBaldric(mesh, physique, paint::leather);
    mesh.Paint(forest, leaf).Loft({{{0.32f, {0.7f, 0.44f}}, {0.44f, {0.56f, 0.38f}}, {0.5f, {0.3f, 0.26f}}}, 10});
    AddQuiver(mesh);
    mesh.Joint(joint::cape).Paint(forest);
    mesh.Loft(
        {{{-0.66f, {0.04f, 0.04f}, {0, -0.1f}}, {-0.4f, {0.52f, 0.07f}, {0, -0.07f}}, {0, {0.4f, 0.07f}}}, 6, 0.4f});

    weapons::LongBow(mesh, paint::gold);
    // The joint is set again because LongBow leaves the left wrist current.
    weapons::Arrow(mesh.Joint(joint::missile), paint::steel, paint::red);
}

}  // namespace content
