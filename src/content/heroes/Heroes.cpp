/*
 * Registers the show templates of the figures and the portraits of the heroes. Both build on
 * BuildOutlined; a template adds a ClipPlayer, while a portrait poses a temporary figure for a
 * snapshot and destroys it again. Templates cover the bots as well, portraits only the ids below
 * HeroCount.
 */
#include "content/heroes/Figure.h"
#include "core/BaseItem.h"
#include "core/PathConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Snapshot.h"
#include "engine/gui/Sprite.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Resources.h"

namespace content {
namespace {

// The three cameras stand in front of the figure, a little to its -x side. At the target the bust
// frames about 1.3 units, the face 1.1 and the full length 2.6, which leaves room round a figure
// of 1.8.
constexpr engine::SnapshotSetup bust{
    .width = 256, .height = 256, .eye = {-1.7f, 1.9f, 5.4f}, .target = {0, 1.42f, 0}, .lens = {.fieldOfView = 13.5f}};
constexpr engine::SnapshotSetup face{
    .width = 96, .height = 96, .eye = {-1.2f, 1.7f, 5.5f}, .target = {0, 1.48f, 0}, .lens = {.fieldOfView = 11}};
constexpr engine::SnapshotSetup fullLength{.width = portraitSide,
                                           .height = portraitSide,
                                           .eye = {-1.6f, 2.1f, 6},
                                           .target = {0.12f, 1.02f, 0},
                                           .lens = {.fieldOfView = 23.5f},
                                           .supersampling = 2};

void BuildOutlined(engine::Object& root, UnitType type) {
    BuildFigure(root, type);
    root.Add<engine::Outline>().width = 0.022f;
}

// The player sits on the root, above "Model", where the clips can find the joints by name. It gets
// its clips before SetAnimation asks for one of them.
void BuildShowpiece(engine::Object& root, UnitType type) {
    BuildOutlined(root, type);
    auto& player = root.Add<engine::ClipPlayer>();
    for (const std::string& name : FigureClipNames(type)) player.clips.push_back(FigureClip(type, name));
    player.SetAnimation(0, "MenuIdle", true);
}

void AddPortrait(engine::Resources& resources, const std::string& path, UnitType type,
                 const engine::SnapshotSetup& setup) {
    // Captures copies, so that the painting can run after AddPortrait has returned.
    const auto paint = [type, setup] {
        engine::Object& sitter =
            engine::BuildInactive([type](engine::Object& root) { BuildOutlined(root, type); }, "Sitter");
        engine::Texture picture = engine::Snapshot(sitter, setup);
        // The picture is taken by now, so the sitter is no longer needed.
        engine::Destroy(sitter);
        return picture;
    };
    const engine::Vec2 size(setup.width, setup.height);
    engine::AddSprite(resources, path, engine::TextureSource{path, paint, size});
}

}  // namespace

void RegisterHeroes(engine::Resources& resources) {
    for (const UnitType type : engine::EnumValues<UnitType>()) {
        if (type == UnitType::None) continue;
        resources.AddTemplate("Figures/" + engine::EnumName(type),
                              [type](engine::Object& root) { BuildShowpiece(root, type); });
    }
    // The id serves both as the hero's item id and as its UnitType, so the heroes must be the
    // first HeroCount values of that enum, in the same order.
    for (int id = 0; id < HeroCount; ++id) {
        const auto type = static_cast<UnitType>(id);
        const BaseItem hero{id, 1, ItemType::Hero};
        AddPortrait(resources, PathConstants::Icon(hero), type, bust);
        AddPortrait(resources, PathConstants::SmallIcon(hero), type, face);
        AddPortrait(resources, "Portraits/" + engine::EnumName(type), type, fullLength);
    }
}

}  // namespace content
