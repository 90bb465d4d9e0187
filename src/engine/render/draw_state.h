#pragma once

#include <array>

#include "engine/render/immediate.h"
#include "engine/render/property_block.h"

namespace Tavo {

namespace Gpu {
class Surface;
}

/// Turns a style and a view into the state of the context, which must exist.
class DrawState {
public:
    DrawState(const DrawStyle& style, const View& view);

    /// The passes to draw, from the first to before the last. There may be none.
    int FirstPass() const { return firstPass; }
    int EndPass() const { return endPass; }

    /// Sets the context up for a pass; false when its shader is broken.
    bool Apply(int pass) const;

private:
    Vector4 NumbersOf(PropertyId id) const;
    Texture& TextureOf(PropertyId id) const;

    const DrawStyle& style;
    const View& view;
    const Material& material;
    Shader* shader = nullptr;
    /// Where values are looked for, the first that has one winning.
    std::array<const PropertyBlock*, 5> sources{};
    int firstPass = 0;
    int endPass = 0;
};

/// The picture behind a view's target. The screen's is kept from frame to frame.
Gpu::Surface& SurfaceOf(const Ref<RenderTexture>& target);

/// Drops the screen's picture; the next one has this many samples.
void ResetScreenSurface(int samples);

}  // namespace Tavo
