#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/Gpu.h"

class Texture;

/// The program made of assets/shaders/NAME.vert and NAME.frag, compiled when first used. The version line and the
/// precisions are put in front of both, and `#include "file"` lines are followed.
class Shader {
public:
    explicit Shader(std::string name, std::vector<std::string> defines = {});

    /// Throws `AssetError` when it does not compile.
    void Use();

    // For the shader in use. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value) { Set(uniform, value.ToVec4()); }
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, const Texture& texture, int unit = 0);

private:
    void Build();
    int Location(std::string_view uniform);

    std::string name;
    std::vector<std::string> defines;
    GlName program;
    std::map<std::string, int, std::less<>> locations;
};
