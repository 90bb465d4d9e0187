#pragma once

#include <span>

#include "engine/render/gpu/resource.h"

namespace Tavo::Gpu {

/// The storage of one RGBA texture.
class Texels : public Resource {
public:
    /// How many textures one draw can read.
    static constexpr int UnitCount = 8;

    Texels(int width, int height, int levelCount);
    ~Texels();

    unsigned Name() const { return name; }

    /// Replaces a whole mip level, bottom row first.
    void Upload(int level, std::span<const Color32> pixels);

    void Bind(int unit, FilterMode newFilter, WrapMode newWrap);

private:
    void Select(int unit);
    void ApplySampling();

    unsigned name = 0;
    int width;
    int height;
    int levelCount;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
};

}  // namespace Tavo::Gpu
