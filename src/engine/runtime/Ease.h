#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The curve at a progress held to 0..1: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float progress);

// A value over time, through keys in ascending order; level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // of the stretch that ends here
    };

    std::vector<Key> keys;

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    // 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
