in vec4 paint;
in vec2 texturePoint;

uniform sampler2D image;

out vec4 result;

void main() {
    result = texture(image, texturePoint) * paint;
}
