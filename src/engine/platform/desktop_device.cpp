/*
 * Answers the app's questions about the machine through SDL, POSIX calls and the XDG folders.
 * Queries ask the system afresh each time, while the two plug-ins are made on first request and
 * then kept. Links and other apps are started as separate programs through Spawn, and apps are
 * found by their desktop entries, so IsAppInstalled and LaunchApp share one lookup.
 */
#include "engine/platform/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/platform/file_info_share.h"
#include "engine/platform/install_referrer_plugin.h"
#include "engine/platform/screen.h"

namespace Tavo {
namespace {

namespace fs = std::filesystem;

/// Recent enough for everything that the app asks by level, the list of locales above all.
constexpr int ReportedApiLevel = 33;
constexpr float BaselineDpi = 160;

/// No store installs a desktop build, so the query always ends without a referrer.
class NoStoreReferrer : public InstallReferrerPlugin {
public:
    // The call itself completes the query: IsDone holds from here on, and FailReason gives its
    // text instead of an empty one.
    void ConnectToService() override { asked = true; }
    bool IsDone() const override { return asked; }
    std::string FailReason() const override { return asked ? "The app was not installed from a store" : ""; }
    std::string ReferrerLink() const override { return {}; }
    std::int64_t ReferrerClickTime() const override { return 0; }
    std::int64_t ReferrerInstallTime() const override { return 0; }

private:
    bool asked = false;
};

// A variable that is set but empty counts as unset and gives the fallback.
std::string Environment(const char* name, const std::string& fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::optional<fs::path> FindDesktopEntry(const std::string& packageId) {
    // A slash would lead out of the applications folder, and a NUL would cut the path short. The
    // explicit length 2 keeps the NUL in the set, where a plain literal would end before it.
    if (packageId.empty() || packageId.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return std::nullopt;
    // The user's own folder comes first, so an entry there wins over the system's. With neither
    // variable set, the search goes through .local/share in the home folder, /usr/local/share and
    // /usr/share.
    std::istringstream folders(Environment("XDG_DATA_HOME", Environment("HOME") + "/.local/share") + ":" +
                               Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path entry = fs::path(folder) / "applications" / (packageId + ".desktop");
        // Relative folders are passed over, as their meaning would hang on the working directory.
        // The error code keeps an unreadable folder from ending the search with an exception.
        if (std::error_code ignored; entry.is_absolute() && fs::is_regular_file(entry, ignored)) return entry;
    }
    return std::nullopt;
}

/// Starts a program with exactly these arguments, no shell between, and does not wait for it.
void Spawn(std::vector<std::string> arguments) {
    // These point into the strings of `arguments`, which is this function's own copy and stays
    // alive through the call. The closing null marks the end of the list.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno, and looks the program up in PATH.
    if (const int error = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ))
        throw std::system_error(error, std::generic_category(), "Cannot start " + arguments[0]);
    // Someone must wait for the child, or it would stay behind as a zombie after it ends. Its exit
    // code is dropped.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

/// Desktop locales have no script, which Chinese needs to tell its two forms apart.
std::string ScriptOf(const DeviceLocale& locale) {
    if (locale.language != "zh" || locale.country.empty()) return {};
    // "zh" with "TW" gives "Hant", with "CN" it gives "Hans".
    return locale.country == "TW" || locale.country == "HK" || locale.country == "MO" ? "Hant" : "Hans";
}

}  // namespace

DesktopDevice::DesktopDevice(bool isTelevision) : isTelevision(isTelevision) {}

// Defined here because the header only declares the plug-in classes, and a unique_ptr needs the
// full type to destroy its object.
DesktopDevice::~DesktopDevice() = default;

int DesktopDevice::ApiLevel() const { return ReportedApiLevel; }

std::string DesktopDevice::Description() const {
    utsname system{};
    uname(&system);
    return fmt::format("Desktop, {} {} on {}", system.sysname, system.release, system.machine);
}

DisplayMetrics DesktopDevice::Display() const {
    const float dpi = Screen::Dpi();
    // At 96 dots per inch the density is 96 / 160 = 0.6.
    return {.density = dpi / BaselineDpi,
            .densityDpi = int(std::lround(dpi)),
            .widthPixels = Screen::Width(),
            .heightPixels = Screen::Height(),
            .scaledDensity = dpi / BaselineDpi,
            .xdpi = dpi,
            .ydpi = dpi};
}

std::vector<DeviceLocale> DesktopDevice::Locales() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> list(SDL_GetPreferredLocales(), SDL_free);
    std::vector<DeviceLocale> locales;
    // SDL ends the list with an entry that has no language, and one SDL_free releases all of it.
    // If SDL knows no locales, the list is null and the result empty.
    for (const SDL_Locale* entry = list.get(); entry && entry->language; ++entry) {
        DeviceLocale locale{.language = entry->language, .country = entry->country ? entry->country : ""};
        locale.script = ScriptOf(locale);
        // "C" and "POSIX" are settings that name no language.
        if (locale.language != "C" && locale.language != "POSIX") locales.push_back(std::move(locale));
    }
    return locales;
}

std::int64_t DesktopDevice::FreeBytes(const fs::path& folder) const {
    // Counts what an ordinary process may use, which can be less than what is free. This overload
    // throws if the folder cannot be queried.
    return std::int64_t(fs::space(folder).available);
}

// Looks only at the machine's own interfaces and sends nothing, so true means that a running one
// other than loopback has an IPv4 or IPv6 address, not that the internet answers.
bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOutside = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (leadsOutside && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void DesktopDevice::OpenLink(const std::string& link) {
    if (link.empty() || link.starts_with('-')) return;  // The opener would take it for an option.
    try {
        Spawn({"xdg-open", link});
    } catch (const std::exception& error) {
        // A missing opener is only logged, so the caller sees no exception. What the opener does
        // once it has started goes unnoticed.
        EngineLog::Warning(error.what());
    }
}

void DesktopDevice::Share(const SharedText& shared) {
    // The text must be in the file before the opener is started, as that runs on its own. The type
    // and the chooser title are not used.
    const fs::path file = Application::DataFolder() / "shared.txt";
    Files::Write(file, shared.text);
    EngineLog::Info("The shared text is in " + file.string());
    OpenLink(file.string());
}

bool DesktopDevice::IsAppInstalled(const std::string& packageId) const {
    return FindDesktopEntry(packageId).has_value();
}

void DesktopDevice::LaunchApp(const std::string& packageId) {
    const auto entry = FindDesktopEntry(packageId);
    if (!entry) throw std::runtime_error("The app " + packageId + " is not installed");
    // The full path makes gio launch the very entry that was found. Unlike in OpenLink, a failure
    // to start reaches the caller.
    Spawn({"gio", "launch", entry->string()});
}

// The device owns the plug-in, so the pointer is good only as long as the device. Creating it
// writes to the shared file, which therefore stays untouched until someone asks.
InfoSharePlugin* DesktopDevice::InfoShare() {
    if (!infoShare)
        infoShare = std::make_unique<FileInfoShare>(Application::DataFolder() / "infoshare.json",
                                                    Application::Info().identifier);
    return infoShare.get();
}

InstallReferrerPlugin* DesktopDevice::InstallReferrer() {
    if (!installReferrer) installReferrer = std::make_unique<NoStoreReferrer>();
    return installReferrer.get();
}

}  // namespace Tavo
