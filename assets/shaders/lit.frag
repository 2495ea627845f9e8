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
    float hidden = ramp(0.2, 0.6, baked.r) * ramp(0.0, 0.06, baked.g * sunColor.w - height - min(height, 0.4));
    float gloom = baked.b * baked.b * (1.0 - ramp(0.0, 0.7, height));

    float bands = 0.45 * ramp(0.02, 0.06, lighting.x) + 0.3 * ramp(0.48, 0.06, lighting.x) + 0.32 * max(lighting.x, 0.0);
    float sunlit = bands * (1.0 - hidden);
    vec3 light = (mix(bounceColor.rgb, skyColor.rgb, lighting.y) + sunColor.rgb * sunlit) * (1.0 - 0.22 * gloom);

    vec3 albedo = paint.rgb * (1.0 + grain * 0.2 * (baked.a - 0.5));
#ifdef TEXTURED
    albedo *= texture(image, texturePoint).rgb;
#endif
    vec3 color = albedo * mix(light, vec3(1.05), surface.x);
    float highlight = (0.25 * ramp(0.8, 0.04, lighting.w) + 0.55 * ramp(0.955, 0.015, lighting.w)) * surface.y;
    float rim = 0.42 * ramp(0.5, 0.12, lighting.z);
    color += rimColor.rgb * (albedo * 0.6 + 0.4) * (highlight * (1.0 - hidden) + rim);
    result = vec4(mix(weathered(color, place), flash.rgb, flash.a), 1.0) * materialColor.a;
}
