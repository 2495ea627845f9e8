#pragma once

#include "content/heroes/Skeleton.h"
#include "content/heroes/models/Paint.h"
#include "engine/graphics/MeshBuilder.h"

// The parts that every figure is put together from. A head is about 0.6 across, with its chin on its joint.
namespace content {

// The colours of a body, from the top down.
struct Outfit {
    engine::Color shirt;
    engine::Color sleeve;
    engine::Color bracer;
    engine::Color glove;
    engine::Color belt = paint::leather;
    engine::Color skirt;
    engine::Color legs;
    engine::Color shoe;
};

struct Face {
    engine::Color skin;
    engine::Color brows;
    float frown = 16;  // the slant of the brows, in degrees
    bool smile = true;
};

// Trunk, arms, fists, legs and trainers.
void AddBody(engine::MeshBuilder& mesh, const Physique& physique, const Outfit& outfit);
void AddHead(engine::MeshBuilder& mesh, const Face& face);
// A round cap on each shoulder, with a rim.
void AddPauldrons(engine::MeshBuilder& mesh, const Physique& physique, float radius, engine::Color plate,
                  engine::Color rim);
// A strap from the right shoulder to the left hip.
void AddBaldric(engine::MeshBuilder& mesh, const Physique& physique, engine::Color color);
// The back and sides of a helmet or hood: a (radius, y) outline turned round the head, open toward the face.
void AddHeadShell(engine::MeshBuilder& mesh, std::vector<engine::Vec2> outline, float opening);
void AddHeadphones(engine::MeshBuilder& mesh, float headRadius, engine::Color color);
// Two crossed strips facing +z.
void AddTapeCross(engine::MeshBuilder& mesh, float length, const engine::MeshPose& pose,
                  engine::Color color = paint::ductTape);
void AddDrinkCan(engine::MeshBuilder& mesh, engine::Color color, const engine::MeshPose& pose);

// Puts a weapon that `steps` builds upward from its grip, with its edges along x, into a fist.
void Wield(engine::MeshBuilder& mesh, const Side& side, const engine::MeshBuilder::Steps& steps);
// The arc that a swing leaves, between two distances along the weapon.
void AddSwingTrail(engine::MeshBuilder& mesh, const Side& side, float from, float to, engine::Color tint);

}  // namespace content
