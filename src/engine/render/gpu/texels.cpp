/*
 * Holds a texture's storage and binds it to the units that shaders read. Creation, Upload and Bind
 * go through Select, which flushes the queue, makes the unit active and notes the texture in
 * bound; ApplySampling then acts on whatever Select bound last. Bind skips all of it when unit and
 * sampling already fit, so draws with the same texture stay in one batch.
 */
#include "engine/render/gpu/texels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace Tavo::Gpu {
namespace {

/// Uploads use a unit of their own, so that they never disturb the textures of a draw that is being set up.
constexpr int UploadUnit = Texels::UnitCount;

std::array<const Texels*, Texels::UnitCount + 1> bound{};

GLint Minification(FilterMode filter, bool mipmaps) {
    if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mipmaps) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint ToGl(WrapMode wrap) {
    if (wrap == WrapMode::Clamp) return GL_CLAMP_TO_EDGE;
    return wrap == WrapMode::Repeat ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

}  // namespace

Texels::Texels(int width, int height, int levelCount) : width(width), height(height), levelCount(levelCount) {
    glGenTextures(1, &name);
    Select(UploadUnit);
    glTexStorage2D(GL_TEXTURE_2D, levelCount, GL_RGBA8, width, height);
    ApplySampling();
}

Texels::~Texels() {
    // Done even for a void texture, or a later one at the same address would pass for bound.
    std::ranges::replace(bound, this, nullptr);
    if (!IsValid()) return;
    Flush();
    glDeleteTextures(1, &name);
}

void Texels::Upload(int level, std::span<const Color32> pixels) {
    Select(UploadUnit);
    // Sizes halve with each level but stop at 1: at level 7, 256 by 64 becomes 2 by 1.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, std::max(width >> level, 1), std::max(height >> level, 1), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
}

void Texels::Bind(int unit, FilterMode newFilter, WrapMode newWrap) {
    const bool sameSampling = newFilter == filter && newWrap == wrap;
    if (bound[unit] == this && sameSampling) return;
    Select(unit);
    filter = newFilter;
    wrap = newWrap;
    // Sampling belongs to the texture, not the unit, so the change holds wherever it is bound.
    if (!sameSampling) ApplySampling();
}

void Texels::Select(int unit) {
    Flush();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    bound[unit] = this;
}

void Texels::ApplySampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Minification(filter, levelCount > 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(wrap));
}

}  // namespace Tavo::Gpu
