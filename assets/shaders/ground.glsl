uniform sampler2D shadowMap;
uniform vec2 shadowBlur;
// The middle of the map on the ground, and half its size.
uniform vec4 shadowArea;
// How dark the clouds' shadows are, and how far they have drifted, as an angle.
uniform vec2 clouds;

// Whole frequencies, so that the pattern repeats after a full turn of the drift.
float CloudCover(vec2 place) {
    vec2 p = (shadowArea.xy + place * shadowArea.zw) * 0.02 + clouds.y;
    float body = sin(19.0 * p.x + 1.3 * sin(11.0 * p.y)) + sin(17.0 * p.y + 1.7 * sin(9.0 * p.x));
    float billows = sin(67.0 * p.x + 2.0 * sin(43.0 * p.y)) + sin(59.0 * p.y + 2.0 * sin(37.0 * p.x));
    return smoothstep(0.1, 0.9, body + 0.16 * billows);
}

// What the shadows leave of the light at a place of the map, given from -1 to 1.
vec3 GroundShade(vec2 place) {
    vec2 uv = place * 0.5 + 0.5;
    vec2 a = shadowBlur * vec2(1.0, 0.4);
    vec2 b = shadowBlur * vec2(-0.4, 1.0);
    vec2 cover = 0.25 * (textureLod(shadowMap, uv + a, 0.0).rg + textureLod(shadowMap, uv - a, 0.0).rg +
                         textureLod(shadowMap, uv + b, 0.0).rg + textureLod(shadowMap, uv - b, 0.0).rg);
    cover *= step(max(abs(place.x), abs(place.y)), 1.0);
    if (clouds.x > 0.0) cover.r = max(cover.r, clouds.x * CloudCover(place));
    return mix(vec3(1.0), vec3(0.68, 0.72, 0.88), cover.r) * mix(vec3(1.0), vec3(0.2, 0.22, 0.42), 0.3 * cover.g);
}
