uniform vec4 materialColor;

out vec4 result;

void main() {
    result = vec4(materialColor.rgb, 1.0) * materialColor.a;
}
