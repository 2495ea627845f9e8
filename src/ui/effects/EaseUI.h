#pragma once

// Easing curves from 0 at x = 0 to 1 at x = 1. Unlike engine::Eased they do not hold x to that range, and the circular
// ones have no value far outside it: a routine clamps its progress first.
namespace EaseUI {

float InSine(float x);
float OutSine(float x);
float InOutSine(float x);
float InQuad(float x);
float OutQuad(float x);
float InCubic(float x);
float OutCubic(float x);
float OutQuart(float x);
float InOutQuart(float x);
float InQuint(float x);
float OutQuint(float x);
float InOutQuint(float x);
float InExpo(float x);
float OutExpo(float x);
float InOutExpo(float x);
float InCirc(float x);
float OutCirc(float x);
float InOutCirc(float x);
float InBack(float x);
float OutBack(float x);
float InOutBack(float x);
float InElastic(float x);
float OutElastic(float x);
float InOutElastic(float x);
float InBounce(float x);
float OutBounce(float x);
float InOutBounce(float x);

}  // namespace EaseUI
