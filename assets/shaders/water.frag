// Shallow water: drifting threads of light, and foam where the mesh glows.
in vec4 paint;
in vec3 place;
in vec3 shadowPoint;
in vec2 surface;

uniform sampler2D shadowMap;

out vec4 result;

void main() {
    vec2 point = place.xy;
    float time = eye.w;
    float across = wave(point.x * 0.42 + 0.55 * wave(point.y * 0.31 + time * 0.11) + time * 0.06);
    float along = wave(point.y * 0.55 + 0.6 * wave(point.x * 0.27 - time * 0.13) - time * 0.08);
    float thread = 1.0 - ramp(0.08, 0.1, abs(across + along - 1.25));
    float foam = ramp(0.62, 0.06, surface.x * (0.85 + 0.3 * wave(time * 0.4 + across * 0.5)));

    vec3 color = paint.rgb * (0.92 + 0.08 * (across + along));
    color = mix(color, vec3(1.0), max(0.4 * thread * along, 0.85 * foam));
    color *= skyColor.rgb + sunColor.rgb * (1.0 - 0.8 * shadowEdge(texture(shadowMap, shadowPoint.xy).r));
    result = vec4(weathered(color, place), 1.0) * max(paint.a, 0.85 * foam);
}
