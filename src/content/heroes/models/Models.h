/*
 * Declares one function per figure, which draws into the caller's builder to the given proportions
 * and returns nothing.
 */
#pragma once

#include "content/heroes/Skeleton.h"

namespace engine {
// Named but not defined here: the functions below take it by reference, so code that creates or
// uses a builder needs its full header.
class MeshBuilder;
}

// Each figure's whole mesh, on the shared skeleton.
namespace content {

void SamniteModel(engine::MeshBuilder& mesh, const Physique& physique);
void SagittariusModel(engine::MeshBuilder& mesh, const Physique& physique);
void ClavamusModel(engine::MeshBuilder& mesh, const Physique& physique);
void ChaserModel(engine::MeshBuilder& mesh, const Physique& physique);
void BloodaxeModel(engine::MeshBuilder& mesh, const Physique& physique);
void HoplomachusModel(engine::MeshBuilder& mesh, const Physique& physique);

void BaseballBotModel(engine::MeshBuilder& mesh, const Physique& physique);
void BasketballBotModel(engine::MeshBuilder& mesh, const Physique& physique);
void SkateboardBotModel(engine::MeshBuilder& mesh, const Physique& physique);

}  // namespace content
