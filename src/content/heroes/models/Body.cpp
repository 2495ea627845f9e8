/*
 * Models the parts that the figures share: trunk, limbs, head, and extras such as straps, cans and
 * swing trails. Each piece is added on one joint and placed relative to it, so it moves rigidly
 * with that joint, and neighbouring pieces overlap to hide the seams. Bulk widens the pieces but
 * leaves heights and leg length alone. Joint, paint, crease and outline are settings of the
 * builder, so the order of calls matters: a helper that chooses no joint builds on the caller's.
 */
#include "content/heroes/models/Body.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

constexpr float skinGlow = 0.25f;  // keeps a face readable in the shade
constexpr float smooth = 65;       // a crease angle that rounds an eight-sided limb

void AddTrunk(MeshBuilder& mesh, const Physique& physique, const Outfit& outfit) {
    // Widens x and z only, since the joints' heights do not depend on bulk.
    const engine::MeshPose widened{.scale = {physique.bulk, 1, physique.bulk}};
    mesh.Joint(joint::chest).Paint(outfit.shirt.Shaded(0.85f), outfit.shirt);
    mesh.Loft({{{-0.04f, {0.38f, 0.31f}},
                {0.12f, {0.45f, 0.36f}, {0, 0.01f}},
                {0.3f, {0.54f, 0.4f}, {0, 0.015f}},
                {0.42f, {0.48f, 0.33f}},
                {0.48f, {0.24f, 0.2f}}},
               10,
               0.2f},
              widened);

    mesh.Joint(joint::hips).Paint(outfit.belt);
    // The belt covers the seam at the waist. The chest joint is 0.08 above the hips, so the shirt
    // ends at 0.08 - 0.04 = 0.04, inside the belt's 0.02 to 0.12; the skirt's top at 0.03 is
    // inside it too.
    mesh.Loft({{{0.02f, {0.45f, 0.38f}}, {0.12f, {0.44f, 0.37f}}}, 10, 0.2f}, widened);
    mesh.Paint(outfit.skirt.Shaded(0.82f), outfit.skirt);
    mesh.Loft({{{-0.15f, {0.55f, 0.45f}}, {-0.06f, {0.51f, 0.42f}}, {0.03f, {0.42f, 0.35f}}}, 10, 0.2f}, widened);
    mesh.Paint(paint::gold).Gloss(0.7f).Outlined(false);
    // Turned to face forward. It starts at 0.18 * bulk, just behind the belt's front, and stands
    // out from it.
    mesh.Cylinder({.radius = 0.07f, .height = 0.04f, .taper = 0.7f, .sides = 8},
                  {{0, 0.07f, 0.18f * physique.bulk}, {90, 0, 0}});
    mesh.Outlined(true);
}

void AddArm(MeshBuilder& mesh, const Side& side, const Physique& physique, const Outfit& outfit) {
    const float bone = physique.ArmBone();
    const float bulk = physique.bulk;
    mesh.Joint(side.shoulder).Paint(outfit.sleeve).Limb({0, 0, 0}, 0.095f * bulk, {0, -bone, 0}, 0.072f * bulk, 7);
    mesh.Joint(side.elbow).Paint(outfit.bracer);
    // The bracer runs from 0.72 to 0.06 of the bone below the elbow. With a bulk of 1 it ends
    // 0.176 down, while the fist round the wrist at 0.245 begins at 0.15, so no gap shows.
    mesh.Cylinder({.radius = 0.098f * bulk, .height = bone * 0.66f, .taper = 0.74f, .sides = 8},
                  {{0, -bone * 0.72f, 0}});
    mesh.Joint(side.wrist).Paint(outfit.glove);
    mesh.Box({.size = Vec3{0.19f, 0.19f, 0.2f} * bulk, .bevel = 0.052f * bulk});
    // The thumb, on the side toward the body: x is positive on the left hand, negative on the
    // right.
    mesh.Sphere(0.052f * bulk, {.at = Vec3{-side.outward * 0.07f, 0.04f, 0.07f} * bulk, .scale = {1, 1, 1.3f}}, 6);
}

void AddLeg(MeshBuilder& mesh, const Side& side, const Physique& physique, const Outfit& outfit) {
    // Legs take on only 0.6 of the extra bulk: 1.34 gives 1 + 0.6 * 0.34 = 1.2. Their length stays
    // fixed, so the feet still reach the ground.
    const float girth = engine::Mix(1.0f, physique.bulk, 0.6f);
    const float bone = Physique::legBone;
    mesh.Joint(side.thigh).Paint(outfit.legs).Limb({0, 0, 0}, 0.095f * girth, {0, -bone, 0}, 0.082f * girth, 6);
    mesh.Joint(side.knee).Paint(outfit.bracer);
    mesh.Cylinder({.radius = 0.078f * girth, .height = bone * 0.9f, .taper = 1.25f, .sides = 8}, {{0, -bone, 0}});

    // Moves the origin from the ankle down to the ground, so the heights of the shoe below count
    // from the floor.
    const engine::MeshPose sole{.at = {0, -Physique::ankleHeight, 0}, .scale = {girth, 1, girth}};
    mesh.Joint(side.ankle).Paint(outfit.shoe);
    mesh.Loft({{{0.04f, {0.21f, 0.34f}, {0, 0.055f}}, {0.11f, {0.19f, 0.3f}, {0, 0.045f}}, {0.17f, {0.16f, 0.17f}}},
               8,
               0.25f},
              sole);
    // The sole reaches up to 0.048 and the shoe starts at 0.04, so they overlap. The offset of
    // 0.055 puts more of the foot in front of the ankle than behind.
    mesh.Paint(paint::white)
        .Loft({{{0, {0.225f, 0.36f}, {0, 0.055f}}, {0.048f, {0.225f, 0.36f}, {0, 0.055f}}}, 8, 0.25f}, sole);
}

// Builds the eye on the +x side; AddHead mirrors it.
void AddEye(MeshBuilder& mesh, const Face& face) {
    mesh.Group({{0.118f, 0.255f, 0.252f}, {0, 16, 0}}, [&] {
        // A flat cone of radius 1, turned to face forward and scaled to an ellipse. After the turn
        // its own z is the vertical, hence size.y in the third place.
        const auto disc = [&](Color color, Vec3 at, Vec2 size) {
            mesh.Paint(color).Glow(0.6f).Cone(1, 0.012f, {at, {90, 0, 0}, {size.x, 1, size.y}}, 10);
        };
        // White, pupil and highlight start 0.011 apart in depth, so each shows in front of the one
        // before.
        disc(paint::white, {0, 0, 0.008f}, {0.066f, 0.076f});
        disc(paint::ink, {-0.012f, -0.002f, 0.019f}, {0.04f, 0.054f});
        disc(paint::white, {0.002f, 0.018f, 0.03f}, {0.014f, 0.016f});
        // The lid has a joint of its own, so that shrinking that joint opens the eye. It is larger
        // than the white and reaches z = 0.048, beyond the highlight, so it covers the whole eye
        // when closed.
        mesh.Joint(joint::eyelids)
            .Paint(face.skin)
            .Glow(skinGlow)
            .Dome(1, {{0, 0, 0.012f}, {90, 0, 0}, {0.078f, 0.036f, 0.088f}}, 8);
        // Still on the eyelid joint, so this dark line shows only with the lid.
        mesh.Paint(paint::ink).Box({{0.12f, 0.02f, 0.03f}}, {{0, -0.01f, 0.036f}});
        // Back to the head, or the brow would shrink away with the lid.
        mesh.Joint(joint::head)
            .Paint(face.brows)
            .Box({{0.16f, 0.048f, 0.05f}}, {{0, 0.078f, 0.016f}, {0, 0, face.frown}});
    });
}

}  // namespace

// Leaves the builder on the right ankle and with a crease of 50, so a caller must choose a joint
// before it adds more.
void AddBody(MeshBuilder& mesh, const Physique& physique, const Outfit& outfit) {
    mesh.Crease(smooth);
    AddTrunk(mesh, physique, outfit);
    for (const Side& side : {leftSide, rightSide}) {
        AddArm(mesh, side, physique, outfit);
        AddLeg(mesh, side, physique, outfit);
    }
    mesh.Crease(50);
}

void AddHead(MeshBuilder& mesh, const Face& face) {
    mesh.Joint(joint::head).Paint(face.skin).Glow(skinGlow);
    mesh.Loft({{{-0.01f, {0.26f, 0.26f}, {0, 0.04f}},
                {0.05f, {0.46f, 0.44f}, {0, 0.02f}},
                {0.16f, {0.56f, 0.52f}},
                {0.38f, {0.56f, 0.52f}},
                {0.5f, {0.44f, 0.42f}},
                {0.56f, {0.18f, 0.18f}}},
               16,
               0.2f});
    // Eyes, nose and mouth all go without an outline, which comes back on at the end.
    mesh.Outlined(false).Mirrored([&] { AddEye(mesh, face); });
    mesh.Paint(face.skin * Color{1, 0.86f, 0.8f})
        .Sphere(0.042f, {.at = {0, 0.185f, 0.268f}, .scale = {1.15f, 0.9f, 1}}, 6);
    if (face.smile) {
        mesh.Paint(Color::Hex(0x7A2A2A));
        mesh.Sweep({{{{-0.07f, 0.112f, 0.252f}, 0.005f},
                     {{0.01f, 0.096f, 0.252f}, 0.014f},
                     {{0.085f, 0.126f, 0.254f}, 0.007f}},
                    4});
    }
    mesh.Outlined(true);
}

void AddPauldrons(MeshBuilder& mesh, const Physique& physique, float radius, Color plate, Color rim) {
    // On the chest and not on the shoulder joints, so the plates stay put while the arms swing.
    // The turn of -26 tips them outward.
    mesh.Joint(joint::chest).Mirrored([&] {
        mesh.Group({{physique.ShoulderWidth() + radius * 0.2f, Physique::shoulderHeight + 0.01f, 0}, {0, 0, -26}}, [&] {
            mesh.Paint(plate.Shaded(0.9f), plate).Gloss(0.5f).Dome(radius, {.scale = {1, 0.85f, 1}}, 12);
            mesh.Paint(rim).Cylinder({.radius = radius * 1.08f, .height = radius * 0.24f, .sides = 12},
                                     {{0, -radius * 0.16f, 0}});
        });
    });
}

void AddBaldric(MeshBuilder& mesh, const Physique& physique, Color color) {
    mesh.Joint(joint::chest).Paint(color).Outlined(false);
    const Vec2 size{0.64f * physique.bulk, 0.42f * physique.bulk};
    // A flat ring round the trunk, tilted. It grows wider with bulk, so it tilts less: 46 degrees
    // at a bulk of 1, 39 at 1.18. Its ends thus stay about 0.23 above and below the middle.
    mesh.Loft({{{-0.04f, size}, {0.04f, size}}, 12, 0.3f}, {{0.01f, 0.23f, 0.012f}, {0, 0, 46 / physique.bulk}});
    mesh.Outlined(true);
}

void AddHeadShell(MeshBuilder& mesh, std::vector<Vec2> outline, float opening) {
    // An opening of 124 leaves an arc of 236 degrees; the half turn brings the gap round to the
    // face.
    mesh.Lathe({.profile = std::move(outline), .sides = 10, .arc = 360 - opening}, {.turn = {0, 180, 0}});
}

void AddHeadphones(MeshBuilder& mesh, float headRadius, Color color) {
    constexpr float earHeight = 0.27f;
    engine::SweepShape band{.sides = 4, .flatten = 1.8f, .side = {0, 0, 1}};
    for (const Vec2& point : engine::ArcPoints({0, earHeight}, headRadius + 0.025f, 0, 180, 8))
        band.path.push_back({{point, 0}, 0.03f});
    mesh.Paint(paint::charcoal).Sweep(band).Mirrored([&] {
        // Turned so that the cylinder's axis points outward. It starts 0.04 inside the head's
        // radius and covers the end of the band.
        const engine::MeshPose ear{{headRadius - 0.04f, earHeight, 0}, {0, 0, -90}};
        mesh.Paint(color).Gloss(0.5f).Cylinder({.radius = 0.125f, .height = 0.12f, .bevel = 0.03f}, ear);
        mesh.Paint(paint::white).Outlined(false).Cylinder({.radius = 0.055f, .height = 0.13f, .sides = 8}, ear);
    });
}

void AddTapeCross(MeshBuilder& mesh, float length, const engine::MeshPose& pose, Color color) {
    mesh.Group(pose, [&] {
        mesh.Outlined(false).Paint(color).Box({{length, length * 0.3f, 0.012f}}, {.turn = {0, 0, 35}});
        // Thicker than the first strip, so the two do not share a surface where they cross.
        mesh.Paint(color.Shaded(0.9f)).Box({{length, length * 0.3f, 0.02f}}, {.turn = {0, 0, -42}});
    });
}

void AddDrinkCan(MeshBuilder& mesh, Color color, const engine::MeshPose& pose) {
    mesh.Group(pose, [&] {
        mesh.Paint(color).Gloss(0.6f).Cylinder({.radius = 0.062f, .height = 0.16f, .sides = 8}, {{0, -0.08f, 0}});
        // Narrower than the can but 0.04 longer, so 0.02 of steel shows at either end.
        mesh.Paint(paint::steel)
            .Outlined(false)
            .Cylinder({.radius = 0.052f, .height = 0.2f, .sides = 8}, {{0, -0.1f, 0}});
    });
}

void Wield(MeshBuilder& mesh, const Side& side, const MeshBuilder::Steps& steps) {
    // The quarter turn lays the weapon's upward axis along the wrist's +z. On the left, outward is
    // -1 and flips x, so an edge built toward +x points away from the body in either hand.
    mesh.Joint(side.wrist).Group({.turn = {90, 0, 0}, .scale = {side.outward, 1, 1}}, steps);
}

// A ribbon of seven rungs with two corners each. The first rung moves with the wrist and the
// others with the six trail joints, so the arc appears as those joints fall behind the wrist.
void AddSwingTrail(MeshBuilder& mesh, const Side& side, float from, float to, Color tint) {
    engine::Mesh ribbon;
    for (int rung = 0; rung <= joint::trailLength; ++rung) {
        const float age = static_cast<float>(rung) / joint::trailLength;
        engine::Vertex vertex{.normal = engine::worldUp, .glow = 255, .outlined = false};
        vertex.joint = static_cast<std::uint8_t>(rung == 0 ? side.wrist : side.trail + rung - 1);
        // Both edges draw in toward the tail. That also keeps the corners apart, or the mesh would drop the triangles.
        const float tail = engine::Mix(from, to, 0.9f);
        for (const auto& [start, color] : {std::pair{from, tint}, std::pair{to, paint::white}}) {
            vertex.position.z = engine::Mix(start, tail, age);
            vertex.color = engine::Pack(color);
            ribbon.vertices.push_back(vertex);
        }
    }
    for (std::uint32_t first = 0; first < 2 * joint::trailLength; first += 2) {
        // Corners 0 and 1 belong to one rung, 2 and 3 to the next. Both windings are listed, so
        // the ribbon can be seen from either side.
        constexpr std::uint32_t bothFaces[] = {0, 1, 2, 1, 3, 2, 0, 2, 1, 1, 2, 3};
        for (const std::uint32_t corner : bothFaces) ribbon.indices.push_back(first + corner);
    }
    mesh.Add(ribbon);
}

}  // namespace content
