/*
 * Sets up a camera that maps world units to screen pixels, and reads back, compares and saves what
 * was drawn. The readers put a ScopedView in place first, because ReadPixels takes its pixels from
 * the current view.
 */
#include "support/pixels.h"

#include <cstdlib>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/immediate.h"
#include "engine/render/presenter.h"
#include "support/test_host.h"

namespace Tavo::Testing {

Ref<Camera> AddPixelCamera(Color background) {
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({Screen::Size() / 2.0f, -100});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    // The orthographic size is half the visible height. On a 1280 by 720 screen the camera stands
    // at (640, 360) and sees 360 units up and down, so y runs from 0 to 720.
    camera->SetOrthographicSize(Screen::Size().y / 2);
    camera->SetBackgroundColor(background);
    return camera;
}

Color32 ScreenPixel(int x, int y) {
    const ScopedView screen(View::Of({}));
    Color32 pixel = Immediate::ReadPixels({x, y, 1, 1}).At(0, 0);
    pixel.a = 255;
    return pixel;
}

Picture PictureOf(const Ref<RenderTexture>& texture) {
    const ScopedView view(View::Of(texture));
    return Immediate::ReadPixels({0, 0, texture->Width(), texture->Height()});
}

testing::AssertionResult LooksLike(Color32 actual, Color expected, int tolerance) {
    const Color32 wanted = ToColor32(expected);
    // The worst of the four channels decides, alpha included: differences of 1, 0, 4 and 0 fail a
    // tolerance of 3.
    const int difference = std::max({std::abs(actual.r - wanted.r), std::abs(actual.g - wanted.g),
                                     std::abs(actual.b - wanted.b), std::abs(actual.a - wanted.a)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << ToHtmlColor(ToColor(actual)) << ", not "
                                       << ToHtmlColor(expected);
}

void Screenshot(std::string_view name) { SaveScreenshot(BuildFolder() / "screenshots" / (std::string(name) + ".png")); }

}  // namespace Tavo::Testing
