#pragma once

#include <cstdint>
#include <string>

namespace Tavo {

/// Asks the app store which campaign led to the installation. The answers are final once `IsDone` is true.
class InstallReferrerPlugin {
public:
    virtual ~InstallReferrerPlugin() = default;

    virtual void ConnectToService() = 0;
    virtual bool IsDone() const = 0;
    /// Empty unless the query failed.
    virtual std::string FailReason() const = 0;
    virtual std::string ReferrerLink() const = 0;
    /// Both times are seconds since 1970-01-01 UTC, and 0 when unknown.
    virtual std::int64_t ReferrerClickTime() const = 0;
    virtual std::int64_t ReferrerInstallTime() const = 0;
};

}  // namespace Tavo
