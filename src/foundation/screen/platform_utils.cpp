/*
 * Caches the display's resolution and density, where guessing the density may itself start the
 * resolution search, since the iPhone and Android guesses go by pixel size.
 */
#include "foundation/screen/platform_utils.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Tavo::ToolKit::PlatformUtils {
namespace {

constexpr float CmPerInch = 2.54f;

// A zero side means not found yet, which is what makes the getters start a search.
Resolution largest;

int IPhoneDpi(int width) {
    switch (width) {
        case 640: return 326;
        case 1024: return 132;
        case 2048: return 264;
        default: return 163;
    }
}

int AndroidDpi(int width, int height) {
    if (const int reported = Device::Current().Display().densityDpi; reported > 0) return reported;
    // Sorting the sides makes the guess the same however the device is held: 1280 by 720 and 720
    // by 1280 both give 320.
    const auto [shorter, longer] = std::minmax(width, height);
    if (shorter >= 720 && longer >= 960) return 320;
    if (shorter >= 480 && longer >= 640) return 240;
    if (shorter >= 320 && longer >= 470) return 160;
    return 120;
}

int FallbackDpi() {
    switch (Device::Current().Platform()) {
        case DevicePlatform::MacEditor:
        case DevicePlatform::MacPlayer: return 72;
        case DevicePlatform::IPhone: return IPhoneDpi(ScreenResolutionX());
        case DevicePlatform::Android: return AndroidDpi(ScreenResolutionX(), ScreenResolutionY());
        default: return 96;
    }
}

}  // namespace

void GetScreenResolution() {
    for (const Resolution& listed : Screen::Resolutions()) {
        if (listed.width > largest.width && listed.height > largest.height) largest = listed;
    }
    if (largest.width == 0) largest.width = Screen::Width();
    if (largest.height == 0) largest.height = Screen::Height();
}

int ScreenResolutionX() {
    if (largest.width == 0) GetScreenResolution();
    return largest.width;
}

int ScreenResolutionY() {
    if (largest.height == 0) GetScreenResolution();
    return largest.height;
}

float PixelsPerCm() {
    // Worked out on the first call and not again, so a later change of screen goes unnoticed. At
    // 96 dots per inch it is about 37.8.
    static const float density = (Screen::Dpi() > 0 ? Screen::Dpi() : static_cast<float>(FallbackDpi())) / CmPerInch;
    return density;
}

}  // namespace Tavo::ToolKit::PlatformUtils
