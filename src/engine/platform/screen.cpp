/*
 * Holds the screen's fixed size and the window's changing one, and converts points between them.
 * `Configure` replaces the facts and resets the window size to match; later window sizes only move
 * and scale the picture. Both conversions start from `PictureArea`, so they stay inverse to each
 * other.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tavo::Screen {
namespace {

struct State {
    Facts facts;
    // Initialized from `facts`, which therefore has to be declared above it.
    Vector2 windowSize{facts.size.width, facts.size.height};
    int sleepTimeout = SystemSleepTimeout;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Configure(Facts facts) {
    // Checked before anything is stored, since the size is a divisor in the conversions below.
    if (facts.size.width <= 0 || facts.size.height <= 0) throw std::invalid_argument("The screen needs a size");
    Current().facts = std::move(facts);
    Current().windowSize = Size();
}

int Width() { return Current().facts.size.width; }
int Height() { return Current().facts.size.height; }
Vector2 Size() { return {Width(), Height()}; }
float Aspect() { return Size().x / Size().y; }
float Dpi() { return Current().facts.dpi; }
Rect SafeArea() { return {0, 0, Size().x, Size().y}; }
const std::vector<Resolution>& Resolutions() { return Current().facts.resolutions; }

ScreenOrientation Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

int SleepTimeout() { return Current().sleepTimeout; }
void SetSleepTimeout(int timeout) { Current().sleepTimeout = timeout; }

Vector2 WindowSize() { return Current().windowSize; }
// At least 1 each way, so that the picture never shrinks to nothing and `FromWindow` can divide by
// its width.
void SetWindowSize(Vector2 size) { Current().windowSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

Rect PictureArea(Vector2 windowSize) {
    const Vector2 size = Size() * std::min(windowSize.x / Size().x, windowSize.y / Size().y);
    const Vector2 corner = (windowSize - size) / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 FromWindow(Vector2 windowPoint) {
    const Rect area = PictureArea(WindowSize());
    // Turns y upwards and removes the bars. With a 1280x720 screen in a 1920x1440 window, the
    // picture is 1920x1080 at (0, 180), and window point (960, 180) gives (640, 720), the middle
    // of the top edge.
    return Vector2(windowPoint.x - area.x, WindowSize().y - windowPoint.y - area.y) * (Size().x / area.width);
}

Vector2 FromWindowFraction(Vector2 fraction) { return FromWindow(fraction * WindowSize()); }

Vector2 ToWindow(Vector2 screenPoint) {
    const Rect area = PictureArea(WindowSize());
    const Vector2 scaled = screenPoint * (area.width / Size().x);
    return {area.x + scaled.x, WindowSize().y - area.y - scaled.y};
}

}  // namespace Tavo::Screen
