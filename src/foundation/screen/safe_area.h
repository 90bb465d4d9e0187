#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Tavo::ToolKit {

/// Insets from the four edges, as fractions of the screen.
struct ScreenPointsData {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// Knows the part of the screen that no notch, rounded corner or system bar covers.
class ISafeAreaController {
public:
    virtual ~ISafeAreaController() = default;

    /// Whether there is anything to keep clear of.
    virtual bool IsSafeArea() const = 0;
    /// In fractions of the screen, from its bottom left.
    virtual Rect SafeAreaRect() const = 0;
};

/// Measures the screen when it is made, and has fixed insets for devices that report none.
class SafeAreaBaseController : public ISafeAreaController {
public:
    enum class DeviceOrientation { Portrait = 0, Landscape = 1 };

    static DeviceOrientation GetDeviceOrientation();

    bool IsSafeArea() const override { return isSafeArea; }
    Rect SafeAreaRect() const override { return safeAreaRect; }

protected:
    /// Insets, and the aspect from which they apply.
    struct SafeAreaRelativeData {
        float Aspect;
        ScreenPointsData RelativeCutouts;
    };

    SafeAreaBaseController();

    void LoadRectFromRelative();
    void CalculateRectFromRelative(const ScreenPointsData& relativeCutouts);
    Rect CalculateRelativeRect(const Rect& rect) const;

    const DeviceOrientation Orientation;
    const Vector2 ScreenSize;
    bool isSafeArea = false;
    Rect safeAreaRect;
};

/// Takes the safe area that the device reports, and the fixed insets when that is the whole screen.
class SafeAreaDeviceController : public SafeAreaBaseController {
public:
    SafeAreaDeviceController();
};

/// How far from each edge the interface must stay, on the screen as it was when the manager was made.
///
/// Mind the names: `rightBottom` receives the left and bottom insets, and `leftTop` the right and top ones.
class SafeAreaManager {
public:
    SafeAreaManager();

    void GetOffsetInPixels(Vector2& rightBottom, Vector2& leftTop) const;
    /// In fractions of the screen.
    void GetRelativeOffset(Vector2& rightBottom, Vector2& leftTop) const;

private:
    std::shared_ptr<const ISafeAreaController> controller;
    Vector2 screenSize;
};

}  // namespace Tavo::ToolKit
