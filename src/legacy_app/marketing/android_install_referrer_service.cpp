/*
 * Finds out which campaign led to the installation and keeps the answer in the engine preferences.
 * `Init` looks for a stored answer first; without one it starts a routine that connects to the
 * plug-in, polls it until it is done or the waits run out, and stores what the link yielded. The
 * presence of the key, whatever it holds, tells a later run not to ask again.
 */
#include "legacy_app/marketing/android_install_referrer_service.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/core/type.h"
#include "engine/platform/device.h"
#include "engine/platform/engine_prefs.h"
#include "legacy_app/debug/debug.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit::Legacy {
namespace {

using Info = AndroidInstallReferrerService::InstallReferrerInfo;

// Five waits of 1 s allow up to six polls, since the last wait is followed by one more.
constexpr int MaxWaits = 5;
constexpr float SecondsBetweenPolls = 1;

constexpr std::pair<std::string_view, std::string Info::*> Parameters[] = {
    {"utm_source", &Info::Source}, {"utm_medium", &Info::Medium},   {"utm_campaign", &Info::Campaign},
    {"utm_term", &Info::Term},     {"utm_content", &Info::Content},
};

/// Nothing for 0, and for a number that no date can hold.
std::optional<DateTime> TimeOf(std::int64_t seconds) {
    // A larger number of seconds would overflow when converted to the clock's own unit, so the
    // range is checked first.
    constexpr auto Limit = std::chrono::duration_cast<std::chrono::seconds>(TimeSpan::max()).count();
    if (seconds == 0 || seconds > Limit || seconds < -Limit) return std::nullopt;
    return DateTime(std::chrono::seconds(seconds));
}

/// Null when the device has no plug-in, or it fails.
InstallReferrerPlugin* Connect() {
    try {
        InstallReferrerPlugin* plugin = Device::Current().InstallReferrer();
        if (plugin) plugin->ConnectToService();
        return plugin;
    } catch (const std::exception& exception) {
        Debug::LogError(exception);
        return nullptr;
    }
}

}  // namespace

void Info::Describe(Type<Info>& type) {
    // The two times are left out, so a record read back from the preferences has neither.
    type.Field("Source", &Info::Source)
        .Field("Medium", &Info::Medium)
        .Field("Campaign", &Info::Campaign)
        .Field("Term", &Info::Term)
        .Field("Content", &Info::Content);
}

void AndroidInstallReferrerService::AddToInitialization() {
    AppState::AndroidInstallReferrerServiceInitialization.Subscribe(Instance().Get(),
                                                                    &AndroidInstallReferrerService::Init);
}

std::optional<Info> AndroidInstallReferrerService::ParseLink(std::string_view link, std::int64_t clickSeconds,
                                                             std::int64_t installSeconds) {
    Info info;
    info.InstallTime = TimeOf(installSeconds);
    info.ClickTime = TimeOf(clickSeconds);
    bool hasParameter = false;
    for (const std::string_view piece : Strings::Split(link, '&')) {
        auto parts = Strings::Split(piece, '=');
        std::erase(parts, "");
        if (parts.size() < 2) continue;
        // Set before the name is looked up, so a link such as "x=1" still gives a record, with all
        // its texts empty.
        hasParameter = true;
        for (const auto& [name, field] : Parameters) {
            // From "utm_source=shop&utm_medium=banner", `Source` becomes "shop" and `Medium`
            // "banner". If a name comes twice, the later value wins.
            if (parts[0] == name) info.*field = parts[1];
        }
    }
    return hasParameter ? std::optional(info) : std::nullopt;
}

void AndroidInstallReferrerService::Init() {
    // The start-up event and `WhenStarted` both lead here. `isInited` covers a stored answer, and
    // `hasAsked` a query that has begun in this run.
    if (isInited || hasAsked) return;
    isInited = ReadSavedData();
    if (!isInited) StartRoutine(Query());
}

bool AndroidInstallReferrerService::ReadSavedData() {
    if (!EnginePrefs::HasKey(PrefsKey)) return false;
    try {
        referrerInfo = FromJson<std::optional<Info>>(Json::Parse(EnginePrefs::GetString(PrefsKey)));
    } catch (const FormatError&) {
        // Text that cannot be read leaves no record, yet the result is still true, so the store is
        // not asked again.
        referrerInfo.reset();
    }
    return true;
}

Routine AndroidInstallReferrerService::Query() {
    hasAsked = true;
    // The device, and with it the plug-in, lasts for the run.
    if (const InstallReferrerPlugin* plugin = Connect()) {
        for (int waits = 0; !GetReferrerData(*plugin) && waits < MaxWaits; ++waits)
            co_await Seconds(SecondsBetweenPolls);
    }
    EnginePrefs::SetString(PrefsKey, referrerInfo ? ToJson(*referrerInfo).Print() : "");
    // Only a found record is saved at once; otherwise the key is set without a save from here.
    if (referrerInfo) EnginePrefs::Save();
}

bool AndroidInstallReferrerService::GetReferrerData(const InstallReferrerPlugin& plugin) {
    std::string link;
    std::int64_t clickSeconds = 0;
    std::int64_t installSeconds = 0;
    try {
        if (!plugin.IsDone()) return false;
        lastFailReason = plugin.FailReason();
        // A reported failure also ends the polling, with the reason kept and the record left
        // empty.
        if (!lastFailReason.empty()) return true;
        link = plugin.ReferrerLink();
        clickSeconds = plugin.ReferrerClickTime();
        installSeconds = plugin.ReferrerInstallTime();
    } catch (const std::exception& exception) {
        // Whatever was read before the exception is still used: if only the click time fails, the
        // link is parsed and both times stay unknown. The polling ends here too.
        fmt::print("{}\n", ExceptionText(exception));
    }
    referrerInfo = ParseLink(link, clickSeconds, installSeconds);
    return true;
}

}  // namespace Tavo::ToolKit::Legacy
