layout(location = 0) in vec2 corner;
layout(location = 1) in vec3 centerAndStrength;
layout(location = 2) in vec4 axes;
uniform mat4 toMap;
out vec3 placeAndStrength;

void main() {
    vec2 ground = centerAndStrength.xy + axes.xy * corner.x + axes.zw * corner.y;
    placeAndStrength = vec3(corner, centerAndStrength.z);
    gl_Position = toMap * vec4(ground.x, 0.0, ground.y, 1.0);
}
