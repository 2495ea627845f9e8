/*
 * Merges the static meshes and placed props below one object into pieces, one for each look and
 * ground square, and bakes one shadow map for them. Prepare bakes while there is no shadow map
 * yet, and afterwards only hands the map to the draw list. Bake either takes over what an earlier
 * scenery kept under the same name, or feeds Merger and Casters and keeps the outcome. Draw then
 * culls the finished pieces by their extents, which are already in world space.
 */
#include "engine/graphics/StaticScenery.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ShadowMap.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// Smaller squares are culled more tightly, and take more draw calls.
constexpr float squareSize = 9;

// Sorts triangles into one mesh for each look and each square of the ground.
class Merger {
public:
    struct Batch {
        Material material;
        Mesh mesh;
    };

    void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) {
        const std::vector<Vertex> vertices = Placed(mesh, toWorld, material.color);
        const bool mirrored = Mirrors(toWorld);
        // Only a mesh larger than a square is cut up; a prop goes whole to the square of its middle.
        const Extent extent = mesh.extent.Transformed(toWorld);
        // Height is left out. With squares of 9, a mesh 20 long is split triangle by triangle,
        // while one 8 wide stays whole even if it straddles two squares.
        const bool large = std::max(extent.Size().x, extent.Size().z) > squareSize;
        Mesh* const home = large ? nullptr : &MeshAt(extent.Center(), material);

        // For each source vertex, the mesh it was last copied to and its index there. Triangles
        // that share a corner within one mesh then share its copy, while a corner on the border of
        // two squares is copied into both.
        std::vector<std::pair<const Mesh*, std::uint32_t>> copies(vertices.size());
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
            // A mirroring matrix turns the winding round; swapping two corners turns it back, so
            // the faces keep their front.
            if (mirrored) std::swap(corners[1], corners[2]);
            Vec3 middle(0);
            for (const std::uint32_t corner : corners) middle += vertices[corner].position / 3.0f;
            Mesh& target = home ? *home : MeshAt(middle, material);
            for (const std::uint32_t corner : corners) {
                if (copies[corner].first != &target) {
                    copies[corner] = {&target, target.vertices.size()};
                    target.vertices.push_back(vertices[corner]);
                    target.extent.Include(vertices[corner].position);
                }
                target.indices.push_back(copies[corner].second);
            }
        }
    }

    // The colour is not in the key, since Placed puts it into the vertices, so differently tinted
    // meshes can share a batch. A std::map never moves its entries, so the Mesh references that
    // MeshAt gives out survive later insertions.
    std::map<std::tuple<int, int, Shader, int, float, float, std::string>, Batch> batches;

private:
    static std::vector<Vertex> Placed(const Mesh& mesh, const Mat4& toWorld, Color tint) {
        const glm::mat3 normalMatrix = NormalMatrix(toWorld);
        std::vector<Vertex> vertices = mesh.vertices;
        for (Vertex& vertex : vertices) {
            vertex.position = toWorld * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalMatrix * vertex.normal);
            if (tint != Color{}) vertex.color = Pack(Unpack(vertex.color) * Rgba(tint));
        }
        return vertices;
    }

    Mesh& MeshAt(Vec3 point, const Material& material) {
        // Floor, not truncation: x = -1 gives square -1 and x = 1 gives square 0, where truncating
        // would join both into one square twice as wide.
        const glm::ivec3 square(glm::floor(point / squareSize));
        const auto [entry, isNew] = batches.try_emplace({square.x, square.z, material.shader, material.renderQueue,
                                                         material.rim, material.grain, material.texture.name});
        if (isNew) {
            entry->second.material = material;
            // The vertices carry the tint already; left in the material, it would count twice.
            entry->second.material.color = {};
        }
        return entry->second.mesh;
    }
};

// The triangles that cast shadows, and the area of all that receives them.
struct Casters {
    void Add(const Mesh& mesh, const Mat4& toWorld, bool casts) {
        area.Include(mesh.extent.Transformed(toWorld));
        if (!casts) return;
        for (const std::uint32_t index : mesh.indices) {
            corners.emplace_back(toWorld * Vec4(mesh.vertices[index].position, 1));
        }
    }

    std::vector<Vec3> corners;
    Extent area;
};

}  // namespace

void StaticScenery::Place(MeshSource mesh, Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    props.push_back({std::move(mesh), Compose(position, Euler(eulerAngles), scale)});
}

void StaticScenery::Prepare(DrawList& list) {
    if (!shadows) {
        // The Lighting may come later in the scene, and so not have been prepared yet.
        const Lighting* lighting = object.Root().GetInChildren<Lighting>();
        if (!lighting) lighting = object.scene.FindComponent<Lighting>();
        Bake((lighting ? lighting->light : list.light).sunDirection);
        if (onBaked) StartRoutine(IECallBaked());
    }
    list.shadows = shadows;
}

Routine StaticScenery::IECallBaked() {
    co_await EndOfFrame();
    // Emptied before the call, so the callback may set onBaked anew without destroying itself as
    // it runs.
    if (onBaked) std::exchange(onBaked, nullptr)(*this);
}

void StaticScenery::Draw(DrawList& list) {
    for (const Piece& piece : pieces) {
        if (!list.view.Sees(piece.mesh->extent)) continue;
        MeshDraw& draw = list.meshes.emplace_back(MeshDraw{piece.mesh, SharedTexture(piece.material.texture)});
        draw.Apply(piece.material);
        // By its top, so that what stands on the ground is drawn before the ground that it hides.
        const Extent& extent = piece.mesh->extent;
        draw.depth = list.view.Depth({extent.Center().x, extent.max.y, extent.Center().z});
    }
}

void StaticScenery::Bake(Vec3 sunDirection) {
    Kept* const kept = keptAs.empty() ? nullptr : &Slot<Kept>();
    if (kept && kept->name == keptAs) {
        // The renderers of this scene must be marked as merged here too, so the test has to match
        // the one that chooses what to merge below.
        for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled() && renderer->joints.empty() && renderer->isStatic) renderer->mergedInto = this;
        }
        furnish = nullptr;
        props = {};
        pieces = kept->pieces;
        shadows = kept->shadows;
        return;
    }
    if (kept) *kept = {};
    // Comes before anything is collected, since it may still call Place or add renderers.
    if (furnish) std::exchange(furnish, nullptr)(*this);

    // Not shared through the App: once merged, these meshes are not needed again.
    std::map<std::string, Mesh> built;
    const auto meshOf = [&](const MeshSource& source) -> const Mesh& {
        const auto [entry, isNew] = built.try_emplace(source.name);
        if (isNew) entry->second = source.Build();
        return entry->second;
    };

    Merger merger;
    Casters casters;
    for (const Prop& prop : props) {
        merger.Add(meshOf(prop.mesh), transform.Matrix() * prop.pose, {});
        casters.Add(meshOf(prop.mesh), transform.Matrix() * prop.pose, true);
    }
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->joints.empty()) continue;
        const Mesh& mesh = renderer->isStatic ? meshOf(renderer->Source()) : *renderer->GetMesh();
        const Shader shader = renderer->material.shader;
        if (shader == Shader::Diffuse || shader == Shader::Transparent) {
            casters.Add(mesh, renderer->transform.Matrix(), renderer->bakesShadow);
        }
        if (!renderer->isStatic) continue;
        merger.Add(mesh, renderer->transform.Matrix(), renderer->material);
        renderer->mergedInto = this;
    }

    for (auto& [key, batch] : merger.batches) {
        pieces.push_back({std::move(batch.material), std::make_shared<Mesh>(std::move(batch.mesh))});
    }
    props = {};
    // Keeps the area from being empty when there is nothing to merge.
    casters.area.Include(transform.Position());
    shadows =
        std::make_shared<ShadowMap>(BakeShadows(casters.corners, casters.area, transform.Position().y, sunDirection));
    // Only the pointers to the meshes are copied, so the kept pieces and these share their
    // vertices.
    if (kept) *kept = {keptAs, pieces, shadows};
}

}  // namespace engine
