/*
 * Stateless helpers that measure cameras and rects in world units, stop a camera's clip and adjust
 * text.
 */
#include "interaction/helpers/ui_extensions.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/text/unicode.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::ToolKit {

Bounds CameraExtension::GetBounds(const Camera& camera) {
    // The orthographic size is half the height: 5 with an aspect of 0.5 gives a view 10 high and 5
    // wide.
    const float height = 2 * camera.OrthographicSize();
    return Bounds::FromCenterSize(camera.transform().Position(), {height * camera.Aspect(), height, 0});
}

void CameraExtension::StopAnimations(const Camera& camera) {
    if (const auto player = camera.GetComponent<ClipPlayer>()) player->Stop();
}

Bounds RectTransformExtension::GetWorldBounds(const RectTransform& rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    // Differences along the world axes give the full size only while the rect is not rotated.
    return Bounds::FromCenterSize(rect.transform().Position(),
                                  {bottomRight.x - bottomLeft.x, topLeft.y - bottomLeft.y, 0});
}

std::string StringExtensions::FirstCharToLowerCase(std::string_view text) {
    // Decoded first, so that a first letter of several bytes is changed as a whole. Empty text
    // stays empty.
    std::u32string characters = Unicode::Decode(text);
    if (!characters.empty()) characters.front() = Unicode::ToLower(characters.front());
    return Unicode::Encode(characters);
}

}  // namespace Tavo::ToolKit
