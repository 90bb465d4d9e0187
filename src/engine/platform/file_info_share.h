#pragma once

#include <filesystem>

#include "engine/platform/info_share_plugin.h"

namespace Tavo {

/// Information sharing through one file: the apps that use the same file see each other.
class FileInfoShare : public InfoSharePlugin {
public:
    /// Enters the app in the file. A file that cannot be read counts as empty.
    FileInfoShare(std::filesystem::path file, std::string applicationId);

    std::string GetApplicationId() const override { return applicationId; }
    Texts FindRecipients() const override;
    void Broadcast(const Texts& recipients, const std::string& action, const Texts& payload) override;

    Texts GetMessages() const override;
    void RemoveMessages(int index, int count) override;

    Texts GetCachedInfoNames(bool all) const override;
    void RemoveCachedInfos(const Texts& packageNames) override;
    std::optional<std::string> GetInfo(const std::string& packageName, const std::string& category) const override;
    Texts GetInfoCategories(const std::string& packageName) const override;
    void SetInfo(const std::string& category, const std::optional<std::string>& data) override;

private:
    std::filesystem::path file;
    std::string applicationId;
};

}  // namespace Tavo
