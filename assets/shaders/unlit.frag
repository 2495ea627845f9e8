// Plain colour, premultiplied. With ADDITIVE it covers nothing; with STORM streaks race up it.
in vec4 paint;
in vec3 place;
in vec3 shadowPoint;

out vec4 result;

void main() {
    vec4 color = paint;
#ifdef STORM
    float swell = wave((place.x + place.y) * 0.06 + eye.w * 0.21) + 0.7 * wave((place.x - place.y) * 0.13 - eye.w * 0.33);
    float band = wave(shadowPoint.z * 0.3 + swell * 0.55 - eye.w * 0.45);
    float streak = ramp(0.93, 0.05, band) * ramp(0.5, 0.6, swell);
    color.rgb = mix(color.rgb * (0.8 + 0.35 * band), vec3(1.0, 0.9, 1.0), 0.6 * streak);
    color.a = min(color.a * (0.75 + 0.35 * band + 0.6 * streak), 1.0);
#endif
    result = vec4(color.rgb * color.a, color.a);
#ifdef ADDITIVE
    result.a = 0.0;
#endif
}
