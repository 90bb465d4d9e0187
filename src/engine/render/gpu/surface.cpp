/*
 * Draws into off-screen pictures and copies them to other surfaces, memory or the window. With
 * samples, triangles land in sampledFrame, and Resolve copies them into frame, whose texture the
 * other methods read. The unresolved flag tells when that copy is due. All surfaces share the
 * variable target, and a method that binds another framebuffer to draw into ends with
 * RestoreBinding, which puts the target's back.
 */
#include "engine/render/gpu/surface.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Tavo::Gpu {
namespace {

Surface* target = nullptr;

/// Lifts the clip rectangle for a while, since it also cuts clears and copies.
class Unclipped {
public:
    Unclipped() {
        Flush();
        glDisable(GL_SCISSOR_TEST);
    }
    ~Unclipped() {
        if (wasClipped) glEnable(GL_SCISSOR_TEST);
    }

private:
    // Read before the constructor's body runs, so it sees the test as SetClip left it. The
    // device's own record is not told of the change, which is why the destructor must undo it.
    bool wasClipped = glIsEnabled(GL_SCISSOR_TEST);
};

GLuint BindNewFrame() {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return frame;
}

}  // namespace

Surface::Surface(int width, int height, int samples) : width(width), height(height), texels(width, height, 1) {
    const Unclipped unclipped;
    frame = BindNewFrame();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texels.Name(), 0);
    if (samples > 1) {
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        glGenRenderbuffers(1, &sampleBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, sampleBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), GL_RGBA8, width, height);
        sampledFrame = BindNewFrame();
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampleBuffer);
        unresolved = true;
    }
    // Clears the frame bound last, which is the sampled one if there is one; unresolved then
    // brings the clear into the texture.
    Clear(Color(0, 0, 0, 0));
    RestoreBinding();
}

Surface::~Surface() {
    if (target == this) target = nullptr;
    if (!IsValid()) return;
    Flush();
    glDeleteFramebuffers(1, &frame);
    glDeleteFramebuffers(1, &sampledFrame);
    glDeleteRenderbuffers(1, &sampleBuffer);
}

void Surface::Bind() {
    unresolved = sampledFrame != 0;
    if (target == this) return;
    Flush();
    target = this;
    RestoreBinding();
}

Texels& Surface::Picture() {
    Resolve();
    return texels;
}

void Surface::Read(const PixelBox& box, std::span<Color32> pixels) {
    // Without samples Resolve returns early, and triangles still waiting would be missing from
    // what is read.
    Flush();
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Surface::CopyTo(const PixelBox& box, Surface& other) {
    Resolve();
    const Unclipped unclipped;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.frame);
    glBlitFramebuffer(box.x, box.y, box.x + box.width, box.y + box.height, 0, 0, other.width, other.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    RestoreBinding();
}

void Surface::ShowInWindow(const PixelBox& box, bool fillsWindow) {
    Resolve();
    const Unclipped unclipped;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!fillsWindow) Clear(Color(0, 0, 0, 1));
    const bool scaled = box.width != width || box.height != height;
    glBlitFramebuffer(0, 0, width, height, box.x, box.y, box.x + box.width, box.y + box.height, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    RestoreBinding();
}

void Surface::Resolve() {
    if (!unresolved) return;
    const Unclipped unclipped;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // While this is the target, more triangles may follow without another Bind, so the flag stays
    // up and each later call copies again.
    unresolved = target == this;
    RestoreBinding();
}

void Surface::DropSamples() {
    if (!sampledFrame) return;
    Resolve();
    glDeleteFramebuffers(1, &sampledFrame);
    glDeleteRenderbuffers(1, &sampleBuffer);
    sampledFrame = sampleBuffer = 0;
    unresolved = false;
    // Deleting the bound framebuffer leaves the window bound, so a target that dropped its samples
    // must get its plain frame bound instead.
    RestoreBinding();
}

void Surface::RestoreBinding() {
    glBindFramebuffer(GL_FRAMEBUFFER, target && target->IsValid() ? target->DrawingFrame() : 0);
}

}  // namespace Tavo::Gpu
