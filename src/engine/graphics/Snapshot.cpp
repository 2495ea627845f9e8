/*
 * Draws an object tree or a single mesh into a texture on the CPU. Each picture first becomes a
 * DrawList, which holds the view, the light and what to draw, and is then rasterized. Only
 * gathering touches the live objects, and it happens on the caller's thread; that split lets
 * SnapshotLater hand the rest to another thread.
 */
#include "engine/graphics/Snapshot.h"

#include <future>
#include <memory>

#include "engine/animation/Animated.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/runtime/Object.h"

namespace engine {
namespace {

DrawList EmptyList(const SnapshotSetup& setup) {
    const Vec3 direction = Normalized(setup.target - setup.eye);
    // A view straight up or down has no level part, and worldUp would be parallel to it. Taking
    // worldForward instead also puts +z at the top of a map.
    const Vec3 up = Normalized(Flat(direction)) == Vec3(0) ? worldForward : worldUp;
    const float aspect = static_cast<float>(setup.width) / static_cast<float>(setup.height);
    return {View(setup.eye, LookRotation(direction, up), setup.lens, aspect), setup.light, setup.background};
}

Texture Develop(const DrawList& list, const SnapshotSetup& setup) {
    // Values below 1 count as 1. A width of 256 at 3 samples is rasterized 768 wide and then
    // reduced.
    const int factor = std::max(setup.supersampling, 1);
    return Rasterize(list, setup.width * factor, setup.height * factor).Downsampled(factor);
}

DrawList Gathered(Object& root, const SnapshotSetup& setup) {
    DrawList list = EmptyList(setup);
    // Posing also asks the next frame to pose early, so it is done only for what moves.
    if (root.GetInChildren<Animated>(Search::All)) PoseAnimators();
    Gather(root.GetAllInChildren<Renderer>(), list);
    return list;
}

}  // namespace

SnapshotSetup SnapshotSetup::FromAbove(const Rect& area, int width) {
    constexpr float altitude = 1000;
    const Vec3 middle(area.Center().x, 0, area.Center().y);
    return {.width = width,
            .height = RoundToInt(static_cast<float>(width) * area.Height() / area.Width()),
            .eye = middle + worldUp * altitude,
            .target = middle,
            .lens = {.orthographicSize = area.Height() / 2, .nearClip = altitude - 60, .farClip = altitude + 20},
            .light = {},
            .supersampling = 2};
}

Texture Snapshot(Object& root, const SnapshotSetup& setup) { return Develop(Gathered(root, setup), setup); }

std::function<Texture()> SnapshotLater(Object& root, const SnapshotSetup& setup) {
    auto list = std::make_shared<DrawList>(Gathered(root, setup));
    // The list holds what it draws by shared pointers to unchanging meshes and textures, so the thread reads nothing
    // that the game may change meanwhile.
    auto picture = std::make_shared<std::future<Texture>>(
        std::async(std::launch::async, [list, setup] { return Develop(*list, setup); }));
    // The future can only be moved, while std::function must be copyable, hence the shared
    // pointer. Dropping the function uncalled still waits for the thread, since the future comes
    // from std::async.
    return [picture] { return picture->get(); };
}

Texture Snapshot(Mesh mesh, const SnapshotSetup& setup, const Material& material, float outline) {
    DrawList list = EmptyList(setup);
    MeshDraw& draw = list.meshes.emplace_back(MeshDraw{.mesh = std::make_shared<Mesh>(std::move(mesh)),
                                                       .texture = SharedTexture(material.texture),
                                                       .outlineColor = Rgba(outlineInk),
                                                       .outlineWidth = outline});
    draw.Apply(material);
    return Develop(list, setup);
}

}  // namespace engine
