// A figure's shadow, multiplied into the ground. It takes away the sun where the scenery has not done so already.
in vec3 shadowPoint;

uniform sampler2D shadowMap;
uniform vec4 materialColor;

out vec4 result;

void main() {
    float sunlit = 1.0 - shadowEdge(texture(shadowMap, shadowPoint.xy).r);
    vec3 shade = 0.93 * skyColor.rgb / (skyColor.rgb + sunColor.rgb);
    result = vec4(mix(vec3(1.0), shade, sunlit * materialColor.a), 1.0);
}
