uniform sampler2D shadowMap;
uniform vec2 shadowBlur;

// What the shadows leave of the light at a place of the map, given from -1 to 1.
vec3 GroundShade(vec2 place) {
    vec2 uv = place * 0.5 + 0.5;
    vec2 a = shadowBlur * vec2(1.0, 0.4);
    vec2 b = shadowBlur * vec2(-0.4, 1.0);
    vec2 cover = 0.25 * (textureLod(shadowMap, uv + a, 0.0).rg + textureLod(shadowMap, uv - a, 0.0).rg +
                         textureLod(shadowMap, uv + b, 0.0).rg + textureLod(shadowMap, uv - b, 0.0).rg);
    cover *= step(max(abs(place.x), abs(place.y)), 1.0);
    return mix(vec3(1.0), vec3(0.68, 0.72, 0.88), cover.r) * mix(vec3(1.0), vec3(0.2, 0.22, 0.42), 0.3 * cover.g);
}
