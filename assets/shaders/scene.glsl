// What every shader of the 3D view knows. SceneUniforms in SceneRenderer.cpp has the same layout.
layout(std140) uniform Scene {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;          // w: the time in seconds
    vec4 toSun;        // w: the view's width over its height
    vec4 sunColor;     // w: the height that a full green in the shadow map stands for
    vec4 skyColor;
    vec4 bounceColor;
    vec4 rimColor;
    vec4 fogColor;
    vec4 fogRange;     // x: start, y: 1 / length, z: how far what lies on the ground slides toward the eye
    vec4 tintCircle;   // xy: centre, z: radius squared, w: 1 / the width of its edge, in squared units
    vec4 tintColor;
};

// Rises and falls smoothly between 0 and 1, once a unit. Much cheaper than a sine in a software renderer.
float wave(float x) {
    float ramp = abs(fract(x) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

// From 0 to 1 as x goes from `start` to `start + width`.
float ramp(float start, float width, float x) {
    return clamp((x - start) * (1.0 / width), 0.0, 1.0);
}

// The shadow map is blurred, and cutting it off again gives a clean edge instead of texels.
float shadowEdge(float cover) {
    return ramp(0.34, 0.26, cover);
}

// `place` is the world's x and z, and the amount of fog.
vec3 weathered(vec3 color, vec3 place) {
    vec2 offset = place.xy - tintCircle.xy;
    float outside = clamp((dot(offset, offset) - tintCircle.z) * tintCircle.w, 0.0, 1.0);
    vec3 tinted = tintColor.rgb * (0.45 + 0.8 * color.g);
    return mix(mix(color, tinted, outside * tintColor.a), fogColor.rgb, clamp(place.z, 0.0, 1.0));
}
