#pragma once

#include "engine/runtime/Object.h"

enum class FadeOjectType { None = -1, Grass, Roof };

// A patch of tall grass or a roof, which hides the units inside its trigger volume.
class ObjectFade final : public engine::Component {
public:
    FadeOjectType fadeObjectType = FadeOjectType::Grass;
    bool isGrass = true;
    float fadeTimeObject = 1;
    float endFadeValueObject = 0.5f;  // its own alpha while the local hero is inside
    float endFadeValueUnit = 0.5f;    // and that of the units with it
};
