#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Tween.h"

namespace engine {
struct AudioClip;
class MeshRenderer;
enum class Shader;
}  // namespace engine

class DynamicUnit;

enum class FadeOjectType { None = -1, Grass, Roof };

// A patch of tall grass or a roof. It hides the units inside its trigger volume from the local player, until the local
// hero is inside too: then it turns see-through itself.
class ObjectFade final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> objecToFade;  // grass may leave it empty for the mesh on its own object
    FadeOjectType fadeObjectType = FadeOjectType::Grass;
    bool isGrass = true;  // grass only half shows those who share it; a roof shows them fully
    float fadeTimeObject = 1;
    float endFadeValueObject = 0.5f;                // its own alpha while the local hero is inside
    float endFadeValueUnit = 0.5f;                  // and that of the units with it
    std::shared_ptr<engine::AudioClip> enterSound;  // for the local hero

    engine::Tween FadeMat(float endValue, float time);
    // While it stands between the camera and the local hero it is see-through too, but shows nobody inside.
    void SetPlayerBehind(bool isBehind);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetMaterialTransparent();
    void SetMaterialOpaque();
    void PlayerGoInGrass();
    void PlayerGoOutGrass();

    std::vector<engine::Ref<DynamicUnit>> unitsInGrass;  // in the order of their coming
    engine::Shader normalShader{};
    engine::Tween fade;
    bool isPlayerInside = false;
    bool isPlayerBehind = false;
};

// A trigger volume on the ground that a roof covers, as the battle camera sees it.
class BlindSpot final : public engine::Component {
public:
    engine::Ref<ObjectFade> roof;

private:
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }
    void Report(const engine::Collider& other, bool isInside);
};
