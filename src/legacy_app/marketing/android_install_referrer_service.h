#pragma once

#include <optional>
#include <string>

#include "engine/core/wall_clock.h"
#include "engine/platform/install_referrer_plugin.h"
#include "foundation/singletons/global_singleton.h"

namespace Tavo::ToolKit::Legacy {

/// Asks the store, once for each installation, which campaign led to it, and keeps the answer.
class AndroidInstallReferrerService : public GlobalSingletonBehaviour<AndroidInstallReferrerService> {
public:
    /// The "utm_" parameters of the store link. The times are UTC, and are not stored.
    struct InstallReferrerInfo {
        static void Describe(Type<InstallReferrerInfo>& type);

        std::optional<DateTime> InstallTime;
        std::optional<DateTime> ClickTime;
        std::string Source;
        std::string Medium;
        std::string Campaign;
        std::string Term;
        std::string Content;
    };

    /// The engine preference with the record as JSON; empty when the store had nothing to tell.
    static constexpr const char* PrefsKey = "AndroidInstallReferrerData";

    /// The start-up hook: makes the service, and has it join the app's start-up sequence.
    static void AddToInitialization();
    /// Nothing for a link without any "name=value". The times are seconds since 1970, and 0 when unknown.
    static std::optional<InstallReferrerInfo> ParseLink(std::string_view link, std::int64_t clickSeconds,
                                                        std::int64_t installSeconds);

    /// Reads the stored answer, or else starts the query. Harmless twice.
    void Init();
    /// Whether an earlier run had asked already.
    bool IsInited() const { return isInited; }
    const std::optional<InstallReferrerInfo>& ReferrerInfo() const { return referrerInfo; }
    const std::string& LastFailReason() const { return lastFailReason; }

private:
    void WhenStarted() override { Init(); }

    bool ReadSavedData();
    Routine Query();
    /// One poll; false while the plug-in is still at work.
    bool GetReferrerData(const InstallReferrerPlugin& plugin);

    std::optional<InstallReferrerInfo> referrerInfo;
    std::string lastFailReason;
    bool isInited = false;
    bool hasAsked = false;
};

}  // namespace Tavo::ToolKit::Legacy
