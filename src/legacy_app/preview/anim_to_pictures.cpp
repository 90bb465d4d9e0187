/*
 * Renders a camera off screen at a fixed interval of frames and saves the pictures as PNG.
 * WhenStarted fixes the picture size, EachFrame sets the time scale and decides when to capture,
 * and Capture renders, reads back and writes.
 */
#include "legacy_app/preview/anim_to_pictures.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void AnimToPictures::Describe(Type<AnimToPictures>& type) {
    type.Field("path", &AnimToPictures::path)
        .Field("scaleFrame", &AnimToPictures::scaleFrame)
        .Field("play", &AnimToPictures::play)
        .Field("speed", &AnimToPictures::speed)
        .Field("skip", &AnimToPictures::skip)
        .Method("SetPlay", &AnimToPictures::SetPlay);
}

void AnimToPictures::WhenStarted() {
    Time::SetScale(0);
    camera = GetComponent<Camera>();
    // The orthographic size is half the view's height: size 5 at scale 100 gives 1000 pixels.
    const float height = scaleFrame * 2 * camera->OrthographicSize();
    target = New<RenderTexture>(ToInt(height * camera->Aspect()), ToInt(height));
    picture = New<Texture2D>(target->Width(), target->Height());
}

void AnimToPictures::EachFrame() {
    Time::SetScale(play ? speed : 0);
    // With skip at 3 the counter lets 3, 2 and 1 pass and captures at 0, every fourth frame. A
    // pause leaves it untouched.
    if (!play || framesToSkip-- > 0) return;
    framesToSkip = skip;
    Capture(fmt::format("{}_{:03}.png", path, frameNumber++));
}

void AnimToPictures::Capture(const std::string& file) {
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(nullptr);

    // ReadPixels takes from the active render texture, so the target is active just for the read.
    const Ref<RenderTexture> active = RenderTexture::Active();
    RenderTexture::SetActive(target);
    picture->ReadPixels({0, 0, target->Width(), target->Height()});
    RenderTexture::SetActive(active);
    Files::Write(file, picture->EncodeToPng());
}

}  // namespace Tavo::Plimsy
