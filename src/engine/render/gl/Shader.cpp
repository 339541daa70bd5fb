/*
 * Builds a GL program from a pair of source files and sets its uniforms by name. `Use` compiles
 * and links when there is no valid program, which is so at first and again after a lost context.
 * The `Set` overloads act on whichever program is current, so `Use` has to come before them.
 * Sources that cannot be read, compiled or linked end in an `AssetError`, which carries the
 * driver's log where there is one.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/gl/Texture.h"
#include "platform/Files.h"

namespace {

constexpr std::string_view preamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
constexpr std::string_view includeMark = "#include \"";

using LogText = std::array<char, 2048>;

// Puts each included file's text in place of its include, calling itself for includes within that.
// Text included twice appears twice, and files must not include each other in a circle, as nothing
// ends the recursion.
std::string ReadSource(const std::string& file) {
    std::optional<std::string> text = files::Read(AssetPath("shaders") / file);
    if (!text) throw AssetError("shaders/" + file + ": cannot be read");
    for (auto at = text->find(includeMark); at != std::string::npos; at = text->find(includeMark, at)) {
        const std::size_t first = at + includeMark.size();
        const std::size_t end = text->find('"', first);
        text->replace(at, end + 1 - at, ReadSource(text->substr(first, end - first)));
    }
    return *text;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& head) {
    // The head comes first because GLSL demands the version line before any other code.
    const std::string source = head + ReadSource(file);
    const char* text = source.c_str();
    GlName shader;
    // The name frees the shader on return and on a throw alike. One that is attached is only
    // marked by GL and lives on until the program lets go of it.
    shader.Reset(glCreateShader(stage), glDeleteShader);
    glShaderSource(*shader, 1, &text, nullptr);
    glCompileShader(*shader);

    GLint isCompiled = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        LogText log{};
        glGetShaderInfoLog(*shader, log.size(), nullptr, log.data());
        throw AssetError("shaders/" + file + ": " + log.data());
    }
    glAttachShader(program, *shader);
}

}  // namespace

Shader::Shader(std::string name, std::vector<std::string> defines)
    : name(std::move(name)), defines(std::move(defines)) {}

void Shader::Build() {
    std::string head(preamble);
    for (const std::string& define : defines) head += "#define " + define + "\n";

    // Locations belong to one linked program and may differ in the next.
    locations.clear();
    program.Reset(glCreateProgram(), glDeleteProgram);
    AttachStage(*program, GL_VERTEX_SHADER, name + ".vert", head);
    AttachStage(*program, GL_FRAGMENT_SHADER, name + ".frag", head);
    glLinkProgram(*program);

    GLint isLinked = 0;
    glGetProgramiv(*program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        LogText log{};
        glGetProgramInfoLog(*program, log.size(), nullptr, log.data());
        throw AssetError("shaders/" + name + ": " + log.data());
    }
}

void Shader::Use() {
    if (!program) Build();
    glUseProgram(*program);
}

int Shader::Location(std::string_view uniform) {
    // The map's transparent comparison finds a `string_view` without making a string, so only the
    // first lookup of a name allocates.
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string key(uniform);
    // A missing uniform gives -1, which is remembered too. GL ignores values set at -1. The copy
    // in `key` supplies the terminating zero that a `string_view` may lack.
    return locations[key] = glGetUniformLocation(*program, key.c_str());
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    // GLM already stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const Texture& texture, int unit) {
    texture.Bind(unit);
    // A sampler uniform takes the number of the texture unit, not the name of the texture.
    Set(uniform, unit);
}
