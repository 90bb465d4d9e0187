/*
 * Turns the device's safe area into insets for the interface. Building a manager builds a device
 * controller, whose base measures the screen before its own constructor picks the reported
 * rectangle or the fixed insets. The manager then answers from that stored rectangle, in pixels or
 * fractions. Nothing is measured again later, so a turned screen needs a new manager.
 */
#include "foundation/screen/safe_area.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Tavo::ToolKit {

SafeAreaBaseController::SafeAreaBaseController() : Orientation(GetDeviceOrientation()), ScreenSize(Screen::Size()) {}

SafeAreaBaseController::DeviceOrientation SafeAreaBaseController::GetDeviceOrientation() {
    const ScreenOrientation held = Screen::Orientation();
    const bool landscape = held == ScreenOrientation::LandscapeLeft || held == ScreenOrientation::LandscapeRight;
    return landscape ? DeviceOrientation::Landscape : DeviceOrientation::Portrait;
}

void SafeAreaBaseController::LoadRectFromRelative() {
    constexpr SafeAreaRelativeData Portrait{0.47f, {.Top = 0.05f, .Bottom = 0.05f}};
    constexpr SafeAreaRelativeData Landscape{2.1f, {.Left = 0.05f, .Right = 0.05f}};

    const float aspect = ScreenSize.x / ScreenSize.y;
    const bool portrait = Orientation == DeviceOrientation::Portrait;
    isSafeArea = portrait ? aspect >= Portrait.Aspect : aspect > Landscape.Aspect;
    if (isSafeArea) CalculateRectFromRelative((portrait ? Portrait : Landscape).RelativeCutouts);
}

void SafeAreaBaseController::CalculateRectFromRelative(const ScreenPointsData& relativeCutouts) {
    // The names bind by position, so they must follow the field order of ScreenPointsData.
    const auto [left, top, right, bottom] = relativeCutouts;
    // Insets of 0.05 left and right give x 0.05 and width 0.9, with y 0 and height 1.
    safeAreaRect = {left, bottom, 1 - (left + right), 1 - (bottom + top)};
}

Rect SafeAreaBaseController::CalculateRelativeRect(const Rect& rect) const {
    return Rect::FromPositionSize(rect.Position() / ScreenSize, rect.Size() / ScreenSize);
}

SafeAreaDeviceController::SafeAreaDeviceController() {
    const Rect reported = Screen::SafeArea();
    const bool wholeScreen =
        Approximately(reported.width, ScreenSize.x) && Approximately(reported.height, ScreenSize.y);
    // A full-size report counts as no answer, except on an iPhone, where it is taken as it is.
    if (wholeScreen && Device::Current().Platform() != DevicePlatform::IPhone) {
        LoadRectFromRelative();
    } else {
        isSafeArea = true;
        safeAreaRect = CalculateRelativeRect(reported);
    }
}

SafeAreaManager::SafeAreaManager()
    : controller(std::make_shared<SafeAreaDeviceController>()), screenSize(Screen::Size()) {}

void SafeAreaManager::GetOffsetInPixels(Vector2& rightBottom, Vector2& leftTop) const {
    // The full rectangle stands in when there is no safe area, which makes all the insets zero.
    const Rect safe = controller->IsSafeArea() ? controller->SafeAreaRect() : Rect{0, 0, 1, 1};
    rightBottom = safe.Position() * screenSize;
    // On a 2400 by 1080 screen with 0.05 cut from left and right, the left inset is 120 and the
    // right one 2400 - 2160 - 120 = 120.
    leftTop = screenSize - safe.Size() * screenSize - rightBottom;
}

void SafeAreaManager::GetRelativeOffset(Vector2& rightBottom, Vector2& leftTop) const {
    const Rect safe = controller->IsSafeArea() ? controller->SafeAreaRect() : Rect{0, 0, 1, 1};
    rightBottom = safe.Min();
    leftTop = 1.0f - safe.Max();
}

}  // namespace Tavo::ToolKit
