/*
 * Draws each weapon about its own origin and leaves it to the caller to place it; LongBow alone
 * picks its own joint, the left wrist, and leaves it current. Haft, Blade and Hilt make the shared
 * parts and set their own paint, which stays on for later calls. Functions that turn outlines off
 * on the caller's builder turn them on again before they return, so the next part starts with
 * outlines.
 */
#include "content/heroes/models/Weapons.h"

#include "content/heroes/models/Body.h"

namespace content::weapons {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Symmetric;
using engine::Vec2;
using engine::Vec3;

void Haft(MeshBuilder& mesh, Color color, float radius, float from, float to) {
    // The cylinder grows up from its base, so from must be below to: -0.15 and 0.12 give a height
    // of 0.27.
    mesh.Paint(color).Cylinder({.radius = radius, .height = to - from, .sides = 8}, {{0, from, 0}});
}

void Blade(MeshBuilder& mesh, std::vector<Vec2> outline, float bevel) {
    // The crease of 15 is for the blade alone; 50 is set afterwards, so that later parts don't
    // take it over.
    mesh.Paint(paint::steel.Shaded(0.88f), paint::white).Gloss(1).Glow(0.2f).Crease(15);
    mesh.Extrude({std::move(outline), 0.055f, bevel}).Crease(50);
}

void Hilt(MeshBuilder& mesh, Color grip, float guardWidth) {
    Haft(mesh, grip, 0.034f, -0.15f, 0.12f);
    // The guard bridges the gap between the grip, which ends at 0.12, and the blades, which start
    // at 0.16. The pommel below keeps its gold.
    mesh.Paint(paint::gold).Gloss(0.8f).Box({{guardWidth, 0.07f, 0.11f}, 0.025f}, {{0, 0.14f, 0}});
    mesh.Sphere(0.055f, {{0, -0.16f, 0}}, 6);
}

}  // namespace

void Gladius(MeshBuilder& mesh) {
    Hilt(mesh, paint::leather, 0.28f);
    // Just the right half is listed: Symmetric mirrors it, so it starts and ends on x = 0.
    Blade(mesh, Symmetric({{0, 0.16f}, {0.08f, 0.16f}, {0.072f, 0.4f}, {0.105f, 0.68f}, {0, 0.9f}}), 0.05f);
}

void Sica(MeshBuilder& mesh, Color edge) {
    Hilt(mesh, paint::charcoal, 0.2f);
    Blade(mesh,
          {{-0.06f, 0.16f},
           {0.05f, 0.16f},
           {0.04f, 0.45f},
           {0.07f, 0.66f},
           {0.15f, 0.88f},
           {-0.04f, 0.72f},
           {-0.095f, 0.48f}},
          0.03f);
    mesh.Paint(edge).Glow(1).Outlined(false);
    // Thicker than the blade, 0.062 against 0.055, so the glowing strip shows on both faces.
    mesh.Extrude({{{-0.02f, 0.2f}, {0.012f, 0.2f}, {-0.005f, 0.47f}, {0.03f, 0.69f}, {-0.045f, 0.48f}}, 0.062f})
        .Outlined(true);
}

void SpikedClub(MeshBuilder& mesh) {
    mesh.Paint(paint::leather, paint::wood);
    mesh.Lathe({{{0, -0.38f},
                 {0.08f, -0.36f},
                 {0.05f, -0.28f},
                 {0.055f, 0.2f},
                 {0.13f, 0.5f},
                 {0.205f, 0.88f},
                 {0.17f, 1.03f},
                 {0, 1.08f}},
                9});
    mesh.Paint(paint::ductTape)
        .Gloss(0.4f)
        .Cylinder({.radius = 0.08f, .height = 0.17f, .taper = 1.55f, .sides = 9}, {{0, 0.25f, 0}});
    // Spikes in a ring stand 72 degrees apart, so the second ring's turn of 36 sets its spikes
    // between those of the first. The bases are sunk into the wood: 0.14 where the club is about
    // 0.16, and 0.18 where it is about 0.20.
    const auto spikes = [&](float height, float radius, float turn) {
        mesh.Group({.turn = {0, turn, 0}}, [&] {
            mesh.Around(5, [&](int) {
                mesh.Paint(paint::steel).Gloss(1).Cone(0.062f, 0.16f, {{0, height, radius}, {82, 0, 0}}, 5);
            });
        });
    };
    spikes(0.66f, 0.14f, 0);
    spikes(0.89f, 0.18f, 36);
    mesh.Paint(paint::steel).Gloss(1).Cone(0.062f, 0.16f, {{0, 1.05f, 0}}, 5);
}

void GreatAxe(MeshBuilder& mesh, Color binding) {
    Haft(mesh, paint::leather, 0.042f, -0.42f, 0.95f);
    Haft(mesh, binding, 0.066f, 0.58f, 0.9f);
    Haft(mesh, paint::darkSteel, 0.06f, -0.47f, -0.39f);
    mesh.Cone(0.05f, 0.16f, {{0, 0.94f, 0}}, 6);
    mesh.Mirrored([&] {
        mesh.Paint(paint::charcoal.Shaded(1.4f)).Gloss(0.6f);
        mesh.Extrude({{{0.04f, 0.65f},
                       {0.16f, 0.62f},
                       {0.26f, 0.5f},
                       {0.33f, 0.74f},
                       {0.26f, 0.98f},
                       {0.16f, 0.86f},
                       {0.04f, 0.83f}},
                      0.075f,
                      0.012f});
        Blade(mesh,
              {{0.23f, 0.52f},
               {0.28f, 0.38f},
               {0.4f, 0.55f},
               {0.44f, 0.74f},
               {0.4f, 0.93f},
               {0.28f, 1.1f},
               {0.23f, 0.96f}},
              0.035f);
    });
}

void Spear(MeshBuilder& mesh, Color tassel) {
    Haft(mesh, paint::wood, 0.032f, -0.62f, 1.0f);
    Haft(mesh, paint::ductTape, 0.04f, 0.3f, 0.44f);
    // Turned over, so the spike points down from -0.6 to -0.72.
    mesh.Paint(paint::gold).Gloss(0.8f).Cone(0.045f, 0.12f, {{0, -0.6f, 0}, {180, 0, 0}}, 6);
    mesh.Sphere(0.058f, {{0, 1.0f, 0}}, 6);
    mesh.Paint(tassel).Cone(0.095f, 0.2f, {{0, 0.83f, 0}}, 7);
    Blade(mesh, Symmetric({{0, 1.0f}, {0.105f, 1.14f}, {0.075f, 1.28f}, {0, 1.48f}}), 0.05f);
}

void Bat(MeshBuilder& mesh) {
    mesh.Paint(paint::wood, paint::bone).Gloss(0.4f);
    mesh.Lathe(
        {{{0, -0.36f}, {0.06f, -0.34f}, {0.035f, -0.3f}, {0.04f, 0.2f}, {0.085f, 0.55f}, {0.09f, 0.88f}, {0, 0.94f}},
         8});
    Haft(mesh, paint::red, 0.094f, 0.6f, 0.68f);
}

void Skateboard(MeshBuilder& mesh, Color deck) {
    mesh.Paint(deck, paint::gold);
    mesh.Extrude({Symmetric({{0, -0.08f}, {0.1f, -0.05f}, {0.16f, 0.08f}, {0.16f, 0.82f}, {0.1f, 0.95f}, {0, 0.98f}}),
                  0.05f, 0.01f});
    for (const float axle : {0.22f, 0.72f}) {
        mesh.Paint(paint::darkSteel).Box({{0.22f, 0.04f, 0.07f}}, {{0, axle, 0.05f}});
        mesh.Mirrored([&] {
            // Laid along x, the wheel runs from 0.09 to 0.16, flush with the deck's edge.
            mesh.Paint(paint::white)
                .Cylinder({.radius = 0.055f, .height = 0.07f, .sides = 8}, {{0.09f, axle, 0.09f}, {0, 0, -90}});
        });
    }
}

void TowerShield(MeshBuilder& mesh, Color field) {
    constexpr float curveRadius = 0.5f;
    const auto sheet = [&](float proud, float halfHeight, float arc) {
        const float front = curveRadius + proud;
        const float back = curveRadius - 0.04f + proud;
        // The axis lies curveRadius behind the origin, so the middle of the front surface is at z
        // = proud: 0.5 - 0.5 = 0 for the rim and 0.512 - 0.5 = 0.012 for the field. Repeating the
        // first point closes the cross-section, which is 0.04 thick.
        mesh.Lathe({.profile = {{back, -halfHeight},
                                {front, -halfHeight},
                                {front, halfHeight},
                                {back, halfHeight},
                                {back, -halfHeight}},
                    .sides = 4,
                    .arc = arc},
                   {{0, 0, -curveRadius}});
    };
    mesh.Paint(paint::bronze, paint::gold).Gloss(0.7f);
    sheet(0, 0.44f, 70);
    mesh.Outlined(false).Paint(field.Shaded(0.85f), field);
    sheet(0.012f, 0.385f, 57);
    mesh.Paint(paint::gold).Gloss(0.8f).Dome(0.1f, {{0, 0, 0.01f}, {90, 0, 0}}, 8);
    mesh.Extrude(
        {Symmetric(
             {{0, -0.35f}, {0.05f, -0.2f}, {0.02f, -0.04f}, {0.17f, 0}, {0.02f, 0.04f}, {0.05f, 0.2f}, {0, 0.35f}}),
         0.05f});
    // At x = 0.14 the curved field has fallen back to about -0.0075 and faces some 16 degrees
    // outwards, so the cross is set back and turned to match.
    AddTapeCross(mesh, 0.17f, {{0.14f, -0.25f, -0.004f}, {0, 17, 0}});
    mesh.Outlined(true);
}

void RoundShield(MeshBuilder& mesh, Color field) {
    // Turns y to +z, so heights here become distances towards the front.
    mesh.Group({.turn = {90, 0, 0}}, [&] {
        mesh.Paint(paint::bronze, paint::gold)
            .Gloss(0.7f)
            .Cylinder({.radius = 0.38f, .height = 0.06f, .taper = 0.93f, .sides = 16}, {{0, -0.04f, 0}});
        mesh.Paint(field.Shaded(0.85f), field)
            .Outlined(false)
            .Lathe({{{0.305f, 0.015f}, {0.22f, 0.055f}, {0, 0.07f}}, 16});
    });
    mesh.Paint(paint::white).Outlined(false);
    mesh.Extrude(
        {{{0.07f, 0.22f}, {-0.13f, -0.03f}, {-0.02f, -0.03f}, {-0.07f, -0.22f}, {0.13f, 0.05f}, {0.02f, 0.05f}}, 0.04f},
        {{0, 0, 0.057f}});
    mesh.Outlined(true);
}

void LongBow(MeshBuilder& mesh, Color tips) {
    constexpr float limb = 0.62f;
    constexpr float brace = Physique::bowBrace;
    mesh.Joint(joint::wristLeft);
    for (const float up : {-1.0f, 1.0f}) {
        mesh.Paint(paint::wood);
        // One limb per sign of up, from the grip to a tip that lies brace behind it, where the
        // string is tied.
        mesh.Sweep({{{{0, 0, 0.02f}, 0.04f},
                     {{0, up * 0.22f, 0.07f}, 0.052f},
                     {{0, up * 0.45f, -0.04f}, 0.04f},
                     {{0, up * limb, -brace}, 0.026f}},
                    6,
                    1});
        mesh.Paint(tips).Gloss(0.7f);
        mesh.Sweep({{{{0, up * (limb - 0.05f), 0.03f - brace}, 0.042f},
                     {{0, up * (limb + 0.04f), -brace}, 0.04f},
                     {{0, up * (limb + 0.13f), 0.08f - brace}, 0}},
                    5});
    }
    // The string gets a builder of its own, so that its vertices can be changed without touching
    // the rest of the mesh.
    MeshBuilder cord;
    cord.Paint(paint::white).Glow(0.6f).Outlined(false).Joint(joint::wristLeft);
    cord.Sweep({{{{0, -limb, -brace}, 0.012f}, {{0, 0, -brace}, 0.012f}, {{0, limb, -brace}, 0.012f}}, 4});
    engine::Mesh string = cord.Finish();
    for (engine::Vertex& vertex : string.vertices) {
        // The ends at 0.62 stay on the wrist; the ring at 0 is within 0.31 and goes to the nock.
        if (std::abs(vertex.position.y) > limb / 2) continue;
        vertex.joint = joint::nock;
        // Positions count from the joint, so adding brace moves the middle from -brace to the
        // nock's own origin. Pulling the nock back then bends the string.
        vertex.position.z += brace;
    }
    mesh.Add(string);
}

void Arrow(MeshBuilder& mesh, Color head, Color feathers) {
    mesh.Group({.turn = {90, 0, 0}}, [&] {
        // The shaft stops at 0.70 and the head starts at 0.65, so they overlap and the tip ends at
        // arrowLength.
        mesh.Paint(paint::wood).Cylinder({.radius = 0.02f, .height = arrowLength - 0.15f, .sides = 5});
        mesh.Paint(head).Glow(0.6f).Cone(0.07f, 0.2f, {{0, arrowLength - 0.2f, 0}}, 4);
        mesh.Around(3, [&](int) {
            mesh.Paint(feathers).Extrude({{{0, 0.04f}, {0.085f, -0.01f}, {0.085f, 0.12f}, {0, 0.22f}}, 0.014f});
        });
    });
}

void Basketball(MeshBuilder& mesh) {
    constexpr float radius = 0.2f;
    mesh.Paint(paint::orange).Sphere(radius).Paint(paint::ink).Outlined(false);
    // Three thin bands in planes at right angles, 0.003 above the ball so that they don't sink
    // into it.
    for (const Vec3& turn : {Vec3{0, 0, 0}, Vec3{90, 0, 0}, Vec3{0, 0, 90}}) {
        mesh.Lathe({{{radius + 0.003f, -0.01f}, {radius + 0.003f, 0.01f}}, 16}, {.turn = turn});
    }
    mesh.Outlined(true);
}

}  // namespace content::weapons
