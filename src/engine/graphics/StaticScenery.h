#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/runtime/Routine.h"

namespace engine {

struct ShadowMap;

// Put it on the root of a map or a backdrop, whose own height is taken for the ground's. When first drawn it merges
// the static meshes below it into a few pieces for each square of the ground, and bakes the shadows that they and all
// else in the scene then receive. It must not move afterwards.
class StaticScenery final : public Renderer {
public:
    // Called once, just before the merging: for placing what an App that never draws should not pay for.
    std::function<void(StaticScenery&)> furnish;
    // Called once, at the end of the frame that baked it.
    std::function<void(StaticScenery&)> onBaked;
    // When set, the App keeps what the merging and the baking made under this name, for the next scenery of that name:
    // one built from the same things in the same place, as each load of one map is. It then neither furnishes nor
    // bakes. The App keeps one at a time, and lets go of it before another is baked.
    std::string keptAs;

    // Scenery that needs no object of its own: pebbles, tufts, a forest beyond the edge. The pose is relative to this
    // object. It is merged, and casts a shadow, like a static MeshRenderer.
    void Place(MeshSource mesh, Vec3 position, Vec3 eulerAngles = {}, Vec3 scale = Vec3(1));
    // Once it has been drawn.
    bool IsBaked() const { return shadows != nullptr; }

private:
    struct Prop {
        MeshSource mesh;
        Mat4 pose;
    };
    struct Piece {
        Material material;
        std::shared_ptr<const Mesh> mesh;
    };
    struct Kept {
        std::string name;
        std::vector<Piece> pieces;
        std::shared_ptr<const ShadowMap> shadows;
    };

    void Prepare(DrawList& list) override;
    void Draw(DrawList& list) override;
    void Bake(Vec3 sunDirection);
    Routine IECallBaked();

    std::vector<Prop> props;
    std::vector<Piece> pieces;
    std::shared_ptr<const ShadowMap> shadows;
};

}  // namespace engine
