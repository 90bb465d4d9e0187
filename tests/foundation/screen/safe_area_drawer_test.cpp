/*
 * Renders the overlay onto a wide, low screen and samples pixels on both sides of the inset's
 * edge, which falls between x = 20 and x = 24. First the side strips are tinted, then the area
 * between them.
 */
#include "foundation/screen/safe_area_drawer.h"

#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

TEST(SafeAreaDrawer, TintsTheCutoutsOrTheSafeArea) {
    TestHost host({.graphics = true, .width = 440, .height = 200});
    const auto drawer = SceneObject::Create()->AddComponent<SafeAreaDrawer>();
    drawer->Initialize(true, false, false);
    host.Step();
    for (const int x : {20, 420}) EXPECT_TRUE(LooksLike(ScreenPixel(x, 100), {0.3f, 0, 0}));
    EXPECT_TRUE(LooksLike(ScreenPixel(24, 100), Colors::Black));

    // New flags on a living drawer must show after one step, without a second Initialize.
    drawer->UpdateData(false, true, true);
    host.Step();
    EXPECT_TRUE(LooksLike(ScreenPixel(20, 195), Colors::Black));
    EXPECT_TRUE(LooksLike(ScreenPixel(24, 195), {0, 0.3f, 0.3f}));
}

}  // namespace
}  // namespace Tavo::ToolKit
