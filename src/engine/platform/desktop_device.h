#pragma once

#include <memory>

#include "engine/platform/device.h"

namespace Tavo {

/// A Linux desktop that presents itself as an Android device. Other apps are known by their desktop entries.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(bool isTelevision = false);
    ~DesktopDevice() override;

    DevicePlatform Platform() const override { return DevicePlatform::Android; }
    int ApiLevel() const override;
    std::string Description() const override;
    bool IsTelevision() const override { return isTelevision; }
    DisplayMetrics Display() const override;
    std::vector<DeviceLocale> Locales() const override;
    std::int64_t FreeBytes(const std::filesystem::path& folder) const override;
    bool IsNetworkReachable() const override;

    void OpenLink(const std::string& link) override;
    /// The desktop has no chooser: the text goes to "shared.txt" in the data folder, which is then opened.
    void Share(const SharedText& shared) override;
    bool IsAppInstalled(const std::string& packageId) const override;
    void LaunchApp(const std::string& packageId) override;

    InfoSharePlugin* InfoShare() override;
    InstallReferrerPlugin* InstallReferrer() override;

private:
    bool isTelevision;
    std::unique_ptr<InfoSharePlugin> infoShare;
    std::unique_ptr<InstallReferrerPlugin> installReferrer;
};

}  // namespace Tavo
