/*
 * Replaces the platform's device with one whose answers are public fields and whose requests are
 * kept in lists for a test to read. Queries that go through Answer throw while isBroken is set;
 * the platform, description, network state and plugin getters reply regardless.
 */
#pragma once

#include <set>
#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/info_share_plugin.h"
#include "engine/platform/install_referrer_plugin.h"

namespace Tavo::Testing {

/// A device whose answers a test sets, and which notes what it was asked to do.
class FakeDevice : public Device {
public:
    /// Makes a new one the current device.
    static FakeDevice& Install() {
        const auto device = std::make_shared<FakeDevice>();
        // The local pointer ends with this function, so the returned reference lives on only
        // through the share handed over here.
        Device::Install(device);
        return *device;
    }

    DevicePlatform Platform() const override { return platform; }
    int ApiLevel() const override { return Answer(apiLevel); }
    std::string Description() const override { return "Fake device"; }
    bool IsTelevision() const override { return Answer(isTelevision); }
    DisplayMetrics Display() const override { return Answer(display); }
    std::vector<DeviceLocale> Locales() const override { return Answer(locales); }
    std::int64_t FreeBytes(const std::filesystem::path&) const override { return Answer(freeBytes); }
    bool IsNetworkReachable() const override { return isNetworkReachable; }

    void OpenLink(const std::string& link) override { openedLinks.push_back(link); }
    void Share(const SharedText& shared) override { sharedTexts.push_back(shared); }
    bool IsAppInstalled(const std::string& packageId) const override {
        return Answer(installedApps.contains(packageId));
    }
    void LaunchApp(const std::string& packageId) override {
        // The check goes through Answer, so a broken device throws here too. A refused launch is
        // not noted, so launchedApps holds only apps that were installed when launched.
        if (!IsAppInstalled(packageId)) throw std::runtime_error("No such app");
        launchedApps.push_back(packageId);
    }

    // Null until a test sets the field, which keeps ownership of the plugin.
    InfoSharePlugin* InfoShare() override { return infoShare.get(); }
    InstallReferrerPlugin* InstallReferrer() override { return installReferrer.get(); }

    DevicePlatform platform = DevicePlatform::Android;
    int apiLevel = 33;
    bool isTelevision = false;
    DisplayMetrics display;
    std::vector<DeviceLocale> locales = {{"en", "", "US"}};
    // Eight GiB. The cast comes before the shift because the result does not fit in a 32-bit int.
    std::int64_t freeBytes = std::int64_t(8) << 30;
    bool isNetworkReachable = true;
    std::set<std::string> installedApps;
    std::shared_ptr<InfoSharePlugin> infoShare;
    std::shared_ptr<InstallReferrerPlugin> installReferrer;
    /// Makes the queries throw.
    bool isBroken = false;

    std::vector<std::string> openedLinks;
    std::vector<SharedText> sharedTexts;
    std::vector<std::string> launchedApps;

private:
    template <class T>
    T Answer(T value) const {
        // Read on every call, so a test can break the device and mend it midway.
        if (isBroken) throw std::runtime_error("The device does not answer");
        return value;
    }
};

}  // namespace Tavo::Testing
