#include "ground.glsl"

in vec3 surface;
in vec2 shadowPlace;
out vec4 result;

void main() {
    result = vec4(surface * GroundShade(shadowPlace), 1.0);
}
