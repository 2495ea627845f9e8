// Banded sunlight, baked shadows, rim and highlight. Shade in Rasterizer.cpp does the same without a GPU.
in vec4 paint;
in vec3 place;
in vec3 shadowPoint;
in vec4 lighting;
in vec2 surface;
in vec2 texturePoint;

uniform sampler2D shadowMap;
uniform sampler2D image;
uniform vec4 materialColor;
uniform vec4 flash;
uniform float grain;

out vec4 result;

void main() {
    vec4 baked = texture(shadowMap, shadowPoint.xy);
    float height = max(shadowPoint.z, 0.0);
    float hidden = shadowEdge(baked.r) * ramp(0.0, 0.06, baked.g * sunColor.w - height - min(height, 0.4));
    float gloom = baked.b * baked.b * (1.0 - ramp(0.0, 0.7, height));

    float toSun = lighting.x;
    float bands = 0.45 * ramp(0.02, 0.06, toSun) + 0.3 * ramp(0.5, 0.06, toSun) + 0.34 * max(toSun, 0.0);
    float sunlit = bands * (1.0 - hidden);
    // Shade takes on some of the surface's own colour, which keeps it from turning grey.
    vec3 deepening = 1.0 - (1.0 - paint.rgb) * 0.25 * (1.0 - sunlit);
    vec3 ambient = mix(bounceColor.rgb, skyColor.rgb, lighting.y) * deepening;
    vec3 light = (ambient + sunColor.rgb * sunlit) * (1.0 - 0.22 * gloom);

    float patches = ramp(0.34, 0.02, baked.a) + ramp(0.62, 0.02, baked.a) + baked.a - 1.5;
    vec3 albedo = paint.rgb * (1.0 + grain * 0.035 * patches);
#ifdef TEXTURED
    albedo *= texture(image, texturePoint).rgb;
#endif
    vec3 color = albedo * mix(light, vec3(1.05), surface.x);
    float highlight = (0.25 * ramp(0.8, 0.04, lighting.w) + 0.55 * ramp(0.955, 0.015, lighting.w)) * surface.y;
    float rim = 0.42 * ramp(0.44, 0.1, lighting.z);
    color += rimColor.rgb * (albedo * 0.6 + 0.4) * (highlight * (1.0 - hidden) + rim);
    result = vec4(mix(weathered(color, place), flash.rgb, flash.a), 1.0) * materialColor.a;
}
