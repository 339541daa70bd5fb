#include "ground.glsl"

uniform vec3 light;

in vec4 surface;
in vec4 angles;
in vec4 shadowPlace;
flat in vec4 stainAndBurn;
flat in vec4 rimAndShine;
flat in vec4 overlay;
out vec4 result;

float Above(float edge, float value) {
    return clamp((value - edge) / 0.04 + 0.5, 0.0, 1.0);
}

void main() {
    float sun = angles.x;
    float halfLit = Above(0.05, sun);
    float fullyLit = Above(0.5, sun);
    vec3 band = mix(mix(vec3(0.62, 0.60, 0.80), vec3(0.86, 0.85, 0.93), halfLit), vec3(1.0), fullyLit);
    vec3 lit = surface.rgb * band + vec3(0.11, 0.10, 0.06) * Above(0.9, sun);
    // What stands in the sea lies below the ground, and is not to be dark all over.
    // The player's side holds out against a light that tints or darkens it, not against one that brightens it, such
    // as a flash of lightning.
    vec3 ownLight = mix(light, max(light, vec3(1.0)), shadowPlace.w);
    lit *= mix(0.85, 1.0, min(max(angles.z / 0.9, angles.z / -0.3), 1.0)) * ownLight;
    if (shadowPlace.z > 0.5) lit *= GroundShade(shadowPlace.xy);

    lit += stainAndBurn.rgb * mix(0.75, 0.4, fullyLit);
    float embers = smoothstep(-0.3, 0.3, stainAndBurn.w * 2.0 - 0.6 - sun) * min(stainAndBurn.w * 2.0, 0.8);
    lit = mix(lit, vec3(1.0, 0.42, 0.08), embers);
    lit = mix(lit, vec3(1.0), Above(1.03 - rimAndShine.w * rimAndShine.w * 1.4, sun));

    vec3 color = mix(surface.rgb, lit, surface.a);
    color = mix(color, min(rimAndShine.rgb * 0.8 + color * 0.3, 1.0),
                clamp(angles.y * 1.5 * max(rimAndShine.r, max(rimAndShine.g, rimAndShine.b)), 0.0, 0.75));
    result = vec4(color * overlay.a + overlay.rgb, angles.w);
}
