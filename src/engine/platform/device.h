#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavo {

class InfoSharePlugin;
class InstallReferrerPlugin;

/// The kinds of system that a device can report.
enum class DevicePlatform {
    MacEditor = 0,
    MacPlayer = 1,
    IPhone = 8,
    Android = 11,
    StoreAppX86 = 18,
    StoreAppX64 = 19,
    StoreAppArm = 20,
    TvOS = 31,
};

/// What a device says about its display; all zero where it does not know.
struct DisplayMetrics {
    float density = 0;  ///< 1 at 160 dots per inch.
    int densityDpi = 0;
    int widthPixels = 0;
    int heightPixels = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;
};

/// A language as the user has chosen it on the device, such as "zh", "Hant", "TW"; the last two may be empty.
struct DeviceLocale {
    std::string language;
    std::string script;
    std::string country;

    bool operator==(const DeviceLocale&) const = default;
};

/// What the app allows the platform to report about its use. The desktop reports nothing, whatever is allowed.
struct UsageReporting {
    bool analytics = true;
    bool deviceStatistics = true;
    bool initializeOnStartup = true;
    bool limitUserTracking = false;
    bool performanceReporting = true;
};

/// A text on its way to another app, which the user picks from a list with that title.
struct SharedText {
    std::string text;
    std::string type;
    std::string chooserTitle;
};

/// Everything that the app asks of the machine it runs on. Main thread only; a query that fails throws.
class Device {
public:
    /// The installed device; the desktop until another is installed.
    static Device& Current();
    static void Install(std::shared_ptr<Device> device);

    virtual ~Device() = default;

    virtual DevicePlatform Platform() const = 0;
    /// The Android API level.
    virtual int ApiLevel() const = 0;
    /// Maker, model and operating system, for people to read.
    virtual std::string Description() const = 0;
    virtual bool IsTelevision() const = 0;
    virtual DisplayMetrics Display() const = 0;
    /// The user's languages, the favourite first.
    virtual std::vector<DeviceLocale> Locales() const = 0;
    /// Bytes left for the app on the file system that holds `folder`.
    virtual std::int64_t FreeBytes(const std::filesystem::path& folder) const = 0;
    virtual bool IsNetworkReachable() const = 0;

    /// Hands a link to whatever app the system has for it.
    virtual void OpenLink(const std::string& link) = 0;
    virtual void Share(const SharedText& shared) = 0;
    virtual bool IsAppInstalled(const std::string& packageId) const = 0;
    /// Starts another app afresh, in a task of its own. Throws when it cannot be started.
    virtual void LaunchApp(const std::string& packageId) = 0;

    /// The plug-ins; null on a device that lacks them.
    virtual InfoSharePlugin* InfoShare() = 0;
    virtual InstallReferrerPlugin* InstallReferrer() = 0;

    UsageReporting usageReporting;
};

/// The first of the user's locales whose language one of the tags names, else the favourite; none without locales.
std::optional<DeviceLocale> FirstMatchingLocale(const std::vector<DeviceLocale>& locales,
                                                const std::vector<std::string>& languageTags);

}  // namespace Tavo
