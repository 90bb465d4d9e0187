/*
 * Compiles and links a pair of shader stages, lists the uniforms they read, and sends values to
 * them only when the bits change. The constructor runs Attach for each stage, links, and lets
 * ListUniforms give every listed texture its unit. Set and SetWorldToClip write to whichever
 * program is current, so Use has to come first. Each change flushes the queue beforehand, as
 * waiting triangles need the old values.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/render/gpu/texels.h"

namespace Tavo::Gpu {
namespace {

const Program* inUse = nullptr;

using Text = std::array<char, 2048>;

/// Answers the compiler's complaint, which is empty when all is well.
std::string Attach(GLuint program, GLenum kind, const std::string& code) {
    const GLuint stage = glCreateShader(kind);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    Text complaint{};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(stage, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, stage);
    // Only marks the stage: being attached, it lives until the program is deleted.
    glDeleteShader(stage);
    return complaint.data();
}

std::optional<int> ComponentCount(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D: return 0;
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        default: return std::nullopt;
    }
}

/// Compares bits, so that a NaN equals itself.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Program::Program(const std::string& vertexCode, const std::string& fragmentCode) : name(glCreateProgram()) {
    std::string complaints = Attach(name, GL_VERTEX_SHADER, vertexCode);
    complaints += Attach(name, GL_FRAGMENT_SHADER, fragmentCode);
    // Runs even after a failed compile; the link then fails as well, and the compile messages win
    // over the link log.
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Text complaint{};
        glGetProgramInfoLog(name, complaint.size(), nullptr, complaint.data());
        // The destructor does not run when a constructor throws, so the name is freed here.
        glDeleteProgram(name);
        throw std::runtime_error(complaints.empty() ? complaint.data() : complaints);
    }
    ListUniforms();
}

Program::~Program() {
    if (inUse == this) inUse = nullptr;
    if (!IsValid()) return;
    Flush();
    glDeleteProgram(name);
}

void Program::ListUniforms() {
    Use();
    worldToClipLocation = glGetUniformLocation(name, "worldToClip");

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    int freeUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        Text uniformName{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, uniformName.size(), nullptr, &length, &type, uniformName.data());
        const std::optional<int> components = ComponentCount(type);
        // Skips types that Set cannot send, such as a matrix, and textures past the eighth.
        if (!components || (components == 0 && freeUnit == Texels::UnitCount)) continue;

        Uniform uniform{uniformName.data(), glGetUniformLocation(name, uniformName.data()), *components};
        if (components == 0) {
            uniform.unit = freeUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        uniforms.push_back(std::move(uniform));
    }
}

void Program::Use() {
    if (inUse == this) return;
    Flush();
    glUseProgram(name);
    inUse = this;
}

void Program::Set(std::size_t uniform, const Vector4& value) {
    Uniform& slot = uniforms[uniform];
    // Linking sets uniforms to zero, which is also how the slot starts, so an equal first value
    // can be skipped too.
    if (SameBits(slot.value, value)) return;
    Flush();
    slot.value = value;
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // Three components pick index 2, glUniform3fv, which reads x, y and z.
    setters.at(slot.components - 1)(slot.location, 1, &value.x);
}

void Program::SetWorldToClip(const Matrix4& matrix) {
    if (SameBits(worldToClip, matrix)) return;
    Flush();
    worldToClip = matrix;
    glUniformMatrix4fv(worldToClipLocation, 1, GL_FALSE, &matrix[0][0]);
}

}  // namespace Tavo::Gpu
