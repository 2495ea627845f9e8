#pragma once

#include "engine/graphics/MeshBuilder.h"

// Weapons rise along y from their grip at the origin, with their edges along x. Shields face +z.
namespace content::weapons {

void Gladius(engine::MeshBuilder& mesh);
void Sica(engine::MeshBuilder& mesh, engine::Color edge);
void SpikedClub(engine::MeshBuilder& mesh);
void GreatAxe(engine::MeshBuilder& mesh, engine::Color binding);
void Spear(engine::MeshBuilder& mesh, engine::Color tassel);
void Bat(engine::MeshBuilder& mesh);
void Skateboard(engine::MeshBuilder& mesh, engine::Color deck);
void TowerShield(engine::MeshBuilder& mesh, engine::Color field);
void RoundShield(engine::MeshBuilder& mesh, engine::Color field);

// Shoots along +z. It puts itself in the left fist, with its string on the nock joint.
void LongBow(engine::MeshBuilder& mesh, engine::Color tips);
// From its nock at the origin along +z.
inline constexpr float arrowLength = 0.85f;
void Arrow(engine::MeshBuilder& mesh, engine::Color head, engine::Color feathers);
// Centred on the origin.
void Basketball(engine::MeshBuilder& mesh);

}  // namespace content::weapons
