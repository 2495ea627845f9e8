/*
 * Computes easing curves, most of them from a single formula for each family. The In curve is
 * written out, and Out and InOut are got from it by mirroring; bounce goes the other way and
 * starts from its Out curve.
 */
#include "ui/effects/EaseUI.h"

#include "engine/runtime/Math.h"

namespace EaseUI {
namespace {

using engine::pi;
using Curve = float (*)(float);

constexpr float overshoot = 1.70158f;

// The other two curves of a family are its In curve mirrored.
float Out(Curve in, float x) { return 1 - in(1 - x); }
float InOut(Curve in, float x) { return x < 0.5f ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2; }

float InQuart(float x) { return x * x * x * x; }
// Runs below 0 until x passes reach / (reach + 1), about 0.63 for overshoot, and then climbs to 1.
float Back(float x, float reach) { return x * x * ((reach + 1) * x - reach); }

// A growing swing of the given wavelength, in tenths of the way, with its last crest at the end.
float Elastic(float x, float wavelength) {
    if (x == 0 || x == 1) return x;
    return InExpo(x) * std::cos((10 * x - 10) * 2 * pi / wavelength);
}

// Played in half the time, these two swing wider.
float InWideBack(float x) { return Back(x, overshoot * 1.525f); }
float InWideElastic(float x) { return Elastic(x, 4.5f); }

}  // namespace

float InSine(float x) { return 1 - std::cos(x * pi / 2); }
float OutSine(float x) { return Out(InSine, x); }
float InOutSine(float x) { return InOut(InSine, x); }
float InQuad(float x) { return x * x; }
float OutQuad(float x) { return Out(InQuad, x); }
float InCubic(float x) { return x * x * x; }
float OutCubic(float x) { return Out(InCubic, x); }
float OutQuart(float x) { return Out(InQuart, x); }
float InOutQuart(float x) { return InOut(InQuart, x); }
float InQuint(float x) { return x * InQuart(x); }
float OutQuint(float x) { return Out(InQuint, x); }
float InOutQuint(float x) { return InOut(InQuint, x); }
// The formula alone would start at 2 to the power of -10, about 0.001, so 0 is answered apart.
float InExpo(float x) { return x == 0 ? 0 : std::exp2(10 * x - 10); }
float OutExpo(float x) { return Out(InExpo, x); }
float InOutExpo(float x) { return InOut(InExpo, x); }
float InCirc(float x) { return 1 - std::sqrt(1 - x * x); }
float OutCirc(float x) { return Out(InCirc, x); }
float InOutCirc(float x) { return InOut(InCirc, x); }
float InBack(float x) { return Back(x, overshoot); }
float OutBack(float x) { return Out(InBack, x); }
float InOutBack(float x) { return InOut(InWideBack, x); }
float InElastic(float x) { return Elastic(x, 3); }
float OutElastic(float x) { return Out(InElastic, x); }
float InOutElastic(float x) { return InOut(InWideElastic, x); }
float InBounce(float x) { return Out(OutBounce, x); }
float InOutBounce(float x) { return InOut(InBounce, x); }

// Four pieces of one parabola that join at height 1. Between the joins the curve dips to 0.75,
// 0.9375 and 0.984375, each dip a quarter as deep as the last.
float OutBounce(float x) {
    constexpr float span = 2.75f;
    if (x < 1 / span) return InQuad(x * span);
    if (x < 2 / span) return InQuad(x * span - 1.5f) + 0.75f;
    if (x < 2.5f / span) return InQuad(x * span - 2.25f) + 0.9375f;
    return InQuad(x * span - 2.625f) + 0.984375f;
}

}  // namespace EaseUI
