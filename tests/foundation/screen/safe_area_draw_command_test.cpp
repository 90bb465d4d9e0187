/*
 * Drives the debug console's safe-area command with its buttons and reads the result from the
 * screen, so console, overlay and rendering are tested together. One pixel near the edge, black
 * without an overlay, tells whether it is tinted.
 */
#include <gtest/gtest.h>

#include "engine/scene/search.h"
#include "foundation/screen/safe_area_drawer.h"
#include "support/console_driver.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

TEST(SafeAreaDrawCommand, CreatesUpdatesAndDestroysOneOverlay) {
    TestHost host({.graphics = true, .development = true});
    AddPixelCamera(Colors::Black);
    const auto isTintedAfter = [&](const char* button) {
        // The console is closed again before the pixel is read, so that its own window cannot
        // colour it.
        DebugConsole::Current()->Open();
        Console::Press(button);
        DebugConsole::Current()->Close();
        host.Step(2);
        return ScreenPixel(1200, 50).b > 0;
    };

    Console::Run("Draw Safe Area");
    EXPECT_TRUE(isTintedAfter("Create/Update"));
    Console::Row("IsDrawSafeArea")->isOn = false;
    // Changing the toggle alone leaves the overlay as it was; the next Create/Update applies it.
    EXPECT_TRUE(isTintedAfter("IsDrawSafeArea"));
    EXPECT_FALSE(isTintedAfter("Create/Update"));
    EXPECT_EQ(FindComponents<SafeAreaDrawer>().size(), 1u);

    isTintedAfter("Destroy");
    // Destroying twice must do no harm.
    isTintedAfter("Destroy");
    EXPECT_FALSE(FindSceneObject("SafeAreaDrawer"));
}

}  // namespace
}  // namespace Tavo::ToolKit
