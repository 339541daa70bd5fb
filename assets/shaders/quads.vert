uniform mat4 viewProjection;

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inShape;
layout(location = 3) in vec2 inDetail;
layout(location = 4) in vec4 inClip;
layout(location = 5) in vec4 inColor;
layout(location = 6) in vec4 inStyle;

out vec2 place;
out vec2 uv;
out vec4 color;
flat out vec4 shape;
flat out vec2 detail;
flat out vec4 clip;
flat out vec4 style;

void main() {
    place = inPosition.xy;
    uv = inUv;
    color = inColor;
    shape = inShape;
    detail = inDetail;
    clip = inClip;
    style = inStyle;
    gl_Position = viewProjection * vec4(inPosition, 1.0);
}
