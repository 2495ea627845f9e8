/*
 * Shapes progress between 0 and 1, and uses it to blend between the keys of a curve. Only the In
 * form of a family has a formula; Eased derives the Out and InOut forms by mirroring it, so the
 * order of the enum matters.
 */
#include "engine/runtime/Ease.h"

#include "engine/runtime/Math.h"

namespace engine {
namespace {

// Each family is declared as In, Out, InOut; the latter two are the first one mirrored.
constexpr int variants = 3;

float BounceOut(float x) {
    constexpr float span = 2.75f;
    const auto arc = [x](float centre, float floor) { return (x * span - centre) * (x * span - centre) + floor; };
    if (x < 1 / span) return arc(0, 0);
    if (x < 2 / span) return arc(1.5f, 0.75f);
    if (x < 2.5f / span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Ease family, float x) {
    constexpr float overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(x * pi / 2);
        case Ease::InQuad: return x * x;
        case Ease::InCubic: return x * x * x;
        case Ease::InQuart: return x * x * x * x;
        case Ease::InQuint: return x * x * x * x * x;
        case Ease::InExpo: return std::exp2(10 * x - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - x * x);
        case Ease::InElastic: return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * 2 * pi / 3);
        // Dips below 0 on the way: about -0.09 at x = 0.5.
        case Ease::InBack: return x * x * ((overshoot + 1) * x - overshoot);
        case Ease::InBounce: return 1 - BounceOut(1 - x);
        default: return x;
    }
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float x = Clamp01(progress);
    // The ends are returned as they are, since some formulas miss them: InExpo would give 2^-10 at
    // 0.
    if (ease == Ease::Linear || x == 0 || x == 1) return x;
    // OutCubic is number 8: variant (8 - 1) % 3 = 1, family 8 - 1 = 7, which is InCubic.
    const int variant = (static_cast<int>(ease) - 1) % variants;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, x);
    if (variant == 1) return 1 - EaseIn(family, 1 - x);
    return x < 0.5f ? EaseIn(family, 2 * x) / 2 : 1 - EaseIn(family, 2 - 2 * x) / 2;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so last.time <= time < next->time and the stretch
    // is never of zero length, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
