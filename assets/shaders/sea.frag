#include "ground.glsl"

uniform sampler2D shoreMap;
uniform vec4 shoreArea;  // Its corner, and one over its size.
uniform float time;
uniform vec3 light;
uniform vec4 sand, foam, shallows, water, deep;

in vec2 place;
in vec2 shadowPlace;
out vec4 result;

// Short strokes of light, one in some cells of a grid, that drift, swell and vanish.
float Glints(float pixel) {
    const vec2 cellSize = vec2(4.2, 1.5);
    float row = floor(place.y / cellSize.y);
    vec2 grid = place / cellSize + vec2(row * 0.37, 0.0);
    float luck = fract(sin(dot(floor(grid), vec2(12.99, 78.23))) * 437.585);
    float age = time * 0.8 + luck * 90.0;
    float life = max(sin(age) * 0.7 + 0.3, 0.0) * step(luck, 0.55);
    vec2 from = (fract(grid) - vec2(0.5 + 0.1 * cos(age), 0.25 + luck)) * cellSize;
    from.x = max(abs(from.x) - life * (0.45 + luck), 0.0);
    return clamp((0.09 - length(from)) / pixel + 0.5, 0.0, 1.0) * min(life * 3.0, 1.0);
}

void main() {
    float offshore = textureLod(shoreMap, (place - shoreArea.xy) * shoreArea.zw, 0.0).r;
    float pixel = 0.5 * (fwidth(place.x) + fwidth(place.y)) + 1e-4;
    float along = place.x * 0.45 + place.y * 0.35;
    float lap = sin(time * 1.2 + along);
    float ripple = sin(place.x * 1.3 - time * 0.7) * sin(place.y * 1.1 + time * 0.5);

#define BEYOND(edge) clamp((offshore - (edge)) / pixel + 0.5, 0.0, 1.0)
    vec3 color = mix(sand.rgb, sand.rgb * mix(vec3(1.0), sand.rgb, 0.5) * 0.96, BEYOND(-0.6));
    color = mix(color, foam.rgb, BEYOND(-0.1 + 0.22 * lap + 0.05 * ripple));
    color = mix(color, shallows.rgb, BEYOND(0.42 + 0.12 * lap - 0.1 * ripple));
    color = mix(color, water.rgb, BEYOND(2.3 + 0.2 * sin(time * 0.9 + along + 2.0) + 0.1 * ripple));
    color = mix(color, deep.rgb, BEYOND(5.0 - 0.25 * lap));

    float wave = fract(time * 0.6 / 3.14159265 + along * 0.04);
    float crest = mix(2.1, 0.4, wave) + 0.1 * ripple;
    float line = BEYOND(crest) - BEYOND(crest + 0.16 * max(sin(along * 2.3) + 0.5, 0.0));
    color = mix(color, foam.rgb, 0.7 * wave * line + 0.5 * Glints(pixel) * smoothstep(2.0, 2.8, offshore));

    result = vec4(color * light * GroundShade(shadowPlace), 1.0);
}
