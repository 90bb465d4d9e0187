/*
 * Feeds made-up screen sizes to the helpers that fit cameras, interface and safe area to a device.
 * Screen is global state, so each case configures it before asking. The expected sizes are
 * orthographic ones, half the height of the view, and 768 is the reference that positions and
 * scales are measured against.
 */
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/render/camera.h"
#include "foundation/screen/adaptive_ui_container.h"
#include "foundation/screen/platform_utils.h"
#include "foundation/screen/safe_area.h"
#include "foundation/screen/screen_utilities.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

Ref<Camera> AddMainCamera(float size) {
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    // The helpers are not handed a camera but look for the main one, which this tag marks.
    camera->sceneObject().SetTag("MainCamera");
    camera->SetOrthographicSize(size);
    return camera;
}

TEST(ScreenUtilities, SizesTheCameraByTheScreensClass) {
    using enum VornAppAspectRatio;
    Testing::TestHost host;
    AddMainCamera(768);
    // Some classes have a fixed size. Others keep 1024 units from the centre to the side: 1280 by
    // 1024 gives 1024 / 1.25 = 819.2 and 1100 by 1000 gives 1024 / 1.1 = 930.9. A square screen
    // already follows the portrait sizes.
    const struct {
        Resolution screen;
        VornAppAspectRatio ratio;
        float size;
    } cases[] = {
        {{2048, 1536}, Aspect4by3, 768},      {{1500, 1000}, Aspect3by2, 682},     {{2560, 1600}, Aspect16by10, 682},
        {{1900, 1000}, Aspect16by9, 682},     {{2400, 1080}, Aspect195by90, 900},  {{1280, 1024}, Aspect5by4, 819.2f},
        {{1100, 1000}, AspectOthers, 930.9f}, {{1000, 1000}, Aspect5by4, 1365.3f}, {{1536, 2048}, Aspect4by3, 1024},
        {{1080, 1920}, Aspect16by9, 1152},    {{1080, 2400}, AspectOthers, 1280},
    };
    for (const auto& [screen, ratio, size] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Screen::Configure({.size = screen});
        // The class has to be worked out afresh after the screen changes, or the one from the case
        // before could remain.
        ScreenUtilities::ResetAspect();
        EXPECT_EQ(ScreenUtilities::GetAspectRatio(), ratio);
        EXPECT_NEAR(ScreenUtilities::CalculateCameraSizeToUIView(), size, 0.1);
    }
}

TEST(ScreenUtilities, PlacesAndScalesByTheCamerasSize) {
    Testing::TestHost host;
    AddMainCamera(682)->transform().SetPosition({1, 2, 3});
    // The height follows the camera's distance from the reference: 2 + (682 - 768) = -84. The
    // depth is 10 further than the camera's 3.
    EXPECT_EQ(ScreenUtilities::CalculatePositionToUIView(), Vector3(1, -84, 13));
    EXPECT_FLOAT_EQ(ScreenUtilities::ScaleUnitToPointForLandscapeLargerThan4By3(), 682.0f / 768 * 1.125f);
}

TEST(PlatformUtils, KeepsOnlyAResolutionThatIsLargerBothWays) {
    // 800 by 600 and then 1280 by 720 each exceed the best so far in both directions; 1920 by 720
    // is no higher and is passed over. The density is 254 / 2.54 = 100 pixels per centimetre.
    Screen::Configure({.size = {640, 480}, .dpi = 254, .resolutions = {{800, 600}, {1280, 720}, {1920, 720}}});
    EXPECT_EQ(PlatformUtils::ScreenResolutionX(), 1280);
    EXPECT_FLOAT_EQ(PlatformUtils::PixelsPerCm(), 100);
}

TEST(SafeArea, FallsBackOnFixedInsetsByTheScreensShape) {
    Testing::TestHost host;
    const struct {
        Resolution screen;
        // Where an inset applies it is a twentieth of the longer side: 2400 / 20 = 120, 2000 / 20
        // = 100.
        Vector2 inset;
    } cases[] = {{{2400, 1080}, {120, 0}}, {{2100, 1000}, {0, 0}}, {{1500, 2000}, {0, 100}}, {{1080, 2400}, {0, 0}}};
    for (const auto& [screen, inset] : cases) {
        Screen::Configure({.size = screen});
        const SafeAreaManager manager;
        // The screen is changed after the manager is built, to show that it keeps the figures
        // taken at construction.
        Screen::Configure({});
        Vector2 leftAndBottom, rightAndTop;
        manager.GetOffsetInPixels(leftAndBottom, rightAndTop);
        EXPECT_LT(Distance(leftAndBottom, inset) + Distance(rightAndTop, inset), 0.01f) << screen.width;
        manager.GetRelativeOffset(leftAndBottom, rightAndTop);
        // Relative offsets are fractions of the screen, so multiplying by its size has to give the
        // pixels again.
        EXPECT_LT(Distance(rightAndTop * Vector2(screen.width, screen.height), inset), 0.01f) << screen.width;
    }
}

TEST(AdaptiveUIContainer, FollowsTheCameraOnceItHasStarted) {
    Testing::TestHost host;
    const auto camera = AddMainCamera(682);
    Transform& root = SceneObject::Create()->AddComponent<AdaptiveUIContainer>()->transform();
    root.SetLocalScale(Vector3(2));
    // A message before the container has started must not disturb it; the first step then takes
    // scale 2 and size 682 as the starting point, with y at 682 - 768 = -86.
    EventBus::Broadcast(AdaptiveUIContainer::AdaptMessage);
    host.Step();
    EXPECT_EQ(root.LocalScale(), Vector3(2));
    EXPECT_EQ(root.LocalPosition().y, -86);

    // A change this small is ignored, which spares the layout from tiny camera movements.
    camera->SetOrthographicSize(682.05f);
    host.Step();
    EXPECT_EQ(root.LocalScale(), Vector3(2));
    camera->SetOrthographicSize(341);
    host.Step();
    // Half the camera size halves both the scale and the offset: 2 * 341 / 682 = 1 and -86 / 2 =
    // -43.
    EXPECT_EQ(root.LocalScale(), Vector3(1));
    EXPECT_EQ(root.LocalPosition().y, -43);

    camera->SetOrthographicSize(900);
    camera->SetAspect(1.79f * 2);
    EventBus::Broadcast(AdaptiveUIContainer::AdaptMessage);
    // The message acts at once, without a step. At twice the aspect of 1.79 the starting scale of
    // 2 doubles to 4 in x and y, while z becomes 1.
    EXPECT_EQ(root.LocalScale(), Vector3(4, 4, 1));
    EXPECT_EQ(root.LocalPosition().y, 900 - 768);
}

}  // namespace
}  // namespace Tavo::ToolKit
