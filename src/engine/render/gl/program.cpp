/*
 * Compiles one pass of a shader from resource text, links it and lists its active uniforms, each
 * tagged with where its value comes from. The setters then go through changes, which compares the
 * value with the one last given for that uniform, so that repeated values cost no OpenGL call. As
 * glUniform calls act on the program in use, this one must be in use before a setter is called.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <array>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

using Source = Program::Source;

constexpr std::pair<std::string_view, Source> ENGINE_UNIFORMS[] = {
    {"_ObjectToWorld", Source::ObjectToWorld},
    {"_ObjectToClip", Source::ObjectToClip},
    {"_WorldToClip", Source::WorldToClip},
    {"_CameraPosition", Source::CameraPosition},
    {"_LightDirection", Source::LightDirection},
    {"_ViewportSize", Source::ViewportSize},
    {"_Time", Source::Time},
};

Source sourceOf(std::string_view uniform) {
    for (const auto& [name, source] : ENGINE_UNIFORMS)
        if (name == uniform) return source;
    // A name outside the table is taken as the material's, so a new engine uniform needs an entry
    // above.
    return Source::Material;
}

std::string logOf(GLuint object, decltype(glGetShaderInfoLog)* getLog) {
    // Zero-filled, so an object without a log gives an empty string; a longer log is cut to 2047
    // characters.
    std::array<char, 2048> text{};
    getLog(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = logOf(shader, glGetShaderInfoLog);
    glDeleteShader(shader);  // It goes with the program.
    return log;
}

}  // namespace

Program::Program(GpuName name, const Shader& shader, int pass) : _name(std::move(name)) {
    const std::string body = "#define PASS " + std::to_string(pass) + "\n" + resources().read("shaders/prelude.glsl") +
                             "\n#line 1\n" + resources().read("shaders/" + shader.name + ".glsl");
    std::string log = attachStage(id(), GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + body);
    log += attachStage(id(), GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + body);
    glLinkProgram(id());

    GLint linked = GL_FALSE;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    // A stage that failed to compile also makes the link fail, so this one check covers both
    // stages, and the message carries all three logs. On the throw, _name is destroyed and gives
    // the program up for deletion.
    if (!linked)
        throw core::FormatError("The shader " + shader.name + " does not compile : " + log +
                                logOf(id(), glGetProgramInfoLog));
    listUniforms();
}

void Program::set(const Uniform& uniform, const Vector4& value) {
    // Held as the first column with the others 0, so vectors and matrices share one kind of
    // record.
    if (!changes(uniform, Matrix4(value, Vector4(0), Vector4(0), Vector4(0)))) return;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
    }
}

void Program::set(const Uniform& uniform, const Matrix4& value) {
    if (changes(uniform, value)) glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &value[0].x);
}

void Program::setUnit(const Uniform& uniform, int unit) {
    if (changes(uniform, Matrix4(static_cast<float>(unit)))) glUniform1i(uniform.location, unit);
}

bool Program::changes(const Uniform& uniform, const Matrix4& value) {
    // The index comes from the address, so the uniform must be an element of uniforms() itself and
    // not a copy. The entry starts empty, so a first value is sent even when it is 0.
    std::optional<Matrix4>& held = _held.at(static_cast<size_t>(&uniform - _uniforms.data()));
    if (held == value) return false;
    held = value;
    return true;
}

void Program::listUniforms() {
    GLint count = 0;
    glGetProgramiv(id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id(), index, name.size(), nullptr, &size, &type, name.data());
        _uniforms.push_back({name.data(), sourceOf(name.data()), type, glGetUniformLocation(id(), name.data())});
    }
    // Runs parallel to _uniforms, which must not grow or be reordered afterwards.
    _held.resize(_uniforms.size());
}

}  // namespace engine
