/*
 * Builds the figure part by part on a builder that remembers its joint, paint and outline setting
 * from call to call, so the order of calls matters. The body comes first, then a closed helmet in
 * place of a head, the shoulder pieces, a chest emblem and the scarf, and last a blade and swing
 * trail for each hand.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color dusk = Color::Hex(0x3F2F78);
constexpr Color lilac = Color::Hex(0xB784FF);
constexpr Color scarf = Color::Hex(0xFF4F9E);

void AddHelmet(MeshBuilder& mesh) {
    mesh.Joint(joint::head).Paint(paint::violet.Shaded(0.8f), lilac).Gloss(1);
    mesh.Lathe(
        {{{0, -0.02f}, {0.2f, 0}, {0.3f, 0.13f}, {0.325f, 0.3f}, {0.29f, 0.47f}, {0.18f, 0.59f}, {0, 0.63f}}, 14});
    mesh.Paint(paint::ink).Gloss(0.6f).Outlined(false);
    // A band around part of the shell. At height 0.28 it reaches 0.338 where the shell is about
    // 0.322, so it stands proud, while its edges at 0.28 sink into the shell and leave no gap.
    mesh.Lathe({.profile = {{0.28f, 0.17f}, {0.32f, 0.17f}, {0.338f, 0.28f}, {0.325f, 0.39f}, {0.28f, 0.39f}},
                .sides = 8,
                .arc = 150});
    mesh.Mirrored([&] {
        mesh.Paint(paint::cyan).Glow(1);
        mesh.Extrude({{{-0.075f, -0.03f}, {0.05f, -0.04f}, {0.09f, 0.055f}, {-0.075f, 0.005f}}, 0.03f},
                     {{0.125f, 0.28f, 0.314f}, {0, 22, 0}});
        mesh.Outlined(true).Paint(paint::steel).Gloss(0.8f);
        mesh.Cylinder({.radius = 0.09f, .height = 0.06f, .taper = 0.75f, .sides = 8},
                      {{0.305f, 0.28f, -0.02f}, {0, 0, -90}});
        mesh.Sweep({{{{0.34f, 0.3f, -0.02f}, 0.06f}, {{0.36f, 0.48f, -0.16f}, 0.055f}, {{0.35f, 0.66f, -0.38f}, 0}},
                    4,
                    0,
                    0.4f});
    });
    mesh.Outlined(true).Paint(paint::steel).Gloss(0.8f);
    mesh.Sweep({{{{0, 0.36f, 0.335f}, 0},
                 {{0, 0.48f, 0.28f}, 0.04f},
                 {{0, 0.6f, 0.15f}, 0.045f},
                 {{0, 0.63f, -0.08f}, 0.045f},
                 {{0, 0.5f, -0.29f}, 0}},
                4});
}

void AddScarf(MeshBuilder& mesh) {
    mesh.Joint(joint::chest).Paint(scarf).Torus(0.2f, 0.085f, {{0, 0.45f, 0.02f}, {8, 0, 0}}, 10);
    mesh.Joint(joint::cape).Paint(scarf.Shaded(0.85f), scarf);
    // The sign picks the side and the size scales the tail's path, but not its thickness: the far
    // end lands at (0.38, -0.8, -0.5) for 1 and at (-0.285, -0.6, -0.375) for -0.75.
    for (const float side : {1.0f, -0.75f}) {
        const float length = std::abs(side);
        const auto at = [&](float across, float down, float back) {
            return engine::Vec3{across * side, -down * length, -back * length};
        };
        mesh.Sweep({{{at(0.04f, -0.04f, 0.04f), 0.025f},
                     {at(0.14f, 0.16f, 0.22f), 0.035f},
                     {at(0.22f, 0.48f, 0.3f), 0.04f},
                     {at(0.38f, 0.8f, 0.5f), 0}},
                    4,
                    1,
                    3});
    }
}

}  // namespace

void ChaserModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = paint::violet,
             .sleeve = dusk,
             .bracer = lilac,
             .glove = dusk,
             .belt = scarf,
             .skirt = dusk,
             .legs = dusk,
             .shoe = paint::violet});
    AddHelmet(mesh);
    AddPauldrons(mesh, physique, 0.12f, lilac, paint::steel);
    // Outlines are off for the glowing emblem and must come back on before the scarf. With no
    // Joint call here, the emblem goes on the joint that is current after AddPauldrons.
    mesh.Paint(paint::cyan).Glow(1).Outlined(false);
    mesh.Extrude({engine::Symmetric({{0, 0.14f}, {0.14f, 0.3f}, {0, 0.23f}}), 0.04f}, {{0, 0, 0.185f}}).Outlined(true);
    AddScarf(mesh);
    for (const Side& side : {leftSide, rightSide}) {
        Wield(mesh, side, [&] { weapons::Sica(mesh, paint::cyan); });
        AddSwingTrail(mesh, side, 0.3f, 1.1f, lilac);
    }
}

}  // namespace content
