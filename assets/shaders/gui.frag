// Compiled once for each shading: TEXTURED, GREY or FLAT is defined.
in vec2 uv;
in vec4 tint;

uniform sampler2D atlas;

out vec4 pixel;

void main() {
#ifdef FLAT
    pixel = tint;
#else
    pixel = texture(atlas, uv) * tint;
#endif
#ifdef GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.30, 0.59, 0.11)));
#endif
}
