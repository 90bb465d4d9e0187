#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using namespace Testing;

constexpr int Width = 480;
constexpr int Height = 240;

/// Soft sprites turned and scaled down, world text small and large, a canvas of sliced and tinted images with labels,
/// and a burst of particles, in the colours given.
void SpawnScene(TestHost& host, const std::string& ink, const std::string& panel) {
    host.Spawn(R"({"position": [60, 170], "rotation": 30, "scale": [0.7, 0.7, 1],
        "components": {"SpriteRenderer": {"sprite": "Art/Particles/star", "color": ")" +
               ink + R"("}}})");
    host.Spawn(R"({"position": [150, 170], "rotation": 10, "scale": [0.2, 0.2, 1],
        "components": {"SpriteRenderer": {"sprite": "Art/UI/circle", "color": ")" +
               ink + R"("}}})");
    host.Spawn(R"({"position": [120, 90], "components": {"WorldText": {"text": "Cat", "fontSize": 48, "color": ")" +
               ink + R"("}}})");
    host.Spawn(R"({"position": [120, 40], "components": {"WorldText": {"text": "a small label", "fontSize": 14,
        "color": ")" +
               ink + R"("}}})");
    host.Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {"anchor": "BottomRight", "pivot": [1, 0], "sizeDelta": [200, 120],
            "anchoredPosition": [-10, 10]}, "Image": {"sprite": "Art/UI/panel_white", "mode": "Sliced", "color": ")" +
               panel + R"("}},
         "children": [{"components": {"RectTransform": {"anchor": "Fill"}, "RichText": {"text": "Hello!", "fontSize": 40,
            "alignment": "Center", "fontStyle": "Bold", "color": ")" +
               ink + R"("}}}]}]})");
    host.Spawn(R"({"position": [390, 190], "components": {"ParticleSystem": {"playAutomatically": true,
        "sprite": "Art/Particles/star", "emission": {"bursts": [{"count": 12}]}, "particles": {"lifetime": 2,
        "speed": [40, 80], "size": [10, 24], "rotation": [0, 360], "color": [[0, ")" +
               ink + R"("], [1, ")" + ink + R"("]]}}}})");
    host.Step(20);
}

// Drawn in the background's own colour, every soft edge, glyph and particle must vanish: a blend or a filter that
// darkens the edges of what it draws shows up as a fringe.
TEST(Look, SoftEdgesInTheBackgroundsColourLeaveNoFringe) {
    TestHost host({.graphics = true, .width = Width, .height = Height});
    const Color paper = *ParseHtmlColor("#fff4d6");
    AddPixelCamera(paper);
    SpawnScene(host, "#fff4d6", "#fff4d6");
    Screenshot("look_vanishing");
    int fringes = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) fringes += LooksLike(ScreenPixel(x, y), paper) ? 0 : 1;
    }
    EXPECT_EQ(fringes, 0);
}

TEST(Look, EdgesAreSmoothAndColoursTrue) {
    TestHost host({.graphics = true, .width = Width, .height = Height});
    AddPixelCamera(*ParseHtmlColor("#fff4d6"));
    SpawnScene(host, "#3d3466", "#bfe6ff");
    Screenshot("look");
    // Across the small circle's upper edge the ink fades in over a pixel or two, rather than in one step.
    int between = 0;
    for (int y = 170; y < 210; ++y) {
        const Color32 pixel = ScreenPixel(150, y);
        between += pixel.r > 0x45 && pixel.r < 0xf8 ? 1 : 0;
    }
    EXPECT_GE(between, 1);
    EXPECT_LE(between, 3);
    EXPECT_TRUE(LooksLike(ScreenPixel(150, 170), *ParseHtmlColor("#3d3466")));
}

}  // namespace
}  // namespace Tavo
