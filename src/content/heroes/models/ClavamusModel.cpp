/*
 * Dresses the shared body and head as a bare-chested brute, then adds shoulder spikes, a strap, a
 * tape cross and a buckle, and puts a club in the right hand. AddBruteHead starts with AddHead and
 * draws the rest without choosing a joint, so it depends on the joint that AddHead leaves current.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color ochre = Color::Hex(0xF2A516);
constexpr Color skin = Color::Hex(0xE39A68);
constexpr Color hair = Color::Hex(0x43281E);

void AddBruteHead(MeshBuilder& mesh) {
    AddHead(mesh, {.skin = skin, .brows = hair, .frown = 22, .smile = false});
    // The sections shrink downwards while their offset grows, so the front of the beard stays near
    // z = 0.3: 0.065 + 0.46 / 2 at the top and 0.2 + 0.2 / 2 at the bottom.
    mesh.Paint(hair, hair.Shaded(1.5f))
        .Loft({{{-0.1f, {0.3f, 0.2f}, {0, 0.2f}}, {0, {0.54f, 0.42f}, {0, 0.1f}}, {0.15f, {0.58f, 0.46f}, {0, 0.065f}}},
               12,
               0.3f});
    mesh.Paint(paint::white).Glow(0.5f).Outlined(false);
    // Teeth stand 0.06 apart and are 0.052 wide. The place at 0.03 is left out here for the gold
    // one below.
    for (const float across : {-0.09f, -0.03f, 0.09f}) mesh.Box({{0.052f, 0.06f, 0.03f}}, {{across, 0.07f, 0.295f}});
    mesh.Paint(paint::gold).Glow(0.5f).Box({{0.052f, 0.06f, 0.03f}}, {{0.03f, 0.07f, 0.295f}}).Outlined(true);
    mesh.Mirrored([&] { mesh.Paint(skin).Sphere(0.07f, {.at = {0.29f, 0.24f, 0}, .scale = {0.7f, 1, 1}}, 6); });
    mesh.Paint(ochre).Loft({{{0.39f, {0.585f, 0.55f}}, {0.47f, {0.53f, 0.5f}}}, 12, 0.25f});
    mesh.Paint(hair, hair.Shaded(1.6f));
    // Drawn in profile: the -90 degree turn points the outline's +x forwards, so (0.22, 0.45) is
    // at the brow.
    mesh.Extrude({{{0.22f, 0.45f},
                   {0.26f, 0.7f},
                   {0.12f, 0.64f},
                   {0.06f, 0.8f},
                   {-0.05f, 0.66f},
                   {-0.17f, 0.75f},
                   {-0.2f, 0.58f},
                   {-0.36f, 0.57f},
                   {-0.25f, 0.36f}},
                  0.14f,
                  0.025f},
                 {.turn = {0, -90, 0}});
}

void AddShoulderSpikes(MeshBuilder& mesh, const Physique& physique) {
    mesh.Joint(joint::chest).Mirrored([&] {
        for (const engine::Vec3& lean :
             {engine::Vec3{0, 0, -28}, engine::Vec3{38, 0, -48}, engine::Vec3{-38, 0, -48}}) {
            // The group turns about the shoulder point, so the cones fan out from it. At a lean of
            // -28 a cone's base lies 0.21 * sin 28 = 0.10 further out and 0.21 * cos 28 = 0.19
            // higher.
            mesh.Group({{physique.ShoulderWidth() + 0.06f, Physique::shoulderHeight, 0}, lean}, [&] {
                mesh.Paint(paint::bone).Cone(0.06f, 0.18f, {{0, 0.21f, 0}}, 5);
            });
        }
    });
}

}  // namespace

void ClavamusModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = skin,
             .sleeve = skin,
             .bracer = paint::ductTape,
             .glove = skin,
             .belt = paint::charcoal,
             .skirt = ochre,
             .legs = paint::charcoal,
             .shoe = ochre});
    AddBruteHead(mesh);
    AddPauldrons(mesh, physique, 0.27f, ochre, hair);
    AddShoulderSpikes(mesh, physique);
    AddBaldric(mesh, physique, hair);
    AddTapeCross(mesh, 0.17f, {{-0.17f, 0.29f, 0.275f}, {0, -10, 0}}, paint::bone);
    mesh.Joint(joint::hips).Paint(paint::gold).Gloss(0.8f);
    mesh.Cylinder({.radius = 0.14f, .height = 0.06f, .taper = 0.8f}, {{0, 0.06f, 0.25f}, {90, 0, 0}, {1.25f, 1, 0.9f}});

    Wield(mesh, rightSide, [&] { weapons::SpikedClub(mesh); });
    AddSwingTrail(mesh, rightSide, 0.45f, 1.35f, paint::gold);
}

}  // namespace content
