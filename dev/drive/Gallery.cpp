/*
 * Builds a scene out of code alone. The first functions are recipes that draw one shape each into
 * a MeshBuilder; they are handed over by pointer in a MeshSource, together with a name. The Add
 * functions place these meshes along with zones, particles and indicators, and BuildGallery calls
 * them and sets the camera. Positions are tuned to each other across functions, so moving one
 * thing can mean moving its neighbour.
 */
#include "Gallery.h"

#include "Studio.h"
#include "content/kit/Theme.h"
#include "engine/graphics/GroundIndicator.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Noise.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/StaticScenery.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Screen.h"

using namespace engine;

namespace {

using content::kit::color::gold;
using content::kit::color::sand;
using content::kit::color::storm;
constexpr Color stone = Color::Hex(0xD9CBB4);
constexpr Color terracotta = Color::Hex(0xC8643C);
constexpr Color grass = Color::Hex(0x5FA83C);
constexpr Color water = Color::Hex(0x3FB6D8);

void Ground(MeshBuilder& mesh) {
    mesh.Paint([](Vec3 point) {
        // Noise below 0.55 gives pure sand and above 0.68 pure green; halfway, at 0.615, the two
        // are mixed evenly. Dividing by 7 stretches the noise into broad patches.
        return Mix(sand, Color::Hex(0xA9BE5C), glm::smoothstep(0.55f, 0.68f, Noise(Vec2(point.x, point.z) / 7.0f, 2)));
    });
    // Reaches 70 to each side of the middle, which leaves a margin around the props that
    // AddScenery scatters up to 68.
    mesh.Grid({140, 140}, {140, 140});
}

void Column(MeshBuilder& mesh) {
    mesh.Paint(stone.Shaded(0.9f), stone).Box({.size = {1.4f, 0.4f, 1.4f}, .bevel = 0.07f}, {.at = {0, 0.2f, 0}});
    mesh.Crease(0).Cylinder({.radius = 0.5f, .height = 3, .taper = 0.85f, .sides = 12}, {.at = {0, 0.4f, 0}});
    mesh.Box({.size = {1, 0.4f, 1}, .bevel = 0.06f, .taper = {1.3f, 1.3f}}, {.at = {0, 3.55f, 0}});
    mesh.Crease(70).Torus(0.52f, 0.12f, {.at = {0, 0.5f, 0}});
}

void Arch(MeshBuilder& mesh) {
    // Only the right half of the outline, in one continuous run: the arc from the crown at (0,
    // 2.9) to (1.1, 1.8), down the inner side, out along the foot and up to the top. Symmetric
    // adds the left half, so the opening is 2.2 wide and 2.9 high.
    std::vector<Vec2> half = ArcPoints({0, 1.8f}, 1.1f, 90, 0, 5);
    half.insert(half.end(), {{1.1f, 0}, {2, 0}, {2, 3.6f}, {0, 3.6f}});
    mesh.Paint(stone.Shaded(0.85f), stone).Extrude({Symmetric(half), 0.9f, 0.06f});
}

void Urn(MeshBuilder& mesh) {
    mesh.Paint(terracotta.Shaded(0.8f), terracotta).Gloss(0.4f).Crease(60);
    // The last point returns to the axis at height 1, below the rim at 1.1, so the urn is closed
    // by a shallow hollow.
    mesh.Lathe({{{0.2f, 0}, {0.45f, 0.55f}, {0.22f, 0.95f}, {0.3f, 1.1f}, {0, 1}}, 10, 360, 1});
    // The handle starts at the neck, at the profile's own radius of 0.22, and ends against the
    // belly; the mirror gives the second one.
    mesh.Mirrored([&] {
        mesh.Sweep({{{{0.22f, 0.95f, 0}, 0.05f}, {{0.5f, 0.95f, 0}, 0.05f}, {{0.42f, 0.6f, 0}, 0.05f}}, 4, 2});
    });
}

void Tree(MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0x8A5A36)).Sweep({{{{0, 0, 0}, 0.32f}, {{0.15f, 1, 0}, 0.2f}, {{0, 2.2f, 0}, 0.16f}}, 6, 1});
    mesh.Paint(grass.Shaded(0.7f), grass.Shaded(1.2f))
        .Crease(0)
        .Mottle(0.04f)
        .Rock(1.2f, 1, {.at = {0, 3.2f, 0}}, 0.1f, 1);
    mesh.Around(3, [&](int lump) { mesh.Rock(0.85f, lump, {.at = {0.9f, 2.5f, 0}}, 0.1f, 1); });
}

void Boulder(MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0xB9A58C)).Crease(0).Rock(0.7f, 5, {.at = {0, 0.2f, 0}, .scale = {1.2f, 0.8f, 1}}, 0.15f, 1);
}

void TallGrass(MeshBuilder& mesh) {
    Dice dice(3);
    mesh.Paint(grass.Shaded(0.6f), grass.Shaded(1.35f)).Sway(1);
    for (int blade = 0; blade < 160; ++blade) {
        const Vec3 foot = Flat(dice.Direction()) * 1.8f;
        mesh.Cone(0.17f, dice.Between(0.9f, 1.4f), {foot, dice.Direction() * 16.0f}, 3);
    }
}

void Pond(MeshBuilder& mesh) {
    // The water ends at 2.6, where the bright rim begins. Both are translucent, so an overlap
    // would show as a darker or denser band.
    mesh.Paint(water.Shaded(0.85f).WithAlpha(0.95f), water.WithAlpha(0.8f)).Ring(0, 2.6f);
    mesh.Paint(water.WithAlpha(0.8f)).Glow(1).Ring(2.6f, 2.75f);
}

void StormWall(MeshBuilder& mesh) {
    // A radius of 0.5 makes the wall one unit across, so the scale of its object is its diameter:
    // 54 in AddZone stands for a radius of 27. The height of 6 stays, as y is scaled by 1.
    mesh.Paint(storm.WithAlpha(0.7f), storm.WithAlpha(0)).Lathe({{{0.5f, 0}, {0.5f, 6}}, 64});
}

// The body is joint 0 and the raised arm joint 1.
void Fighter(MeshBuilder& mesh) {
    const Color skin = Color::Hex(0xF2B68A);
    const Color cloth = Color::Hex(0xD8343C);
    mesh.Crease(60).Paint(cloth.Shaded(0.8f), cloth);
    mesh.Loft(
        {{{0.45f, {0.75f, 0.6f}}, {0.8f, {0.55f, 0.42f}}, {1.15f, {0.8f, 0.52f}}, {1.3f, {0.4f, 0.3f}}}, 16, 0.3f, 2});
    mesh.Paint(skin).Sphere(0.36f, {.at = {0, 1.58f, 0}}, 20);
    mesh.Paint(gold).Gloss(1).Dome(0.41f, {.at = {0, 1.64f, 0}}, 20);
    // The brim goes round 150 degrees only, where the urn's profile goes round the full 360.
    mesh.Paint(cloth).Lathe({{{0.35f, -0.05f}, {0.66f, -0.08f}, {0.66f, 0.08f}, {0.35f, 0.05f}}, 8, 150},
                            {{0, 1.64f, 0}, {-100, 0, 90}});
    // Legs, shoes and eyes are given for positive x; the mirror adds the other side.
    mesh.Mirrored([&] {
        mesh.Paint(skin).Limb({0.18f, 0.55f, 0}, 0.14f, {0.22f, 0.2f, 0}, 0.11f);
        mesh.Paint(Color::Hex(0x6B4228)).Box({{0.28f, 0.2f, 0.45f}, 0.06f}, {.at = {0.22f, 0.1f, 0.06f}});
        mesh.Paint(outlineInk).Outlined(false).Sphere(0.055f, {.at = {0.13f, 1.55f, 0.31f}});
    });
    mesh.Paint(gold).Gloss(1).Dome(0.45f, {{-0.55f, 0.9f, 0.2f}, {90, -35, 0}, {1, 0.35f, 1}}, 20);

    // From here on the shapes belong to the arm and are given relative to its joint: the limb
    // starts at the origin, which AddFighter puts at the shoulder. Parts of the body must
    // therefore come before this line.
    mesh.Joint(1).Paint(skin).Limb({0, 0, 0}, 0.14f, {0.15f, -0.35f, 0.1f}, 0.15f);
    mesh.Paint(Color::Hex(0xDDE6F0)).Gloss(1).Crease(20);
    mesh.Extrude({Symmetric({{0, 0}, {0.1f, 0}, {0.13f, 0.7f}, {0, 0.95f}}), 0.08f, 0.06f},
                 {{0.15f, -0.35f, 0.15f}, {90, 0, 0}});
}

// Returns the renderer, so that a caller can replace the material or reach the object to hang an
// indicator on it.
MeshRenderer& AddFighter(Scene& scene, Vec3 position, float yaw) {
    Object& root = scene.Create("Fighter");
    root.transform.SetPosition(position);
    root.transform.SetEulerAngles({0, yaw, 0});
    root.Add<Outline>();
    Object& arm = root.AddChild("Arm", {0.42f, 1.15f, 0});
    arm.transform.SetLocalEulerAngles({-50, 0, 0});
    MeshRenderer& figure = root.Add<MeshRenderer>(MeshSource{"Gallery/Fighter", Fighter}, Material{.rim = 1});
    // The order must match the joint numbers in Fighter: the root moves joint 0 and the arm joint
    // 1.
    figure.joints = {root.transform, arm.transform};
    figure.blobShadow = 0.65f;
    return figure;
}

void AddScenery(Object& map) {
    StaticScenery& scenery = map.Add<StaticScenery>();
    MeshRenderer& ground =
        map.AddChild("Ground").Add<MeshRenderer>(MeshSource{"Gallery/Ground", Ground}, Material{.grain = 1});
    ground.isStatic = true;
    ground.bakesShadow = false;

    // Columns and urns are also picked by index further down, so the order matters beyond the
    // scattering.
    const std::array<MeshSource, 4> props{
        {{"Gallery/Column", Column}, {"Gallery/Urn", Urn}, {"Gallery/Tree", Tree}, {"Gallery/Boulder", Boulder}}};
    Dice dice(7);
    for (std::size_t i = 0; i < 600; ++i) {
        const Vec3 position(dice.Between(-68, 68), 0, dice.Between(-68, 68));
        // Keeps the stage free where the fighters stand. A prop that falls there is dropped and
        // not thrown again, so fewer than 600 may be placed, at most 150 of each kind.
        if (std::abs(position.x) < 11 && position.z > -12 && position.z < 7) continue;
        scenery.Place(props[i % props.size()], position, {0, dice.Between(0, 360), 0});
    }
    scenery.Place({"Gallery/Arch", Arch}, {-2, 0, 6});
    scenery.Place(props[0], {-6.2f, 0, 0.5f});
    scenery.Place(props[1], {1, 0, 5.5f});

    // Lifted a little, as a surface at the ground's own height would flicker against it.
    map.AddChild("Pond", {6.5f, 0.05f, 4}).Add<MeshRenderer>(MeshSource{"Gallery/Pond", Pond}, Material{Shader::Water});
    const MeshSource tallGrass{"Gallery/Grass", TallGrass};
    map.AddChild("Grass", {-8, 0, 4}).Add<MeshRenderer>(tallGrass);
    // Lies around the half-transparent fighter that BuildGallery puts at the same spot.
    map.AddChild("Faded grass", {-7, 0, -3})
        .Add<MeshRenderer>(tallGrass, Material{Shader::Transparent, {1, 1, 1, 0.45f}});
}

void AddZone(Scene& scene) {
    Object& zone = scene.Create("Zone");
    zone.transform.SetPosition({-12, 0, -8});
    zone.transform.SetLocalScale({54, 1, 54});
    zone.Add<AreaTint>();
    zone.Add<MeshRenderer>(MeshSource{"Gallery/Storm", StormWall}, Material{Shader::Storm});
    Object& next = zone.AddChild("Next circle");
    // Relative to the zone, whose scale it inherits: 54 * 0.62 makes it 33.48 across.
    next.transform.SetLocalScale(0.62f);
    next.Add<GroundRing>();
}

// A fountain of each sprite.
void AddParticles(Scene& scene) {
    // Handed out in turn, so the fifth sprite is gold again.
    const std::array colors{gold, water, terracotta, Color{}};
    for (const ParticleSprite sprite : EnumValues<ParticleSprite>()) {
        const int index = static_cast<int>(sprite);
        Object& fountain = scene.Create(EnumName(sprite));
        // Side by side along x, 0.65 apart: the sprite with index 3 stands at -1.55.
        fountain.transform.SetPosition({-3.5f + 0.65f * index, 0.2f, -5.2f});
        ParticleSystem& system =
            fountain.Add<ParticleSystem>(ParticleStyle{.sprite = sprite,
                                                       .rate = 3,
                                                       .lifetime = 1,
                                                       .shape = EmitterShape::Cone,
                                                       .coneAngle = 5,
                                                       .speed = 1.8f,
                                                       .colorOverLife = {colors[index % colors.size()]}});
        system.loop = true;
        system.playOnEnable = true;
    }
}

}  // namespace

void BuildGallery(Scene& scene) {
    GetScreen().viewScale = lowestViewScale;
    LookFrom({.target = {0, 1, 0}});
    AddScenery(scene.Create("Map"));
    AddZone(scene);
    AddParticles(scene);
    AddFighter(scene, {0, 0, 0}, 160);
    AddFighter(scene, {-5, 0, 1.3f}, 200);
    AddFighter(scene, {6, 0, 3}, 230);
    AddFighter(scene, {-7, 0, -3}, 140).material = {.shader = Shader::Transparent, .color = {1, 1, 1, 0.5f}, .rim = 1};
    AddFighter(scene, {2, 0, -1}, 100).object.Add<ConeIndicator>().angle = 70;
    LineIndicator& line = AddFighter(scene, {-3, 0, -2}, 15).object.Add<LineIndicator>();
    line.SetWidth(1.4f);
    line.SetRange(3.5f);
    GroundSprite& leap = AddFighter(scene, {2, 0, 2}, 0).object.Add<GroundSprite>();
    leap.size.y = 6;
    leap.targetRadius = 1.5f;
}
