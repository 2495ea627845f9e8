// harena-bench: what the physics, navigation and animators cost in a crowded arena, printed as JSON.

#include <fmt/format.h>

#include <ctime>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/behavior/SteeringTasks.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/App.h"

using namespace engine;

namespace {

// Builds one arena and times work in it stage by stage. main bakes the map, then adds orbs and
// patrolling units, and the later measurements run on the world the earlier ones left, so
// reordering the calls changes the figures. BuildMap, AddUnit and MakeController supply the load,
// and AverageMilliseconds turns repeated calls into the cost of one.
constexpr float halfArena = 60;
constexpr int wallCount = 300;
constexpr int orbCount = 150;
constexpr int unitCount = 8;
constexpr int jointCount = 15;
constexpr int frameCount = 10000;
constexpr float sightRadius = 10;
enum Layer { wallLayer, unitLayer, orbLayer, sightLayer };

Vec3 AnyPlace() { return {Rng().Range(-halfArena, halfArena), 0, Rng().Range(-halfArena, halfArena)}; }

std::string JointName(int index) { return fmt::format("Joint{}", index); }

void BuildMap(Object& map) {
    map.Add<NavMeshSurface>().area = {Vec2{-halfArena}, Vec2{halfArena}};
    for (int i = 0; i < wallCount; ++i) {
        // Raised by half the box's height of 2, so that the wall stands on the ground instead of
        // being sunk into it.
        Object& wall = map.AddChild("Wall", AnyPlace() + worldUp);
        wall.layer = wallLayer;
        wall.transform.SetLocalEulerAngles({0, Rng().Range(0.0f, 180.0f), 0});
        auto& box = wall.Add<BoxCollider>();
        box.size = {Rng().Range(1.0f, 5.0f), 2, 1};
        box.isStatic = true;
    }
}

void AddSphereTrigger(Object& object, int layer, float radius) {
    object.layer = layer;
    auto& sphere = object.Add<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = true;
}

std::shared_ptr<AnimatorController> MakeController() {
    Pose stride;
    for (int i = 0; i < jointCount; ++i) stride.joints.push_back({JointName(i), {30, 0, 5}});
    const ClipPtr run =
        AnimationClip("Run", 0.6f).Loop().Key(0, stride).Key(0.3f, stride * -1).Raise(0, "Foot").Share();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& body = controller->AddLayer();
    body.AddState("Run", run).To("Sprint").AtExit();
    // Run and Sprint lead to each other, so an animator keeps changing state for as long as the
    // benchmark runs.
    body.AddState("Sprint", run).To("Run").AtExit();
    for (int skill = 0; skill < 20; ++skill) body.FromAny("Run").OnTrigger(fmt::format("Skill{}", skill));
    return controller;
}

// The points come by value because the unit shuffles its own copy and so gets an order of its own.
void AddUnit(const std::shared_ptr<AnimatorController>& controller, ObjectList patrolPoints) {
    Object& unit = CreateObject("Unit");
    unit.layer = unitLayer;
    unit.Add<RigidBody>();
    unit.Add<CapsuleCollider>().isTrigger = true;
    AddSphereTrigger(unit.AddChild("Sight"), sightLayer, sightRadius);
    unit.Add<NavMeshAgent>().Warp(AnyPlace());

    Object* limb = &unit;
    // Every third joint hangs on the unit and the next two on the joint before them, so 15 joints
    // make five chains of three: Joint0, Joint1, Joint2, then Joint3 on the unit again. The names
    // must be those of the pose in MakeController.
    for (int i = 0; i < jointCount; ++i) limb = &(i % 3 == 0 ? unit : *limb).AddChild(JointName(i), worldUp);
    unit.Add<Animator>(controller);

    auto& tree = unit.Add<BehaviorTree>("Patrol", std::make_unique<PatrolTask>());
    Rng().Shuffle(patrolPoints);
    tree.SetVariable("object_points", patrolPoints);
    tree.SetVariable("speed", 5.0f);
    tree.restartWhenComplete = true;
    tree.Start();
}

// Of processor time, so that other work on the machine counts for little.
double AverageMilliseconds(int repeats, const Action& work) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < repeats; ++i) work();
    // 2.5 seconds over 10000 repeats give 1000 * 2.5 / 10000 = 0.25. The cast comes before the
    // division, which would drop the fraction if clock_t is an integer.
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / repeats;
}

}  // namespace

int main() {
    App app;
    const auto report = [](const char* name, double milliseconds, const char* separator = ",") {
        fmt::print("  \"{}_ms\": {:.4f}{}\n", name, milliseconds, separator);
    };
    fmt::print("{{\n");
    // One repeat, as another would add a second set of walls.
    report("build_and_bake", AverageMilliseconds(1, [] { Instantiate(BuildMap, "Map"); }));

    ObjectList orbs;
    for (int i = 0; i < orbCount; ++i) {
        Object& orb = *orbs.emplace_back(CreateObject("Orb"));
        orb.transform.SetPosition(AnyPlace());
        AddSphereTrigger(orb, orbLayer, 0.5f);
    }
    const auto controller = MakeController();
    for (int i = 0; i < unitCount; ++i) AddUnit(controller, orbs);

    report("frame_unseen", AverageMilliseconds(frameCount, [&] { app.Step(Clock::physicsStep); }));
    // Registered between the two runs, so frame_posed minus frame_unseen is roughly the cost of
    // posing.
    OnPhase(Phase::Draw, PoseAnimators);
    report("frame_posed", AverageMilliseconds(frameCount, [&] { app.Step(Clock::physicsStep); }));
    report("overlap_test", AverageMilliseconds(frameCount, [] { OverlapSphere(AnyPlace(), sightRadius); }));
    report("path", AverageMilliseconds(1000, [] { FindPath(AnyPlace(), AnyPlace()); }));

    auto& barrier = CreateObject("Barrier").Add<NavMeshObstacle>();
    // The figure covers the move and the first walkability query after it.
    const auto moveBarrier = [&] {
        barrier.transform.SetPosition(AnyPlace());
        IsWalkable({});
    };
    // The last entry takes no comma, which JSON would reject.
    report("obstacle_move", AverageMilliseconds(100, moveBarrier), "");
    fmt::print("}}\n");
}
