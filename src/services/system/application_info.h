#pragma once

#include <set>
#include <string>

namespace Tavo::ToolKit {

/// Knows which other apps the device has.
class IApplicationInstallInfo {
public:
    virtual ~IApplicationInstallInfo() = default;
    virtual bool IsInstalled(const std::string& applicationId) const = 0;
};

/// Asks the device.
class ApplicationInstallInfo : public IApplicationInstallInfo {
public:
    bool IsInstalled(const std::string& applicationId) const override;
};

/// Answers from a list, for running without a device.
class SimulatedApplicationInfo : public IApplicationInstallInfo {
public:
    SimulatedApplicationInfo() = default;
    explicit SimulatedApplicationInfo(bool allInstalled) : AllApplicationsInstalled(allInstalled) {}
    explicit SimulatedApplicationInfo(std::set<std::string> installed) : InstalledApplications(std::move(installed)) {}

    bool IsInstalled(const std::string& applicationId) const override {
        return AllApplicationsInstalled || InstalledApplications.contains(applicationId);
    }

    std::set<std::string> InstalledApplications;
    bool AllApplicationsInstalled = false;
};

/// This app's own identity.
namespace BundleInfoBindings {

std::string BundleIdentifier();
std::string BundleVersion();
std::string BundleDisplayName();
/// The display name with the version.
std::string BundleProductName();

}  // namespace BundleInfoBindings

namespace AppVersionPlugin {

std::string GetAppVersion();

}  // namespace AppVersionPlugin
}  // namespace Tavo::ToolKit
