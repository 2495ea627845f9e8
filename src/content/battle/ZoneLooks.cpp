/*
 * Builds the shrinking zone of a battle and what shows it: a storm wall round the current circle
 * and a ring on the ground for the next one. AddZone creates the Zone, gives both circles a radius
 * that takes in everything, reads the settings and then hangs the two views on the zone's events.
 * Both views stay hidden until the first wait for shrinking begins. From then on the wall is also
 * updated while the area shrinks, whereas the ring moves only when a new wait starts and goes away
 * after the last step.
 */
#include "battle/zone/Zone.h"
#include "battle/zone/ZoneViews.h"
#include "content/battle/Battle.h"
#include "content/kit/Theme.h"
#include "engine/graphics/GroundIndicator.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/runtime/Json.h"
#include "services/SoundManager.h"

namespace content {
namespace {

using engine::Color;
using engine::Object;

using kit::color::storm;  // the same purple as the interface's
constexpr Color stormGlow = Color::Hex(0xE2B8FF);
// Until the zone starts, nowhere is outside it.
constexpr float everywhere = 1000;

// One unit across: a bright foot, and a veil that thins out upward so that it never hides a fight.
void StormWall(engine::MeshBuilder& mesh) {
    // Half a unit, so that a horizontal scale of n makes the wall n units across.
    constexpr float radius = 0.5f;
    constexpr float footHeight = 0.45f;
    constexpr float height = 6;
    constexpr int sides = 96;
    // The foot ends in the colour and alpha with which the veil begins, storm at 0.62, so no seam
    // shows where they meet at footHeight.
    mesh.Paint(stormGlow.WithAlpha(0.95f), storm.WithAlpha(0.62f)).Lathe({{{radius, 0}, {radius, footHeight}}, sides});
    mesh.Paint(storm.WithAlpha(0.62f), storm.WithAlpha(0)).Lathe({{{radius, footHeight}, {radius, height}}, sides});
}

void ReadSettings(Zone& zone) {
    const engine::Json settings = engine::Json::Load("BattleData/Zone.json");
    zone.startDelay = settings.Get<int>("waitSeconds");
    zone.shrinkTime = settings.Get<int>("shrinkSeconds");
    zone.burnPercent = settings.Get<float>("burnPercent");
    zone.lastRadius = settings.Get<float>("lastRadius");
    // The curve's ends are fixed at (0, 0) and (1, 1); the file chooses only the easing between
    // them.
    zone.zoneCirclesSizeCurve = {{0, 0}, {1, 1, settings.Get<engine::Ease>("sizeCurve")}};
}

void AddWall(Zone& zone) {
    Object& wall = zone.object.AddChild("StormWall");
    wall.Add<engine::AreaTint>();
    wall.Add<engine::MeshRenderer>(engine::MeshSource{"Zone/StormWall", StormWall},
                                   engine::Material{engine::Shader::Storm})
        .bakesShadow = false;
    wall.Add<engine::GroundRing>().color = stormGlow;
    auto& view = wall.Add<CurrentSafeZoneVisualizer>();
    wall.SetActive(false);

    zone.events.StartWaitingForShrinking.Add(&view, [&view] {
        // Updated before it is shown, so that the wall never appears with the size it was built
        // with.
        view.UpdateZone();
        view.object.SetActive(true);
    });
    zone.events.AreaIsShrinking.Add(&view, &CurrentSafeZoneVisualizer::UpdateZone);
}

void AddNextCircle(Zone& zone) {
    Object& ring = zone.object.AddChild("NextCircle");
    ring.Add<engine::GroundRing>().thickness = 0.22f;
    auto& view = ring.Add<NextSafeZoneVisualizer>();
    ring.SetActive(false);

    zone.events.StartWaitingForShrinking.Add(&view, [&view] {
        view.UpdateZone();
        view.object.SetActive(true);
    });
    zone.events.EndOfLastStep.Add(&ring, [&ring] { ring.SetActive(false); });
}

}  // namespace

Zone& AddZone(Object& parent) {
    auto& zone = parent.AddChild("Zone").Add<Zone>();
    zone.currentSafeZone.radius = everywhere;
    zone.nextSafeZone.radius = everywhere;
    ReadSettings(zone);
    AddWall(zone);
    AddNextCircle(zone);
    zone.events.AreaStartShrinking.Add(&zone, [] { PlayInterfaceSound("zone_warning"); });
    return zone;
}

}  // namespace content
