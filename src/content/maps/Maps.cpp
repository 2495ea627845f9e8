/*
 * Builds the playable arenas from their layouts and supplies the pictures of them. RegisterMaps
 * ties each stage to a template, and BuildMap fills that in: scenery first, then the triggers on
 * grass, roofs and water, then walls, and last the controller with its spawn points. The minimap's
 * picture is shared through a Plan between the scenery, which may begin it early, and the
 * controller, which hands it out. StagePicture paints from a small model of its own, built and
 * destroyed for the purpose.
 */
#include "content/maps/Maps.h"

#include "battle/map/MapController.h"
#include "battle/map/MiniMap.h"
#include "battle/map/ObjectFade.h"
#include "battle/map/WaterController.h"
#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "content/maps/Covers.h"
#include "content/maps/Scenery.h"
#include "core/PathConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/StaticScenery.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Resources.h"
#include "units/UnitLayers.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using namespace maps;

struct Stage {
    int id;
    const char* layout;
};

// The ids have gaps, so a stage is found by its id and not by its place in the list.
constexpr Stage stages[] = {
    {0, "SandstoneArena"}, {1, "OliveGrove"}, {2, "EmberQuarry"}, {3, "SunkenBaths"}, {21, "TwilightTemple"},
};

constexpr float colliderHeight = 3;
// A unit is in grass or water once its middle is, not as soon as its side touches.
constexpr float unitRadius = 0.5f;
constexpr float blindDepth = 4;  // of the ground that a house hides from the camera

// The minimap's picture shows this far each way from the origin, and its window about a third of that.
constexpr float pictureReach = 62;
// Over 124 units of the world, this gives about 4 pixels to a unit.
constexpr int picturePixels = 512;
constexpr float miniMapScale = 5.6f;  // canvas units to a unit of the world

// On an object that stands on the footprint. An oval needs an object of its own, which is laid on its side.
engine::Collider& AddCollider(Object& object, const Footprint& shape, float inset) {
    // The inset comes off every side. With an inset of 0.5, a unit of radius 0.5 first touches the
    // flat side of a trigger when its middle reaches the true edge.
    const Vec2 size = shape.size - 2 * inset;
    // Corners that are only partly rounded are treated as square.
    if (!shape.IsRound()) {
        auto& box = object.Add<engine::BoxCollider>();
        box.size = OnGround(size, colliderHeight);
        box.center.y = colliderHeight / 2;
        return box;
    }
    auto& capsule = object.Add<engine::CapsuleCollider>();
    capsule.radius = std::min(size.x, size.y) / 2;
    if (shape.IsCircle()) {
        // The height includes both round ends, so the straight part of the capsule runs from the
        // ground up to colliderHeight. For a circle 4 across it is 7 high, from -2 to 5, and
        // straight from 0 to 3.
        capsule.height = colliderHeight + size.x;
        capsule.center.y = colliderHeight / 2;
    } else {
        capsule.height = std::max(size.x, size.y);
        object.transform.Move(engine::worldUp);
        // Lays the upright capsule along the longer side: about z to point along x, or about x to
        // point along z.
        object.transform.Rotate(size.x > size.y ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
    }
    return capsule;
}

void AddWall(Object& walls, const Footprint& shape) {
    Object& wall = AddOn(walls, "Wall", shape);
    wall.layer = UnitLayers::wall;
    AddCollider(wall, shape, 0).isStatic = true;
}

void AddTrigger(Object& object, const Footprint& shape, float inset) {
    object.layer = UnitLayers::area;
    engine::Collider& trigger = AddCollider(object, shape, inset);
    trigger.isTrigger = true;
    trigger.isStatic = true;
}

// Deep enough to fill the corners of the walkable area, so that no leap or teleport finds ground outside.
void AddBoundary(Object& walls, const Footprint& outline) {
    // A corner of 20 gives walls 12 deep and asks for 7 segments to each corner.
    const float depth = outline.corner / 2 + 2;
    const std::vector<Vec2> rim = outline.Rim(engine::RoundToInt(outline.corner / 4) + 2);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 side = rim[(i + 1) % rim.size()] - rim[i];
        // Rim points can all but coincide, and a side of no length has no direction to normalize.
        if (glm::length(side) < 0.1f) continue;
        // The rim runs anticlockwise, so a quarter turn points away from the arena: on the +x edge
        // a side heads for +z and turns to +x.
        const Vec2 outward = Turned(glm::normalize(side), 90);
        // The box is centred half its depth outside the side, so its inner face lies on the rim.
        // The extra width closes the wedges that open between neighbours round a bend. It can't
        // reach into the arena as long as the outline is convex.
        AddWall(walls, {rim[i] + (side + outward * depth) / 2.0f,
                        {glm::length(side) + depth / 4, depth},
                        engine::Heading(OnGround(outward))});
    }
}

void AddWalls(Object& root, const MapLayout& layout) {
    Object& walls = root.AddChild("Walls");
    AddBoundary(walls, layout.outline);
    for (const Placement& prop : layout.props) {
        // Judged by the prop's middle. Props beyond the arena are scenery that no unit can reach,
        // so they get no walls.
        if (layout.outline.Distance(prop.at) > 0) continue;
        for (const Footprint& solid : prop.Solids()) AddWall(walls, solid);
    }
    for (const Footprint& house : layout.houses) {
        for (const Footprint& wall : HouseWalls(house)) AddWall(walls, wall);
    }
    const Vec2 reach = layout.outline.size / 2.0f + 1.0f;
    root.Add<engine::NavMeshSurface>().area = {layout.outline.at - reach, layout.outline.at + reach};
}

void MakeGrass(Object& object, const Footprint& patch) {
    object.tag = TagConstants::Grass;
    AddTrigger(object, patch, unitRadius);
    ObjectFade& fade = object.Add<ObjectFade>();
    fade.fadeTimeObject = 0.35f;
    fade.endFadeValueObject = 0.45f;
    fade.endFadeValueUnit = 0.65f;
    fade.enterSound = engine::AudioClip::Load("AudioClips/grass");
}

void MakeRoof(Object& object, const Footprint& house) {
    object.tag = TagConstants::House;
    AddTrigger(object, house, unitRadius);
    ObjectFade& fade = object.Add<ObjectFade>();
    // The house's object has to carry its renderer already, so this can only follow AddScenery.
    fade.objecToFade = object.Require<engine::MeshRenderer>();
    fade.fadeObjectType = FadeOjectType::Roof;
    fade.isGrass = false;
    fade.fadeTimeObject = 0.35f;
    fade.endFadeValueObject = 0.14f;
    fade.endFadeValueUnit = 1;

    // It begins inside the back wall, so that the roof stays faded for a hero who leaves by that door.
    const Footprint behind{{0, house.size.y / 2 + blindDepth / 2 - 0.2f}, {house.size.x, blindDepth}};
    // The spot is a child, so its place is given in the house's own space. For a house 6 deep it
    // runs from 2.8 to 6.8, and its trigger from 3.3. A unit of radius 0.5 touches that from 2.8
    // on and leaves the roof's trigger at 3, so the two overlap by 0.2.
    Object& blindSpot = AddOn(object, "Blind spot", behind);
    AddTrigger(blindSpot, behind, unitRadius);
    blindSpot.Add<BlindSpot>().roof = fade;
}

void AddWater(Object& root, const MapLayout& layout, const Footprint& shape) {
    // Water whose middle lies outside the arena gets no trigger and no splash.
    if (layout.outline.Distance(shape.at) > 0) return;
    Object& water = AddOn(root, "Water", shape);
    AddTrigger(water, shape, unitRadius);
    water.Add<WaterController>().enterSound = engine::AudioClip::Load("AudioClips/splash");
}

// The points become children of one container, whose transform the controller keeps. An empty list
// still makes the container.
engine::Transform& AddPoints(Object& root, std::string name, const std::vector<Vec2>& points) {
    Object& container = root.AddChild(std::move(name));
    for (const Vec2& point : points) container.AddChild("Point", OnGround(point));
    return container.transform;
}

// Used for the early picture and for the one taken on demand, so that both come out alike.
engine::SnapshotSetup PlanSetup() {
    return engine::SnapshotSetup::FromAbove({Vec2(-pictureReach), Vec2(pictureReach)}, picturePixels);
}

// The minimap's picture, as far as the App has got with it. It is painted once an App, when first shown.
struct Plan {
    std::function<engine::Texture()> developing;  // begun in advance, and not yet taken
    // Stays set for later matches on the same map, which share this Plan, so that they don't begin
    // a picture again.
    bool painted = false;
};

std::shared_ptr<Plan> PlanOf(const MapLayout& layout) {
    // The key holds the layout's name, so every arena built from one layout gets the same Plan.
    return engine::GetResources().Shared<Plan>(layout.name + "/Plan in advance",
                                               [] { return std::make_shared<Plan>(); });
}

void AddController(Object& root, const MapLayout& layout) {
    MapController& map = root.Add<MapController>();
    map.unitPosContainer = AddPoints(root, "UnitPos", layout.heroPoints);
    map.aiPosContainer = AddPoints(root, "AIPos", layout.botPoints);
    map.expPosContainer = AddPoints(root, "ExpPos", layout.orbPoints);
    map.shieldPosContainer = AddPoints(root, "ShieldPos", layout.shieldPoints);
    map.firstCircles = layout.firstCircles;
    map.lastCircles = layout.lastCircles;
    const std::shared_ptr<Plan> plan = PlanOf(layout);
    // Developed on a thread once the arena has first been drawn, a while before the HUD first shows it, instead of
    // holding up that frame. An App that never draws never begins it.
    root.Require<engine::StaticScenery>().onBaked = [plan](engine::StaticScenery& scenery) {
        if (!plan->painted && !plan->developing) plan->developing = SnapshotLater(scenery.object, PlanSetup());
    };
    map.picture = {layout.name + "/Plan", [arena = engine::Ref<Object>(root), plan] {
                       plan->painted = true;
                       // Empties `developing` before calling what it held, so the early picture is
                       // taken only once. If none was begun, the snapshot below is made on the
                       // spot.
                       if (plan->developing) return std::exchange(plan->developing, nullptr)();
                       return Snapshot(*arena, PlanSetup());
                   }};
}

void BuildMap(Object& root, const SharedLayout& layout) {
    const FadingMeshes fading = AddScenery(root, layout, layout->extent);
    // A map looks the same at each load, so the next match on it need not merge and bake it again.
    root.Require<engine::StaticScenery>().keptAs = layout->name;
    // The meshes and the layout's footprints are matched by index, so AddScenery has to return
    // them in the layout's order.
    for (std::size_t i = 0; i < fading.grass.size(); ++i) MakeGrass(*fading.grass[i], layout->grass[i]);
    for (std::size_t i = 0; i < fading.roofs.size(); ++i) MakeRoof(*fading.roofs[i], layout->houses[i]);
    for (const Footprint& pond : layout->ponds) AddWater(root, *layout, pond);
    for (const Footprint& pool : layout->pools) AddWater(root, *layout, pool);
    AddWalls(root, *layout);
    AddController(root, *layout);
}

engine::Texture PaintLandmark(const SharedLayout& layout) {
    const Vec2 middle = layout->landmark;
    // Only the 56 by 40 units round the landmark are built, cut to the map's extent. More of it
    // lies beyond the landmark than before it, because the camera looks from the -z side.
    const engine::Rect inView = layout->extent.Intersection({middle - Vec2(28, 14), middle + Vec2(28, 26)});
    Object& model = engine::BuildInactive([&](Object& root) { AddScenery(root, layout, inView); }, "Stage picture");
    engine::Texture picture = Snapshot(model, {.width = 640,
                                               .height = 360,
                                               .eye = OnGround(middle - Vec2(0, 19), 14),
                                               .target = OnGround(middle, 1),
                                               .lens = {.fieldOfView = 34},
                                               .background = layout->palette.turf,
                                               .supersampling = 2});
    // The model serves this one picture, so it must outlive the snapshot and no more.
    engine::Destroy(model);
    return picture;
}

}  // namespace

void RegisterMaps(engine::Resources& resources) {
    for (const Stage& stage : stages) {
        // The stage is captured by value because the function runs later, when the template is
        // built. The layout isn't loaded until then, unless LoadMapLayouts has done so.
        resources.AddTemplate(PathConstants::BattleRoyal(stage.id),
                              [stage](Object& root) { BuildMap(root, MapLayout::Load(stage.layout)); });
    }
}

void LoadMapLayouts() {
    // The results are dropped here, as the shared resources hold them for the builds to come. A
    // faulty map file shows up at this point and not at the start of a match.
    for (const Stage& stage : stages) MapLayout::Load(stage.layout);
}

engine::Sprite StagePicture(int stage) {
    const auto* found = std::ranges::find(stages, stage, &Stage::id);
    // An unknown stage gives an empty sprite.
    if (found == std::end(stages)) return {};
    const std::string name = found->layout;
    return engine::TextureSource{"Maps/" + name + "/Landmark", [name] { return PaintLandmark(MapLayout::Load(name)); }};
}

Object& AddMiniMap(Object& parent, const engine::RectLayout& place) {
    using engine::RoundedBox;
    constexpr float radius = 36;
    // Half the width of the map image: 62 * 5.6 = 347.2 canvas units.
    constexpr float reach = pictureReach * miniMapScale;
    const auto addImage = [](Object& to, std::string name, const kit::Place& at,
                             engine::Sprite sprite) -> engine::Image& {
        engine::Image& image = engine::AddImage(to, std::move(name), at, std::move(sprite));
        // Keeps the minimap's images from catching pointer input.
        image.raycastTarget = false;
        return image;
    };

    const RoundedBox back{.radius = radius, .fill = kit::color::ink, .shadowDrop = 6, .shadowBlur = 10};
    const RoundedBox rim{.radius = radius - 4, .fill = {1, 1, 1, 0}, .border = 6, .borderColor = paint::cream};
    const RoundedBox pin{.radius = RoundedBox::round,
                         .fill = kit::color::go,
                         .border = 4,
                         .borderColor = kit::color::white,
                         .shadowDrop = 2,
                         .shadowBlur = 6,
                         .shadowColor = {0, 0, 0, 0.6f}};
    Object& frame = addImage(parent, "MiniMap", place, back).object;
    Object& window = engine::AddElement(frame, "Window", kit::Fill(7));
    // The radius shrinks by as much as the window is inset, 36 - 7 = 29, so that its corners run
    // parallel to the frame's. The rim does the same with 4.
    window.Add<engine::Mask>().radius = radius - 7;

    MiniMap& miniMap = frame.Add<MiniMap>();
    miniMap.map = addImage(window, "Map", kit::Size(2 * reach), RoundedBox{.fill = kit::color::night});
    addImage(frame, "Rim", kit::Fill(4), rim);
    miniMap.iconPlayer =
        addImage(addImage(frame, "Pin", kit::Size(54), pin).object, "Hero", kit::Fill(5), kit::DiscShape());
    // The picture moves against the hero, who stays under the pin. At z = 62 it sits 347.2 lower,
    // which brings its top edge to the middle. These four places pair up with the four below, and
    // both sets rest on pictureReach, as does PlanSetup, so the pin matches the picture only while
    // they agree.
    miniMap.posUITop = {0, -reach};
    miniMap.posUIRight = {-reach, 0};
    miniMap.posUIBotton = {0, reach};
    miniMap.posUILeft = {reach, 0};
    miniMap.posLocalTop = {0, pictureReach};
    miniMap.posLocalRight = {pictureReach, 0};
    miniMap.posLocalBotton = {0, -pictureReach};
    miniMap.posLocalLeft = {-pictureReach, 0};
    return frame;
}

}  // namespace content
