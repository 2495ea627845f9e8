#pragma once

#include "engine/runtime/Math.h"

namespace engine {

// One warm sun and a cool ambient. With the defaults, level ground in the sun shows the colour it was painted.
struct Light {
    Vec3 sunDirection{0.52f, -0.74f, 0.43f};  // the way its rays travel
    Color sun{0.33f, 0.32f, 0.17f, 1};
    Color sky{0.7f, 0.69f, 0.84f, 1};      // the ambient from above, and so the colour of shadows
    Color bounce{0.76f, 0.66f, 0.68f, 1};  // the ambient from below
    Color rim{1, 0.95f, 0.8f, 1};
    Color fog{0.95f, 0.87f, 0.72f, 1};
    float fogStart = 60;  // distances from the camera
    float fogEnd = 150;
};

}  // namespace engine
