/*
 * Sets up a bare stage and puts things on it for a camera to look at. BuildStudio lays the floor
 * and calls LookFrom for a first view; Exhibit then adds templates by path. The functions keep no
 * state of their own: what they make goes into the engine's scene.
 */
#include "Studio.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/kit/Theme.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Screen.h"

using namespace engine;

namespace {

using content::kit::color::sand;

void BuildFloor(MeshBuilder& mesh) {
    constexpr int reach = 12;
    mesh.Paint(sand).Grid({300, 300}, {20, 20}, {.at = {0, -0.02f, 0}});
    mesh.Paint(sand.Shaded(0.95f));
    for (int z = -reach; z < reach; ++z) {
        // Odd rows start one square further right, which makes the chequers: z = -12 starts at x =
        // -12, z = -11 at x = -11. The & works for negative z too. The squares lie 0.01 above the
        // plain sand, so the two don't flicker.
        for (int x = -reach + (z & 1); x < reach; x += 2)
            mesh.Grid({1, 1}, {1, 1}, {.at = {x + 0.5f, -0.01f, z + 0.5f}});
    }
}

}  // namespace

void BuildStudio(Scene& scene) {
    GetScreen().viewScale = lowestViewScale;
    scene.Create("Floor").Add<MeshRenderer>(MeshSource{"Studio/Floor", BuildFloor});
    LookFrom({.target = worldUp});
}

void LookFrom(const Viewpoint& viewpoint) {
    Object& object = CreateObject("Viewpoint");
    object.transform.SetEulerAngles({viewpoint.pitch, viewpoint.yaw, 0});
    // Backs away from the target along the line of sight, so the target stays in the middle at
    // whatever distance.
    object.transform.SetPosition(viewpoint.target - object.transform.Forward() * viewpoint.distance);
    Camera& camera = object.Add<Camera>();
    camera.lens.fieldOfView = viewpoint.fieldOfView;
    // The clip range grows with the distance, so a far camera sees as deep behind its target as a
    // near one.
    camera.lens.farClip += viewpoint.distance;
    camera.background = Light().fog;
}

void Exhibit(const std::string& path, Vec3 position, float yaw) {
    if (!GetResources().FindTemplate(path)) {
        // Keeps the path up to its last slash: "Icons/cup" gives "Icons/". Without a slash, rfind
        // returns npos, and npos + 1 wraps to 0, so the prefix is empty.
        const std::vector<std::string> alike = GetResources().TemplatePaths(path.substr(0, path.rfind('/') + 1));
        throw std::runtime_error(fmt::format("there is no such template; there are: {}", fmt::join(alike, " ")));
    }
    Object& object = *Instantiate(path, position, Euler(0, yaw, 0));
    if (ParticleSystem* particles = object.GetInChildren<ParticleSystem>()) particles->Play();
}
