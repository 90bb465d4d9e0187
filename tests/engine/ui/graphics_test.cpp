/*
 * Renders small canvases and compares single pixels with expected colors, then checks text that
 * follows the current language. ScreenPixel counts from the bottom left, and a step must run
 * before it is read. The positions sit close to the edges in question, so changing a screen or
 * element size means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo {
namespace {

using namespace Testing;

TEST(UiPicture, GroupsFadeClipsCutAndFillsShowTheirShare) {
    TestHost host({.graphics = true, .width = 400, .height = 100});
    AddPixelCamera();
    host.Spawn(R"({"components": {"Canvas": {"mode": "Camera", "planeDistance": 50}, "RowLayout": {}}, "children": [
        {"components": {"Image": {"color": "red"}}, "children": [{"components": {"Image": {"color": "blue"}, "CanvasGroup": {"alpha": 0.5}}}]},
        {"components": {"RectTransform": {}}, "children": [{"components": {"RectTransform": {"sizeDelta": 40}, "RectClip": {}},
            "children": [{"rotation": 45, "components": {"Image": {}}}]}]},
        {"components": {"Image": {"fillAmount": 0.25}}},
        {"components": {"Image": {"fillAmount": 0.3, "fillDirection": "Clockwise"}}}]})");
    host.Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RectTransform": {"anchor": "BottomLeft", "sizeDelta": 20}, "Image": {"color": "#00ff00"}}}]})");
    host.Step();

    // The row gives each child 100 by 100. Blue at half strength over red makes (0.5, 0, 0.5). The
    // clip covers x 130 to 170, so 168 is white and 173 is cut. A fill of 0.25 ends at x 225,
    // between 222 and 228. Clockwise 0.3 is 108 degrees from the top around (350, 50): (397, 97)
    // at 45 and (390, 45) at about 97 are filled, while (380, 20) at 135 and (340, 90) at about
    // 346 are not.
    const struct {
        int x, y;
        Color expected;
    } probes[] = {{5, 5, Colors::Green},    {50, 50, {0.5f, 0, 0.5f}}, {168, 68, Colors::White},
                  {173, 50, Colors::Black}, {222, 50, Colors::White},  {228, 50, Colors::Black},
                  {397, 97, Colors::White}, {390, 45, Colors::White},  {380, 20, Colors::Black},
                  {340, 90, Colors::Black}};
    for (const auto& [x, y, expected] : probes) EXPECT_TRUE(LooksLike(ScreenPixel(x, y), expected)) << x << ", " << y;
}

TEST(UiPicture, ASlicedImageKeepsItsBorder) {
    TestHost host({.graphics = true, .width = 200, .height = 100});
    const auto texture = New<Texture2D>(3, 3);
    texture->SetPixels(std::vector(9, Colors::Red));
    // Must follow SetPixels, which would paint the center red again.
    texture->SetPixel(1, 1, Colors::Blue);
    // Blending between texels would mix red into the single blue one.
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    const auto canvas = host.Spawn(R"({"components": {"Canvas": {}, "Image": {"mode": "Sliced", "borderScale": 10}}})");
    // A border of one texel at scale 10 is 10 pixels wide, so 8 is still red and (12, 12) is
    // already blue. Plain stretching would make each texel over 30 pixels high and leave (12, 12)
    // red.
    canvas->GetComponent<Image>()->SetSprite(New<Sprite>(texture, Rect{0, 0, 3, 3}, Vector2(0.5f), 1, Vector4(1)));
    host.Step();
    EXPECT_TRUE(LooksLike(ScreenPixel(8, 50), Colors::Red));
    EXPECT_TRUE(LooksLike(ScreenPixel(12, 12), Colors::Blue));
    EXPECT_TRUE(LooksLike(ScreenPixel(100, 92), Colors::Red));
}

TEST(UiPicture, WorldTextHasAFaceAndAnOutlineOutsideIt) {
    TestHost host({.graphics = true, .width = 200, .height = 200});
    AddPixelCamera();
    host.Spawn(R"({"position": [100, 100], "components": {"WorldText":
        {"text": "l", "fontSize": 200, "color": "red", "outlineWidth": 0.8, "outlineColor": "blue"}}})");
    host.Step();
    // The three points walk right from the middle of the letter: face, outline, then background.
    EXPECT_TRUE(LooksLike(ScreenPixel(100, 100), Colors::Red));
    EXPECT_TRUE(LooksLike(ScreenPixel(120, 100), Colors::Blue));
    EXPECT_TRUE(LooksLike(ScreenPixel(140, 100), Colors::Black));
}

TEST(LocalizedText, FollowsTheLanguageAndItsDirection) {
    TestHost host;
    Localization::SetSourceLoader([] {
        return LocalizationSource{{{"English", "en"}, {"Arabic", "ar"}}, {{"cat", {{"en", "Cat"}, {"ar", "قط"}}}}};
    });
    std::vector<std::string> announced;
    // Subscribed before the text is spawned, so that the first "Cat" is heard as well.
    RichText::TextChanged.Subscribe([&](RichText& text) { announced.push_back(text.Text()); });
    const auto text =
        host.Spawn(R"({"components": {"WorldText": {}, "LocalizedText": {"term": "cat"}}})")->GetComponent<RichText>();
    host.Step(2);
    // Languages are chosen by name, while the terms are stored under the code, here "ar".
    Localization::SetCurrentLanguage("Arabic");
    host.Step(2);
    // Two steps each time, but one announcement per change.
    EXPECT_EQ(announced, (std::vector<std::string>{"Cat", "قط"}));
    EXPECT_TRUE(text->Style().rightToLeft);
}

}  // namespace
}  // namespace Tavo
