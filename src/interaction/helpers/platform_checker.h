/*
 * Asks the current device at each call whether its platform is Android.
 */
#pragma once

#include "engine/platform/device.h"

namespace Tavo::ToolKit::PlatformChecker {

inline bool IsAndroidPlatform() { return Device::Current().Platform() == DevicePlatform::Android; }

}  // namespace Tavo::ToolKit::PlatformChecker
