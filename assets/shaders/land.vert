layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
uniform mat4 toMap;
uniform vec3 origin;
uniform vec3 light;
out vec3 surface;
out vec2 shadowPlace;

void main() {
    vec4 world = vec4(origin + position, 1.0);
    surface = color.rgb * light;
    shadowPlace = (toMap * world).xy;
    gl_Position = viewProjection * world;
}
