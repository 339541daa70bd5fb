in vec3 placeAndStrength;
out vec4 result;

void main() {
    float cover = 1.0 - smoothstep(0.3, 1.0, length(placeAndStrength.xy));
    result = vec4(0.0, cover * placeAndStrength.z, 0.0, 1.0);
}
