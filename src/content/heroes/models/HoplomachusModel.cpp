/*
 * Puts a tilted, plumed helmet and an upright cheek shell over the shared head, then adds shoulder
 * pieces and a strap, a spear with its trail on the right and a shield on the left wrist. AddHead
 * is needed as well as the helmet, which leaves the face open.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

constexpr Color teal = Color::Hex(0x17B5AC);
constexpr Color deepTeal = Color::Hex(0x0E7585);
constexpr Color skin = Color::Hex(0xA9683F);

void AddBrimmedHelmet(MeshBuilder& mesh) {
    // Worn pushed back, so that the brim leaves the face in view from above.
    mesh.Joint(joint::head).Group({{0, 0.43f, -0.02f}, {-15, 0, 0}}, [&] {
        mesh.Paint(deepTeal, teal).Gloss(0.8f).Dome(0.32f, {.scale = {1, 0.88f, 1}}, 14);
        mesh.Paint(paint::bronze, paint::gold).Gloss(0.8f);
        // Tilting by -15 degrees lifts the front of this brim: 0.47 * sin 15 is about 0.12.
        mesh.Lathe({{{0.2f, -0.02f}, {0.46f, -0.05f}, {0.47f, -0.015f}, {0.33f, 0.03f}, {0.31f, 0.08f}}, 14});
        mesh.Cylinder({.radius = 0.075f, .height = 0.12f, .taper = 0.7f, .sides = 6}, {{0, 0.25f, 0.04f}});
        // Three plumes fan out from one root, the middle one larger and teal. Comparing with 0 is
        // exact, as the value comes straight from the list.
        for (const float spread : {-34.0f, 0.0f, 34.0f}) {
            const float size = spread == 0 ? 0.88f : 0.72f;
            mesh.Paint(spread == 0 ? teal : paint::bone, spread == 0 ? paint::cyan : paint::white);
            mesh.Sweep({{{{0, 0, 0}, 0.04f},
                         {{0, 0.2f, 0}, 0.095f},
                         {{0, 0.27f, -0.2f}, 0.11f},
                         {{0, 0.14f, -0.42f}, 0.07f},
                         {{0, -0.06f, -0.5f}, 0}},
                        5,
                        1,
                        0.8f},
                       {{0, 0.29f, 0.05f}, {4, 0, spread}, engine::Vec3{size}});
        }
    });
    // Outside the group, so the cheek shell stays upright in the head's own space.
    mesh.Paint(deepTeal, teal).Gloss(0.8f);
    AddHeadShell(mesh, {{0.26f, 0.04f}, {0.31f, 0.04f}, {0.325f, 0.2f}, {0.315f, 0.44f}, {0.26f, 0.44f}}, 128);
}

}  // namespace

void HoplomachusModel(MeshBuilder& mesh, const Physique& physique) {
    AddBody(mesh, physique,
            {.shirt = teal,
             .sleeve = skin,
             .bracer = paint::gold,
             .glove = skin,
             .skirt = paint::white,
             .legs = deepTeal,
             .shoe = teal});
    AddHead(mesh, {.skin = skin, .brows = paint::ink, .frown = 9});
    AddBrimmedHelmet(mesh);
    AddPauldrons(mesh, physique, 0.14f, teal, paint::gold);
    AddBaldric(mesh, physique, paint::gold);

    Wield(mesh, rightSide, [&] { weapons::Spear(mesh, teal); });
    AddSwingTrail(mesh, rightSide, 0.75f, 1.6f, paint::cyan);
    // RoundShield draws about the origin, so the group moves it 0.15 forwards of the wrist.
    mesh.Joint(joint::wristLeft).Group({{0, 0, 0.15f}}, [&] { weapons::RoundShield(mesh, teal); });
}

}  // namespace content
