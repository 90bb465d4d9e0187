#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavo {

/// Lets one publisher's apps on a device read each other's information texts and send each other messages.
class InfoSharePlugin {
public:
    using Texts = std::vector<std::string>;

    /// The actions of `Broadcast`: deliver the payload as messages, or fetch the recipients' information.
    static constexpr const char* MessageAction = "MESSAGE";
    static constexpr const char* InfoRequestAction = "INFOGET";
    /// A message is its time stamp in this pattern, a tab, the sender, a tab and the body.
    static constexpr const char* TimeStampPattern = "yyyy-MM-dd HH:mm:ss";

    virtual ~InfoSharePlugin() = default;

    virtual std::string GetApplicationId() const = 0;
    /// The other apps that take part.
    virtual Texts FindRecipients() const = 0;
    virtual void Broadcast(const Texts& recipients, const std::string& action, const Texts& payload) = 0;

    virtual Texts GetMessages() const = 0;
    virtual void RemoveMessages(int index, int count) = 0;

    /// The apps whose information is held here; unless `all`, only those that still take part.
    virtual Texts GetCachedInfoNames(bool all) const = 0;
    virtual void RemoveCachedInfos(const Texts& packageNames) = 0;
    /// An empty package name means this app.
    virtual std::optional<std::string> GetInfo(const std::string& packageName, const std::string& category) const = 0;
    virtual Texts GetInfoCategories(const std::string& packageName) const = 0;
    /// Writes this app's text of a category; none removes it.
    virtual void SetInfo(const std::string& category, const std::optional<std::string>& data) = 0;
};

}  // namespace Tavo
