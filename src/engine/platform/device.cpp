/*
 * Holds the one device that the app talks to and picks a locale that the app supports. Current
 * falls back to a DesktopDevice on first use, and Install swaps the shared pointer.
 */
#include "engine/platform/device.h"

#include <utility>

#include "engine/platform/desktop_device.h"

namespace Tavo {
namespace {

std::shared_ptr<Device>& Installed() {
    static std::shared_ptr<Device> device;
    return device;
}

}  // namespace

Device& Device::Current() {
    if (!Installed()) Installed() = std::make_shared<DesktopDevice>();
    // The reference does not keep the device alive; a later Install may destroy it.
    return *Installed();
}

void Device::Install(std::shared_ptr<Device> device) { Installed() = std::move(device); }

std::optional<DeviceLocale> FirstMatchingLocale(const std::vector<DeviceLocale>& locales,
                                                const std::vector<std::string>& languageTags) {
    // The user's order outranks that of the tags. Only the part before the dash counts, so "zh-TW"
    // matches any "zh" locale.
    for (const DeviceLocale& locale : locales)
        for (const std::string& tag : languageTags)
            if (tag.substr(0, tag.find('-')) == locale.language) return locale;
    return locales.empty() ? std::nullopt : std::optional(locales.front());
}

}  // namespace Tavo
