#pragma once

/// The display's size and density, each found on first use and then kept.
namespace Tavo::ToolKit::PlatformUtils {

/// Looks again for the largest listed resolution; the screen's own size stands in when none is listed.
void GetScreenResolution();
int ScreenResolutionX();
int ScreenResolutionY();

/// Guessed from the platform and the resolution when the screen reports no density.
float PixelsPerCm();

}  // namespace Tavo::ToolKit::PlatformUtils
