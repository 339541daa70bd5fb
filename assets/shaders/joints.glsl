// What every shader of models takes: one vertex, the values of its instance, and the joints of all instances.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 jointAndKind;
layout(location = 4) in vec4 tintAndOpacity;
layout(location = 5) in vec4 flash;
layout(location = 6) in vec4 dimAndGrayscale;
layout(location = 7) in vec4 rimAndSize;
layout(location = 8) in vec4 emissionAndBurn;
layout(location = 9) in vec4 outlineAndWidth;
// First joint; 1 if it casts a shadow, -1 if it is ground; how much of its own colours the light leaves; shine.
layout(location = 10) in vec4 extras;

uniform sampler2D joints;

// To the world, as `vec4(point, 1.0) * JointMatrix()`.
mat3x4 JointMatrix() {
    int joint = int(extras.x + jointAndKind.x);
    ivec2 at = ivec2((joint & 255) * 3, joint >> 8);
    return mat3x4(texelFetch(joints, at, 0), texelFetch(joints, at + ivec2(1, 0), 0),
                  texelFetch(joints, at + ivec2(2, 0), 0));
}
