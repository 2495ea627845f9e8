/*
 * Turns a draw list into a picture in three stages. Place moves a mesh's vertices to clip space
 * and works out their lighting inputs, Draw fills the triangles into the colour and depth buffers,
 * and Finish converts the premultiplied colours to texture pixels. Placing does not depend on
 * rows, so its results are shared by all the bands, while each Draw call writes only the rows it
 * is given. Meshes must be drawn in list order, because blending and equal depths depend on what
 * is already in the buffers.
 */
#include "engine/graphics/Rasterizer.h"

#include "engine/graphics/Bands.h"
#include "engine/graphics/Raster.h"
#include "engine/graphics/ShadowMap.h"

namespace engine {
namespace {

// Moves the outline hull this far from the eye in world units, so that it loses the depth test to
// the mesh surface it surrounds.
constexpr float outlineSetBack = 0.05f;

// A vertex as assets/shaders/mesh.vert hands it on.
struct Varyings {
    Vec4 paint;
    Vec4 lighting;  // facing the sun, facing the sky, rim, highlight
    Vec4 surface;   // glow, gloss, u, v
    Vec3 shadowPoint;
};

// The clip position stays undivided, as Fill needs its w for the near-plane test and for
// perspective correction.
struct PlacedVertex {
    Vec4 clip;
    Varyings varyings;
};

// The faces Fill keeps; a front face has its corners clockwise in the picture.
enum class Faces { Front, Back, Both };

// Rises linearly from 0 at `start` to 1 at `start + width`: Ramp(0.5, 0.06, 0.53) is 0.5.
float Ramp(float start, float width, float x) { return std::clamp((x - start) / width, 0.0f, 1.0f); }

Varyings Blend(const Varyings& a, const Varyings& b, const Varyings& c, Vec3 weights) {
    const auto blend = [&](auto field) { return a.*field * weights.x + b.*field * weights.y + c.*field * weights.z; };
    return {blend(&Varyings::paint), blend(&Varyings::lighting), blend(&Varyings::surface),
            blend(&Varyings::shadowPoint)};
}

// The twin of assets/shaders/lit.frag.
Vec3 Shade(const DrawList& list, const MeshDraw& draw, const Varyings& in) {
    const Light& lights = list.light;
    const Vec4 baked = list.shadows ? list.shadows->texture.Sample(in.shadowPoint) : Vec4(0, 0, 0, 0.5f);
    const float height = std::max(in.shadowPoint.z, 0.0f);
    // A point at height 1 starts to be hidden when the baked height passes 1.4, and is no longer
    // held back by this term from 1.46. At height 0 the margin vanishes.
    const float clearance = baked.g * ShadowMap::tallest - height - std::min(height, 0.4f);
    const float hidden = Ramp(0.34f, 0.26f, baked.r) * Ramp(0, 0.06f, clearance);
    const float gloom = baked.b * baked.b * (1 - Ramp(0, 0.7f, height));

    const float toSun = in.lighting.x;
    // Two soft steps over a gentle slope: facing the sun by 0.3 gives 0.45 + 0.102 = 0.552, and
    // facing it fully gives 1.09.
    const float bands = 0.45f * Ramp(0.02f, 0.06f, toSun) + 0.3f * Ramp(0.5f, 0.06f, toSun) + 0.34f * Clamp01(toSun);
    const float sunlit = bands * (1 - hidden);
    // Shade deepens the paint's own colour: a channel of 0.4 without sun is scaled by 0.85, while
    // a channel of 1 is left alone.
    const Vec3 deepening = 1.0f - (1.0f - Vec3(in.paint)) * 0.25f * (1 - sunlit);
    const Vec3 ambient = Mix(Rgb(lights.bounce), Rgb(lights.sky), in.lighting.y) * deepening;
    const Vec3 light = (ambient + Rgb(lights.sun) * sunlit) * (1 - 0.22f * gloom);

    const float patches = Ramp(0.34f, 0.02f, baked.a) + Ramp(0.62f, 0.02f, baked.a) + baked.a - 1.5f;
    Vec3 albedo = Vec3(in.paint) * (1 + draw.grain * 0.035f * patches);
    if (draw.texture) albedo *= Vec3(draw.texture->Sample({in.surface.z, in.surface.w}));
    const float mirrored = in.lighting.w;
    const float highlight =
        (0.25f * Ramp(0.8f, 0.04f, mirrored) + 0.55f * Ramp(0.955f, 0.015f, mirrored)) * in.surface.y;
    const float rim = 0.42f * Ramp(0.44f, 0.1f, in.lighting.z);
    // Full glow replaces the light altogether, so shadows do not dim it. Shadow takes away the
    // highlight but not the rim.
    return albedo * glm::mix(light, Vec3(1.05f), in.surface.x) +
           Rgb(lights.rim) * (albedo * 0.6f + 0.4f) * (highlight * (1 - hidden) + rim);
}

class Frame {
public:
    // Depth starts at 1, the far plane, and a pixel must be nearer than that to be drawn.
    Frame(const DrawList& list, glm::ivec2 size)
        : list(list),
          size(size),
          colors(static_cast<std::size_t>(size.x) * size.y, Vec4(Rgb(list.background), 1) * list.background.a),
          depths(colors.size(), 1) {}

    // What a draw needs that does not depend on the rows: its corners on the picture, and its outline's.
    struct Placed {
        std::vector<PlacedVertex> vertices;
        Mesh hull;
        std::vector<PlacedVertex> hullVertices;
    };

    // The hull is kept beside its vertices because Fill reads its indices later.
    Placed Place(const MeshDraw& draw) const {
        Placed placed{Place(draw, *draw.mesh, 0)};
        if (draw.outlineWidth <= 0) return placed;
        placed.hull = OutlineHull(*draw.mesh);
        placed.hullVertices = Place(draw, placed.hull, draw.outlineWidth);
        return placed;
    }

    // Only the rows from `top` to before `bottom`.
    void Draw(const MeshDraw& draw, const Placed& placed, int top, int bottom) {
        const bool lit = draw.shader == Shader::Diffuse || draw.shader == Shader::Transparent;
        // A mirroring matrix reverses the winding, so front and back trade places. The first joint
        // decides for the whole mesh.
        const auto [outside, inside] =
            Mirrors(draw.joints.front()) ? std::pair(Faces::Back, Faces::Front) : std::pair(Faces::Front, Faces::Back);
        const Faces faces = draw.GetPass() == Pass::Blended ? Faces::Both : outside;
        const Rows rows{top, bottom};
        Fill(*draw.mesh, placed.vertices, faces, lit, rows, [&](const Varyings& in) {
            if (lit) return Vec4(glm::min(Shade(list, draw, in), 1.0f), 1) * draw.color.a;
            // Zero alpha in a premultiplied colour adds light without covering what lies behind.
            return Vec4(Vec3(in.paint), draw.shader == Shader::Additive ? 0 : 1) * in.paint.a;
        });
        if (draw.outlineWidth <= 0) return;
        const Vec4 ink = Vec4(Vec3(draw.outlineColor), 1) * draw.outlineColor.a;
        // Only the hull's far side is drawn, so the ink shows where it sticks out round the mesh
        // instead of covering it.
        Fill(placed.hull, placed.hullVertices, inside, true, rows, [&](const Varyings&) { return ink; });
    }

    Texture Finish() const {
        Texture texture(size.x, size.y);
        std::transform(colors.begin(), colors.end(), texture.Pixels().begin(), [](const Vec4& color) {
            // Undoes the premultiplication; zero alpha is singled out to avoid dividing by it.
            return color.a > 0 ? Pack(Vec4(Vec3(color) / color.a, color.a)) : Color32{};
        });
        return texture;
    }

private:
    std::vector<PlacedVertex> Place(const MeshDraw& draw, const Mesh& mesh, float outlineWidth) const {
        const View& view = list.view;
        const Vec3 toSun = -Normalized(list.light.sunDirection);
        const Mat4 worldToShadow = list.shadows ? list.shadows->worldToMap : Mat4(1);
        std::vector<PlacedVertex> placed;
        placed.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) {
            const Mat4& toWorld = draw.JointOf(vertex);
            const Vec3 world = toWorld * Vec4(vertex.position, 1);
            const Vec3 facing = Normalized(NormalMatrix(toWorld) * vertex.normal);
            const Vec3 toEye = Normalized(view.eye - world);
            const Vec3 outward = Normalized(Vec3(glm::dot(facing, view.right), glm::dot(facing, view.up), 0));
            Vec4 clip = view.worldToClip * Vec4(outlineWidth > 0 ? world - toEye * outlineSetBack : world, 1);
            // Multiplying by w cancels the later division, so the width is a fraction of the
            // picture's height at any distance: 0.01 makes 5 pixels in a picture 500 high.
            clip += Vec4(outward.x / view.aspect, outward.y, 0, 0) * (2 * outlineWidth * clip.w);
            const float rim = (1 - glm::dot(facing, toEye)) * (0.75f + 0.25f * facing.y) * draw.rim;
            // The shadow point is shifted 0.2 sideways along the normal, so a wall samples the map
            // in front of itself rather than within its own footprint.
            placed.push_back(
                {clip,
                 {Unpack(vertex.color) * draw.color,
                  {glm::dot(facing, toSun), facing.y * 0.5f + 0.5f, rim, glm::dot(facing, Normalized(toEye + toSun))},
                  {vertex.glow / 255.0f, vertex.gloss / 255.0f, vertex.uv},
                  worldToShadow * Vec4(world + Vec3(facing.x, 0, facing.z) * 0.2f, 1)}});
        }
        return placed;
    }

    struct Rows {
        int top;
        int bottom;
    };

    template <class ShadePixel>
    void Fill(const Mesh& mesh, const std::vector<PlacedVertex>& placed, Faces faces, bool hides, Rows rows,
              ShadePixel shade) {
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            const PlacedVertex& a = placed[mesh.indices[first]];
            const PlacedVertex& b = placed[mesh.indices[first + 1]];
            const PlacedVertex& c = placed[mesh.indices[first + 2]];
            // Nothing is clipped: one corner behind the near plane drops the whole triangle.
            if (a.clip.z < -a.clip.w || b.clip.z < -b.clip.w || c.clip.z < -c.clip.w) continue;
            const std::array corners{ToPixels(a.clip), ToPixels(b.clip), ToPixels(c.clip)};
            const bool front = DoubleArea(corners[0], corners[1], corners[2]) > 0;
            if (faces == (front ? Faces::Back : Faces::Front)) continue;

            const Vec3 nearness = 1.0f / Vec3(a.clip.w, b.clip.w, c.clip.w);
            const Vec3 cornerDepths = Vec3(a.clip.z, b.clip.z, c.clip.z) * nearness;
            const float lowest = std::min({corners[0].y, corners[1].y, corners[2].y});
            const float highest = std::max({corners[0].y, corners[1].y, corners[2].y});
            // Saves setup for triangles well outside the band; the row limits passed below do the
            // exact cut.
            if (highest < static_cast<float>(rows.top) - 1 || lowest > static_cast<float>(rows.bottom) + 1) continue;
            ForEachCoveredPixel(
                corners, size,
                [&](int x, int y, Vec3 weights) {
                    const std::size_t pixel = static_cast<std::size_t>(y) * size.x + x;
                    const float depth = glm::dot(weights, cornerDepths);
                    if (depth >= depths[pixel]) return;
                    if (hides) depths[pixel] = depth;
                    // Depth after the division is linear across the picture, but the varyings are
                    // not. Halfway between corners with w of 1 and 3, the weights become 0.75 and
                    // 0.25.
                    const Vec3 corrected = weights * nearness / glm::dot(weights, nearness);
                    const Vec4 color = shade(Blend(a.varyings, b.varyings, c.varyings, corrected));
                    colors[pixel] = color + colors[pixel] * (1 - color.a);
                },
                rows.top, rows.bottom);
        }
    }

    // Flips y, since rows count downward while clip space points up.
    Vec2 ToPixels(const Vec4& clip) const { return (Vec2(clip.x, -clip.y) / clip.w * 0.5f + 0.5f) * Vec2(size); }

    const DrawList& list;
    glm::ivec2 size;
    std::vector<Vec4> colors;  // premultiplied
    std::vector<float> depths;
};

}  // namespace

Texture Rasterize(const DrawList& list, int width, int height) {
    Frame frame(list, {width, height});
    // The meshes are placed a batch at a time, which the bands of rows then draw in order, so that each pixel sees
    // them in the same order as on one thread. A batch is bounded, as the corners of every mesh at once would be large.
    constexpr std::size_t cornersAtOnce = 1 << 16;
    std::vector<std::pair<const MeshDraw*, Frame::Placed>> batch;
    std::size_t corners = 0;
    const auto drawBatch = [&] {
        ForEachBand(height, [&](int top, int bottom) {
            for (const auto& [draw, placed] : batch) frame.Draw(*draw, placed, top, bottom);
        });
        batch.clear();
        corners = 0;
    };
    for (const MeshDraw& draw : list.meshes) {
        batch.emplace_back(&draw, frame.Place(draw));
        corners += batch.back().second.vertices.size() + batch.back().second.hullVertices.size();
        // Checked after adding, so a batch can exceed the bound by part of its last mesh.
        if (corners >= cornersAtOnce) drawBatch();
    }
    if (!batch.empty()) drawBatch();
    return frame.Finish();
}

}  // namespace engine
