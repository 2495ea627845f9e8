// Takes the stairs out of edges by blurring each pixel along the edge that runs through it.
in vec2 texturePoint;

uniform sampler2D image;
uniform vec2 texel;

out vec4 result;

float brightness(vec2 offset) {
    return dot(texture(image, texturePoint + offset * texel).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = brightness(vec2(0.5, 0.5)) - brightness(vec2(-0.5, -0.5));
    float falling = brightness(vec2(0.5, -0.5)) - brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    // The more nearly level or upright an edge is, the longer its steps are.
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * 0.38 * texel;
    result = 0.5 * (texture(image, texturePoint + along) + texture(image, texturePoint - along));
}
