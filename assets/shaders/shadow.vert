#include "joints.glsl"

uniform mat4 toMap;

void main() {
    vec3 world = vec4(position, 1.0) * JointMatrix();
    // The near plane cuts off what lies below the ground, and whole instances that cast no shadow.
    float depth = extras.y > 0.0 ? (world.y + 0.02) * 0.01 - 1.0 : -2.0;
    gl_Position = vec4((toMap * vec4(world, 1.0)).xy, depth, 1.0);
}
