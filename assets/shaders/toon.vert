#include "joints.glsl"

uniform mat4 viewProjection;
uniform mat4 toMap;
uniform vec4 eye;  // A place, or with w = 0 the direction toward it.
uniform vec3 toSun;
uniform float outlineReach;
uniform float isOnGround;

// A model drawn at less than this share of its size has a narrower outline.
const float fullOutlineScale = 0.1;

out vec4 surface;                 // Color, and whether it is lit.
out vec4 angles;                  // Toward the sun, into the rim, height, opacity.
out vec4 shadowPlace;             // With whether it receives shadows, and how much of its own colours it keeps.
flat out vec4 stainAndBurn;
flat out vec4 rimAndShine;
flat out vec4 overlay;            // What is added, and how much of the rest is kept.

invariant gl_Position;

void main() {
    mat3x4 joint = JointMatrix();
    vec3 world = vec4(position, 1.0) * joint;
    vec3 facing = vec4(normal, 0.0) * joint;
    float scale = length(facing);
    facing /= max(scale, 1e-10);
    float isOutline = step(1.5, jointAndKind.y);
    float isLit = step(jointAndKind.y, 0.5);

    // Only the part of the push that lies across the line of sight shows, so it is made up to the full width. A model
    // drawn at a small share of its size, as one grows from a seed or shrinks away, takes its outline down with it:
    // the outline keeps its width on the screen, and would be left behind as a speck of ink.
    float facingEye = dot(facing, normalize(eye.xyz - world * eye.w));
    float shrunk = min(scale / fullOutlineScale, 1.0);
    float push = isOutline * outlineAndWidth.w * outlineReach * shrunk *
                 inversesqrt(max(1.0 - facingEye * facingEye, 0.4));
    gl_Position = viewProjection * vec4(world, 1.0);
    gl_Position += viewProjection * vec4(facing * push * gl_Position.w, 0.0);

    vec3 own = color.rgb * tintAndOpacity.rgb;
    own = mix(own, vec3(dot(own, vec3(0.3, 0.59, 0.11))), dimAndGrayscale.w);
    surface = vec4(mix(own, outlineAndWidth.rgb, 0.87 * isOutline), isLit);

    float turnedAway = 1.0 - max(facingEye, 0.0);
    float rim = (turnedAway - 1.0 + sqrt(rimAndSize.w) * 1.25) * step(0.001, rimAndSize.w) * (1.0 - isOutline);
    float isGround = max(-extras.y, 0.0) * isOnGround;
    angles = vec4(dot(facing, toSun), rim, mix(1.0, world.y, isOnGround - isGround), tintAndOpacity.w);
    // The same at every corner, so the same at every pixel: a flat output of its own would cost every vertex a slot.
    shadowPlace = vec4((toMap * vec4(world, 1.0)).xy, isGround, extras.z);

    stainAndBurn = vec4(dimAndGrayscale.rgb - 0.5, emissionAndBurn.w);
    rimAndShine = vec4(rimAndSize.rgb, extras.w);
    float flashed = flash.a * (1.0 - isOutline);
    overlay = vec4(emissionAndBurn.rgb * (1.0 - isOutline) + flash.rgb * flashed, 1.0 - flashed);
}
