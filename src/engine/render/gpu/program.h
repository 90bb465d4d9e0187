#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/gpu/resource.h"

namespace Tavo::Gpu {

/// A linked pair of shader stages.
class Program : public Resource {
public:
    /// A float, vector or texture that the stages read.
    struct Uniform {
        std::string name;
        int location = -1;
        /// 1 to 4, or 0 for a texture.
        int components = 0;
        /// The unit that a texture is read from.
        int unit = 0;
        Vector4 value{0};
    };

    /// Throws with the compiler's message when the code is wrong.
    Program(const std::string& vertexCode, const std::string& fragmentCode);
    ~Program();

    std::span<const Uniform> Uniforms() const { return uniforms; }

    /// Makes this the program of what is drawn next. The setters may only be called while it is.
    void Use();
    void Set(std::size_t uniform, const Vector4& value);
    void SetWorldToClip(const Matrix4& matrix);

private:
    void ListUniforms();

    unsigned name = 0;
    std::vector<Uniform> uniforms;
    int worldToClipLocation = -1;
    Matrix4 worldToClip{0.0f};
};

}  // namespace Tavo::Gpu
