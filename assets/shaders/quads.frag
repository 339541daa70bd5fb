// Everything that QuadBatch draws. The result has premultiplied alpha.
//
//   kind           uv                 shape                             detail
//   sprite         on the page
//   tiled          in tiles           the sprite's corners on the page
//   radial         0 to 1             the same                          the wedge's middle and half width
//   rounded        from the middle    half size, top and bottom radius  stroke, softness
//   arc            from the middle    radius, thickness                 the wedge's middle and half width
//   glyph          on the sheet       the cell's corners
//   glyphOutline   on the sheet       the same                          width and drop in ems
const int solid = 0, sprite = 1, tiled = 2, radial = 3, rounded = 4, arc = 5, glyph = 6, glyphOutline = 7;

const float pi = 3.1415927;
// Leans to the larger mipmap: icons are mostly shown smaller than they were baked, and would blur.
const float sharpness = 0.7;

uniform mediump sampler2DArray sprites;
// Places on it are given as if it were a page, numbered after the last one.
uniform mediump sampler2D portraits;
uniform int portraitPage;
uniform vec2 pageToSheet;
uniform sampler2D glyphs;
uniform vec2 glyphSheetEms;

in vec2 place;
in vec2 uv;
in vec4 color;
flat in vec4 shape;
flat in vec2 detail;
flat in vec4 clip;
// The kind, the page, and grayscale and additive from 0 to 255.
flat in vec4 style;

out vec4 result;

// How uv changes from one pixel to the next, right and up.
mat2 uvSteps;

float cover(float depthInside, float edgeWidth) {
    return clamp(0.5 + depthInside / max(edgeWidth, 1e-6), 0.0, 1.0);
}

// The length of a pixel in uv, across an edge with that normal.
float pixelAcross(vec2 normal) {
    return length(normal * uvSteps) / max(length(normal), 1e-6);
}

float wedgeCover(vec2 point) {
    if (detail.y >= pi - 1e-4) return 1.0;
    vec2 middle = vec2(sin(detail.x), cos(detail.x));
    float angle = atan(abs(point.x * middle.y - point.y * middle.x) + 1e-9, dot(point, middle));
    return cover((detail.y - angle) * length(point), pixelAcross(vec2(point.y, -point.x)));
}

float roundedCover() {
    float radius = uv.y > 0.0 ? shape.z : shape.w;
    vec2 past = abs(uv) - shape.xy + radius;
    float depth = radius - length(max(past, 0.0)) - min(max(past.x, past.y), 0.0);
    vec2 normal = min(past.x, past.y) > 0.0 ? past * sign(uv) : past.x > past.y ? vec2(1, 0) : vec2(0, 1);
    float edge = max(pixelAcross(normal), detail.y);
    float share = cover(depth, edge) - (detail.x > 0.0 ? cover(depth - detail.x, edge) : 0.0);
    return detail.y > 0.0 ? smoothstep(0.0, 1.0, share) : share;
}

float arcCover() {
    float depth = shape.x - length(uv);
    float edge = pixelAcross(uv);
    return (cover(depth, edge) - (shape.y < shape.x ? cover(depth - shape.y, edge) : 0.0)) * wedgeCover(uv);
}

float glyphDepth(float emsAbove) {
    return textureLod(glyphs, clamp(uv + vec2(0.0, emsAbove / glyphSheetEms.y), shape.xy, shape.zw), 0.0).r;
}

float glyphCover(bool isOutline) {
    float edge = (length(uvSteps[0] * glyphSheetEms) + length(uvSteps[1] * glyphSheetEms)) / 2.0;
    float depth = glyphDepth(0.0);
    float fill = cover(depth, edge);
    if (!isOutline) return fill;
    // Leaves out what would darken the letter that is drawn over it, when both are faded.
    float beside = (1.0 - fill) / max(1.0 - color.a * fill, 1e-4);
    return cover(max(depth, glyphDepth(detail.y)) + detail.x, edge) * beside;
}

vec4 picture(int kind) {
    vec2 span = kind == sprite ? vec2(1.0) : shape.zw - shape.xy;
    vec2 at = kind == sprite ? uv : shape.xy + span * (kind == tiled ? fract(uv) : uv);
    vec2 stepRight = uvSteps[0] * span * sharpness, stepUp = uvSteps[1] * span * sharpness;
    vec4 texel;
    if (int(style.y + 0.5) != portraitPage) {
        texel = textureGrad(sprites, vec3(at, style.y), stepRight, stepUp);
    } else {
        texel = textureGrad(portraits, at * pageToSheet, stepRight * pageToSheet, stepUp * pageToSheet);
    }
    return kind == radial ? texel * wedgeCover(uv - 0.5) : texel;
}

vec4 unpainted(int kind) {
    if (kind == solid) return vec4(1.0);
    if (kind <= radial) return picture(kind);
    if (kind == rounded) return vec4(roundedCover());
    if (kind == arc) return vec4(arcCover());
    return vec4(glyphCover(kind == glyphOutline));
}

void main() {
    uvSteps = mat2(dFdx(uv), dFdy(uv));
    vec4 base = unpainted(int(style.x + 0.5));
    bool isShown = all(greaterThanEqual(place, clip.xy)) && all(lessThanEqual(place, clip.zw));
    float opacity = isShown ? clamp(color.a, 0.0, 1.0) : 0.0;

    vec3 rgb = clamp(base.rgb * color.rgb, 0.0, base.a);
    rgb = mix(rgb, vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), style.z / 255.0);
    result = vec4(rgb, base.a * (1.0 - style.w / 255.0)) * opacity;
}
