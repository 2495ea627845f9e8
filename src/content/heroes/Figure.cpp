/*
 * Turns a unit type into a figure in the scene and into baked animation clips. One table row per
 * type holds its physique, its mesh function and its repertoire function, and the rest starts from
 * that row. The rest pose and the clips come from the same repertoire and physique, so a clip fits
 * the joints that BuildFigure lays out. Joints stay in the order of joint::Index throughout,
 * because they are looked up by number.
 */
#include "content/heroes/Figure.h"

#include "content/heroes/models/Models.h"
#include "content/heroes/motion/Repertoires.h"
#include "engine/animation/AnimationClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Resources.h"

namespace content {
namespace {

struct Design {
    Physique physique;
    void (*model)(engine::MeshBuilder&, const Physique&);
    Repertoire (*repertoire)();
};

// In the order of UnitType.
constexpr std::array designs{
    Design{{1.05f}, SamniteModel, SamniteRepertoire},     Design{{0.95f}, SagittariusModel, SagittariusRepertoire},
    Design{{1.34f}, ClavamusModel, ClavamusRepertoire},   Design{{0.94f}, ChaserModel, ChaserRepertoire},
    Design{{1.18f}, BloodaxeModel, BloodaxeRepertoire},   Design{{1.0f}, HoplomachusModel, HoplomachusRepertoire},
    Design{{1.0f}, BaseballBotModel, BatterRepertoire},   Design{{1.0f}, BasketballBotModel, ThrowerRepertoire},
    Design{{1.0f}, SkateboardBotModel, BatterRepertoire},
};

// Throws std::out_of_range for a type beyond the nine rows, so a new UnitType needs a row before
// it can have a figure.
const Design& DesignOf(UnitType type) { return designs.at(static_cast<std::size_t>(type)); }

std::string PathOf(UnitType type) { return "Figures/" + engine::EnumName(type); }

const Repertoire& RepertoireOf(UnitType type) {
    return *engine::GetResources().Shared<Repertoire>(
        PathOf(type), [&] { return std::make_shared<Repertoire>(DesignOf(type).repertoire()); });
}

std::vector<engine::Ref<engine::Transform>> AddJoints(engine::Object& model, const SkeletonPose& rest) {
    std::vector<engine::Ref<engine::Transform>> joints;
    for (int index = 0; index < joint::count; ++index) {
        // Parents come before children, so the parent is already in the vector. The root's parent
        // is -1 and must be caught first.
        engine::Object& parent = index == joint::root ? model : joints[joint::Parent(index)]->object;
        engine::Transform& transform = parent.AddChild(joint::Name(index), rest[index].position).transform;
        transform.SetLocalRotation(rest[index].rotation);
        transform.SetLocalScale(rest[index].scale);
        joints.emplace_back(transform);
    }
    return joints;
}

}  // namespace

Figure BuildFigure(engine::Object& parent, UnitType type) {
    constexpr float shadowRadius = 0.62f;
    const Design& design = DesignOf(type);
    // The lambda may outlive this call, as design refers to a row of the static table and not to a
    // local.
    const engine::MeshSource mesh{PathOf(type),
                                  [&design](engine::MeshBuilder& builder) { design.model(builder, design.physique); }};

    engine::Object& model = parent.AddChild("Model");
    auto& renderer = model.Add<engine::MeshRenderer>(mesh, engine::Material{.rim = 1});
    // A bulk of 1.34 gives a radius of 0.62 * 1.34 = 0.83.
    renderer.blobShadow = shadowRadius * design.physique.bulk;
    renderer.joints = AddJoints(model, RestPose(RepertoireOf(type), design.physique));
    const auto& joints = renderer.joints;
    return {model,
            renderer,
            *joints[joint::head],
            *joints[joint::chest],
            *joints[joint::wristLeft],
            *joints[joint::wristRight],
            *joints[joint::ankleLeft],
            *joints[joint::ankleRight]};
}

// The key holds the type as well as the clip, as in "Figures/Samnite/Idle": two bots share
// BatterRepertoire, yet each has clips under its own path. Baking fetches the repertoire through
// Shared too, so that call nests inside this one.
engine::ClipPtr FigureClip(UnitType type, const std::string& name) {
    return engine::GetResources().Shared<engine::AnimationClip>(PathOf(type) + "/" + name, [&] {
        return std::make_shared<engine::AnimationClip>(Bake(name, RepertoireOf(type), DesignOf(type).physique));
    });
}

std::vector<std::string> FigureClipNames(UnitType type) {
    std::vector<std::string> names;
    for (const auto& entry : RepertoireOf(type).motions) names.push_back(entry.first);
    return names;
}

}  // namespace content
