uniform sampler2D source;
uniform float opacity;
in vec2 uv;
out vec4 result;

void main() {
    result = texture(source, uv) * opacity;
}
