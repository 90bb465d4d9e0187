#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"

/// Information texts and messages that the maker's apps on one device share. On a device without the plug-in every
/// operation does nothing and answers nothing.
namespace Tavo::ToolKit::AndroidInfoShare {

using Texts = std::vector<std::string>;

/// A message from another app.
struct Message {
    /// `MinDateTime` when it cannot be read.
    DateTime timeStamp = MinDateTime;
    std::string text;
    std::string body;

    bool operator==(const Message&) const = default;
};

/// Whether the plug-in is there; it is looked for once.
bool Initialize();
std::string ApplicationId();
Texts FindRecipients();

void SendMessages(const Texts& messages, const Texts& recipients);
void SendMessages(const std::string& message, const Texts& recipients);
std::vector<Message> GetMessages();
void RemoveMessages(int index = 0, int count = std::numeric_limits<int>::max());
/// Drops old messages, so that about `count` of them, or `size` characters, remain.
void ClipMessages(int size, int count);

/// Asks the apps whose information is not cached yet to send it.
void RequestInfo();
Texts GetCachedInfoNames(bool all);
void RemoveCachedInfos(const Texts& packageNames);

std::optional<std::string> GetInfo(const std::string& packageName, const std::string& category);
/// This app's own.
std::optional<std::string> GetInfo(const std::string& category);
void SetInfo(const std::string& category, const std::optional<std::string>& data);
Texts GetInfoCategories(const std::string& packageName);

/// For categories that hold lists: the elements of all apps together, and adding to this app's own.
Texts GetInfoElements(const std::string& category, const std::string& separator);
void AddInfoElement(const std::string& category, const std::string& element, const std::string& separator);

}  // namespace Tavo::ToolKit::AndroidInfoShare
