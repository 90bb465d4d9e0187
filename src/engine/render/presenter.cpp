/*
 * Starts the GPU code once a window exists, shows the screen's surface in it at the end of a
 * frame, and reads that same surface back for screenshots.
 */
#include "engine/render/presenter.h"

#include "engine/render/draw_state.h"
#include "engine/render/gpu/surface.h"
#include "engine/render/render_texture.h"

namespace Tavo {
namespace {

constexpr int SmoothSamples = 4;
constexpr int TemporaryIdleFrames = 120;
constexpr int PictureIdleFrames = 30;

PixelBox Rounded(const Rect& area) {
    return {RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height)};
}

}  // namespace

Presenter::Presenter(const WindowOptions& options, std::optional<int> samples) : window(options) {
    Gpu::Start();
    ResetScreenSurface(samples.value_or(Gpu::IsSoftwareRenderer() ? 1 : SmoothSamples));
}

Presenter::~Presenter() {
    // Aging first raises every count to at least 1, so a limit of 0 empties the pool. This must
    // come before Gpu::Stop.
    RenderTexture::AgeTemporaries(0);
    ResetScreenSurface(1);
    Gpu::Stop();
}

void Presenter::Present() {
    Gpu::Flush();
    RenderTexture::AgeTemporaries(TemporaryIdleFrames);
    Texture2D::ReleaseIdle(PictureIdleFrames);
    window.Synchronize();
    // Idle textures have aged by now, so they are let go even while the window is hidden.
    if (!window.IsVisible()) return;

    const auto [width, height] = window.PixelSize();
    const PixelBox box = Rounded(Screen::PictureArea({width, height}));
    // The flag tells whether the box fills the window: 800 by 800 in a window of 1000 by 800 gives
    // false.
    SurfaceOf({}).ShowInWindow(box, box.width == width && box.height == height);
    window.Swap();
}

Picture CaptureScreen() {
    const ScopedView screen(View::Of({}));
    Picture picture = Immediate::ReadPixels(Immediate::CurrentView().viewport);
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void SaveScreenshot(const Path& file) { Files::Write(file, EncodePng(CaptureScreen())); }

}  // namespace Tavo
