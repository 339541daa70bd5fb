layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
uniform mat4 toMap;
uniform vec3 origin;
out vec2 place;
out vec2 shadowPlace;

void main() {
    vec4 world = vec4(origin + position, 1.0);
    place = position.xz;
    shadowPlace = (toMap * world).xy;
    gl_Position = viewProjection * world;
}
