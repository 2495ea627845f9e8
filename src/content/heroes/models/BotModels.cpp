/*
 * Builds the meshes of the three bots. They share the robot of AddRobot, which replaces the usual
 * head with a box and a screen, and differ in colours, headgear and what they hold. AddRobot
 * finishes on the head joint, and the headgear relies on that, so it has to be added before the
 * weapon or ball changes the joint.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Models.h"
#include "content/heroes/models/Weapons.h"

namespace content {
namespace {

using engine::Color;
using engine::MeshBuilder;

// A tin robot with a screen for a face, in a team's colours.
void AddRobot(MeshBuilder& mesh, const Physique& physique, Color team, Color shorts) {
    AddBody(mesh, physique,
            {.shirt = team,
             .sleeve = paint::darkSteel,
             .bracer = paint::steel,
             .glove = paint::charcoal,
             .belt = paint::charcoal,
             .skirt = shorts,
             .legs = paint::darkSteel,
             .shoe = team});
    mesh.Joint(joint::chest).Paint(paint::white).Outlined(false);
    // The depth of the star is fixed and suits a bulk of 1, where the chest's front is at about
    // 0.21 here. At 1.2 it would be at 0.25 and hide the star.
    mesh.Extrude({engine::StarPoints(5, 0.11f, 0.05f), 0.04f}, {{0, 0.26f, 0.2f}}).Outlined(true);
    mesh.Joint(joint::head)
        .Paint(paint::darkSteel, paint::steel)
        .Gloss(0.7f)
        .Box({{0.56f, 0.48f, 0.5f}, 0.09f}, {{0, 0.25f, 0}});
    // The screen's front is at 0.235 + 0.03 = 0.265, ahead of the box's 0.25, and the eyes stand
    // out a little further.
    mesh.Outlined(false).Paint(paint::ink).Box({{0.42f, 0.26f, 0.06f}, 0.028f}, {{0, 0.23f, 0.235f}});
    mesh.Mirrored([&] { mesh.Paint(paint::cyan).Glow(1).Box({{0.075f, 0.12f, 0.02f}}, {{0.1f, 0.24f, 0.262f}}); });
    mesh.Outlined(true);
}

void AddCap(MeshBuilder& mesh, Color color, float turn) {
    // The brim is built toward +z, so a turn of 0 puts it over the face and 165 nearly at the
    // back.
    mesh.Group({{0, 0.44f, 0}, {0, turn, 0}}, [&] {
        mesh.Paint(color).Dome(0.33f, {.scale = {1, 0.7f, 1}});
        mesh.Paint(paint::white).Sphere(0.04f, {{0, 0.235f, 0}}, 6);
        mesh.Cylinder({.radius = 0.25f, .height = 0.035f}, {{0, 0, 0.27f}, {-10, 0, 0}});
    });
}

}  // namespace

void BaseballBotModel(MeshBuilder& mesh, const Physique& physique) {
    AddRobot(mesh, physique, paint::blue, paint::white);
    AddCap(mesh, paint::blue, 0);
    Wield(mesh, rightSide, [&] { weapons::Bat(mesh); });
    AddSwingTrail(mesh, rightSide, 0.35f, 1.1f, paint::cyan);
}

void BasketballBotModel(MeshBuilder& mesh, const Physique& physique) {
    AddRobot(mesh, physique, paint::red, paint::red);
    // A headband, 0.025 wider and deeper than the head so that it stands out all round.
    mesh.Paint(paint::red).Box({{0.585f, 0.08f, 0.525f}, 0.035f}, {{0, 0.41f, 0}});
    mesh.Paint(paint::darkSteel)
        .Cone(0.03f, 0.22f, {{0, 0.48f, 0}}, 5)
        .Paint(paint::gold)
        .Sphere(0.06f, {{0, 0.7f, 0}}, 8);
    // The ball belongs to the missile joint, so it flies and shrinks away with it. With the nock
    // resting 0.17 behind the grip, adding bowBrace cancels that and leaves the ball 0.2 in front.
    mesh.Joint(joint::missile).Group({{0, 0.04f, Physique::bowBrace + 0.2f}}, [&] { weapons::Basketball(mesh); });
}

void SkateboardBotModel(MeshBuilder& mesh, const Physique& physique) {
    AddRobot(mesh, physique, paint::green, paint::charcoal);
    AddCap(mesh, paint::violet, 165);
    AddHeadphones(mesh, 0.33f, paint::gold);
    Wield(mesh, rightSide, [&] { weapons::Skateboard(mesh, paint::violet); });
    AddSwingTrail(mesh, rightSide, 0.35f, 1.1f, paint::green);
}

}  // namespace content
