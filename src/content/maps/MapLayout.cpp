/*
 * Turns a map's JSON file into a MapLayout and works out which parts of a placed prop are solid.
 * Load asks the shared resources for the layout and reads the file only when they call its
 * function. ReadLayout then hands each section to a reader of its own, and these call Fail on the
 * value at fault, so that bad numbers are caught here and not while the map is built.
 */
#include "content/maps/MapLayout.h"

#include "content/maps/props/Props.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Resources.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Json;
using engine::Vec2;

// A list that is left out is empty.
template <class Read>
auto ReadList(const Json& map, std::string_view key, Read read) {
    // The call inside decltype only gives the type of the elements; it is never run on the whole
    // map.
    std::vector<decltype(read(map))> values;
    if (!map.Has(key)) return values;
    for (const Json& item : map[key].Items()) values.push_back(read(item));
    return values;
}

float ReadPositive(const Json& number) {
    const auto value = number.As<float>();
    if (value <= 0) number.Fail("must be above 0");
    return value;
}

Vec2 ReadPoint(const Json& point) { return point.As<Vec2>(); }

Footprint ReadFootprint(const Json& shape) {
    Footprint footprint{.at = shape.Get("at", Vec2(0)), .yaw = shape.Get("yaw", 0.0f)};
    // A radius wins over any size or corner given beside it. Radius 3 becomes size 6 by 6 with
    // corner 3, which IsCircle recognises.
    if (shape.Has("radius")) {
        footprint.corner = ReadPositive(shape["radius"]);
        footprint.size = Vec2(2 * footprint.corner);
        return footprint;
    }
    footprint.size = shape.Get<Vec2>("size");
    const float shorterSide = std::min(footprint.size.x, footprint.size.y);
    // Has to come before the clamp, whose upper limit must not fall below its lower one.
    if (shorterSide <= 0) shape["size"].Fail("must be above 0");
    // A corner can't exceed half the shorter side: 5 on a shape of 6 by 4 becomes 2, which makes
    // the shape round.
    footprint.corner = std::clamp(shape.Get("corner", 0.0f), 0.0f, shorterSide / 2);
    return footprint;
}

ZoneCircleBase ReadCircle(const Json& circle) {
    return {OnGround(circle.Get<Vec2>("at")), ReadPositive(circle["radius"])};
}

Path ReadPath(const Json& path) {
    if (path["points"].Items().size() < 2) path["points"].Fail("needs two points");
    return {ReadPositive(path["width"]), path["points"].AsList<Vec2>()};
}

// `where` serves only to place the failure in the file.
const PropKind* KindNamed(const std::string& name, const Json& where) {
    const PropKind* kind = FindProp(name);
    if (!kind) where.Fail("unknown prop \"" + name + "\"");
    return kind;
}

Scatter ReadScatter(const Json& scatter) {
    return {KindNamed(scatter.Get<std::string>("kind"), scatter), scatter.Get<Surface>("on"),
            ReadPositive(scatter["spacing"]), scatter.Get("chance", 1.0f), scatter.Get("scale", 1.0f)};
}

std::vector<Placement> ReadProps(const Json& byKind) {
    std::vector<Placement> props;
    // Props are grouped by the name of their kind, so each name is looked up once for all its
    // rows. The row [4, -2, 90] stands at x 4 and z -2 with yaw 90 and scale 1.
    for (const auto& [name, rows] : byKind.Members()) {
        const PropKind* kind = KindNamed(name, rows);
        for (const Json& row : rows.Items()) {
            const std::vector<float> numbers = row.AsList<float>();
            if (numbers.size() != 3 && numbers.size() != 4) row.Fail("expected [x, z, yaw] or [x, z, yaw, scale]");
            props.push_back({kind, {numbers[0], numbers[1]}, numbers[2], numbers.size() == 4 ? numbers[3] : 1});
        }
    }
    return props;
}

// The colours are read without a fallback, so a new one here has to be added to the map files too.
Palette ReadPalette(const Json& colors) {
    const auto color = [&](std::string_view key) { return colors.Get<Color>(key); };
    return {.ground = color("ground"),
            .patch = color("patch"),
            .turf = color("turf"),
            .path = color("path"),
            .paving = color("paving"),
            .mosaic = color("mosaic"),
            .water = color("water"),
            .tallGrass = color("tallGrass"),
            .stone = color("stone"),
            .rock = color("rock"),
            .wood = color("wood"),
            .plaster = color("plaster"),
            .roof = color("roof"),
            .cloth = color("cloth"),
            .leaf = color("leaf"),
            .blossom = color("blossom"),
            .flame = color("flame")};
}

engine::Light ReadLight(const Json& changes) {
    // Starts from the engine's own light and passes its values as fallbacks, so a map lists only
    // what it changes.
    engine::Light light;
    light.sunDirection = engine::Normalized(changes.Get("sunDirection", light.sunDirection));
    light.sun = changes.Get("sun", light.sun);
    light.sky = changes.Get("sky", light.sky);
    light.bounce = changes.Get("bounce", light.bounce);
    light.fog = changes.Get("fog", light.fog);
    light.fogStart = changes.Get("fogStart", light.fogStart);
    light.fogEnd = changes.Get("fogEnd", light.fogEnd);
    return light;
}

MapLayout ReadLayout(const std::string& name, const Json& map) {
    // The name is the whole resource path, such as "Maps/OliveGrove", and the minimap's picture is
    // stored under it.
    return {.name = name,
            .palette = ReadPalette(map["palette"]),
            .light = ReadLight(map["light"]),
            .extent = {map["extent"].Get<Vec2>("min"), map["extent"].Get<Vec2>("max")},
            .outline = ReadFootprint(map["outline"]),
            .turfShare = map.Get<float>("turfShare"),
            .paths = ReadList(map, "paths", ReadPath),
            .pavings = ReadList(map, "pavings", ReadFootprint),
            .ponds = ReadList(map, "ponds", ReadFootprint),
            .pools = ReadList(map, "pools", ReadFootprint),
            .grass = ReadList(map, "grass", ReadFootprint),
            .houses = ReadList(map, "houses", ReadFootprint),
            .props = ReadProps(map["props"]),
            .scatter = ReadList(map, "scatter", ReadScatter),
            .heroPoints = ReadList(map, "heroPoints", ReadPoint),
            .botPoints = ReadList(map, "botPoints", ReadPoint),
            .orbPoints = ReadList(map, "orbPoints", ReadPoint),
            .shieldPoints = ReadList(map, "shieldPoints", ReadPoint),
            .firstCircles = ReadList(map, "firstCircles", ReadCircle),
            .lastCircles = ReadList(map, "lastCircles", ReadCircle),
            .landmark = map.Get("landmark", Vec2(0))};
}

}  // namespace

std::vector<Footprint> Placement::Solids() const {
    const Vec2 size = kind->base.size * scale;
    // A base of no width means that the prop blocks nothing.
    if (size.x == 0) return {};
    const float corner = kind->base.isRound ? size.x / 2 : 0;
    if (kind->base.span == 0) return {{at, size, yaw, corner}};
    // A base with a span stands on two feet, half the span to each side along the prop's turned x
    // axis. A span of 4 at scale 1.5 puts them 3 from the middle, 6 apart.
    const Vec2 side = Turned({kind->base.span * scale / 2, 0}, yaw);
    return {{at - side, size, yaw, corner}, {at + side, size, yaw, corner}};
}

SharedLayout MapLayout::Load(const std::string& name) {
    const std::string path = "Maps/" + name;
    return engine::GetResources().Shared<MapLayout>(
        path, [&] { return std::make_shared<MapLayout>(ReadLayout(path, Json::Load(path + ".json"))); });
}

}  // namespace content::maps
