#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/ref.h"
#include "engine/render/picture.h"

namespace Tavo {
class Camera;
class RenderTexture;
}  // namespace Tavo

/// Looking at what was drawn. The host needs `graphics`.
namespace Tavo::Testing {

/// A main camera at z = -100 whose world x and y are the screen's pixels.
Ref<Camera> AddPixelCamera(Color background = Colors::Black);

/// A pixel of the last frame, counted from the bottom left; always opaque.
Color32 ScreenPixel(int x, int y);

/// What a render texture holds, as it is stored.
Picture PictureOf(const Ref<RenderTexture>& texture);

/// For EXPECT_TRUE: no channel differs by more than `tolerance` of 255.
testing::AssertionResult LooksLike(Color32 actual, Color expected, int tolerance = 3);

/// Writes the last frame to screenshots/<name>.png in the build folder, for people to look at.
void Screenshot(std::string_view name);

}  // namespace Tavo::Testing
