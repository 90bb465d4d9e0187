#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace Tavo {

/// Which way up the screen is held.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// A size in whole pixels.
struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// The screen as the app sees it. Its size is fixed at start: a window of another size shows it scaled and centred.
/// Screen pixels start at the bottom left.
namespace Screen {

constexpr int NeverSleep = -1;
constexpr int SystemSleepTimeout = -2;

/// What the screen reports about itself.
struct Facts {
    Resolution size{1280, 720};
    /// 0 when unknown.
    float dpi = 0;
    /// The sizes that the display lists.
    std::vector<Resolution> resolutions{};
};

/// Called at start, by the window or by a test; the window is taken to be of the screen's size.
void Configure(Facts facts);

int Width();
int Height();
Vector2 Size();
float Aspect();
float Dpi();
Rect SafeArea();
ScreenOrientation Orientation();
const std::vector<Resolution>& Resolutions();

/// Seconds, NeverSleep or SystemSleepTimeout. A desktop can only be kept awake or left to its own setting.
int SleepTimeout();
void SetSleepTimeout(int timeout);

/// The window's size, in the units of its mouse events.
Vector2 WindowSize();
void SetWindowSize(Vector2 size);

/// Where the picture lies in a window of the given size: as large as fits, centred.
Rect PictureArea(Vector2 windowSize);

/// The screen position of a point of the window, whose origin is its top left. The bars beside the picture map to
/// positions off the screen.
Vector2 FromWindow(Vector2 windowPoint);

/// The same for a point given as fractions of the window, as touches are.
Vector2 FromWindowFraction(Vector2 fraction);

/// The inverse of FromWindow.
Vector2 ToWindow(Vector2 screenPoint);

}  // namespace Screen
}  // namespace Tavo
