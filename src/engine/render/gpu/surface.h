#pragma once

#include <span>

#include "engine/render/gpu/texels.h"

namespace Tavo::Gpu {

/// A picture that can be drawn into and then read as a texture. It starts transparent black.
class Surface : public Resource {
public:
    /// With more than one sample the edges of triangles are smoothed, as far as the driver can.
    Surface(int width, int height, int samples);
    ~Surface();

    /// Makes this the target of what is drawn next.
    void Bind();

    /// What has been drawn so far.
    Texels& Picture();

    /// Copies a box that lies inside the surface, bottom row first.
    void Read(const PixelBox& box, std::span<Color32> pixels);

    /// Scales a box over all of another surface, which has one sample.
    void CopyTo(const PixelBox& box, Surface& other);

    /// Scales the picture into a box of the window's buffer, and blackens the rest.
    void ShowInWindow(const PixelBox& box, bool fillsWindow);

    /// Keeps what the samples hold in the picture, and frees them. What is drawn into it afterwards is not smoothed.
    void DropSamples();

private:
    void Resolve();
    unsigned DrawingFrame() const { return sampledFrame ? sampledFrame : frame; }
    static void RestoreBinding();

    int width;
    int height;
    Texels texels;
    unsigned frame = 0;
    unsigned sampledFrame = 0;
    unsigned sampleBuffer = 0;
    /// The samples may hold something that the texels lack.
    bool unresolved = false;
};

}  // namespace Tavo::Gpu
