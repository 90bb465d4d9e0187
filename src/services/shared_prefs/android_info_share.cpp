/*
 * Shares texts and messages between apps by handing each request to the platform's
 * `InfoSharePlugin`. Public functions go through `Call`, which has `Initialize` look for the
 * plug-in and returns an empty result when there is none, so callers need no check of their own.
 * On top of that plain forwarding, raw messages are split into time, text and body, old messages
 * are clipped, and lists kept as one joined text are taken apart, merged without duplicates and
 * joined again.
 */
#include "services/shared_prefs/android_info_share.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/platform/device.h"
#include "engine/platform/info_share_plugin.h"

namespace Tavo::ToolKit::AndroidInfoShare {
namespace {

// A null plug-in and a `std::exception` on the way to it end alike, with one log line and `false`.
// The exception's text is added on a line of its own, so the log tells the two cases apart.
bool FindPlugin() {
    std::string failure;
    try {
        if (Device::Current().InfoShare()) return true;
    } catch (const std::exception& exception) {
        failure = std::string("\n") + exception.what();
    }
    EngineLog::Info("AndroidInfoShare: Can't get android class or activity." + failure);
    return false;
}

/// Calls the plug-in, or gives the empty result without one.
template <class Method, class... Args>
auto Call(Method method, const Args&... args) {
    using Result = std::invoke_result_t<Method, InfoSharePlugin&, const Args&...>;
    // The pointer is fetched anew for each call and checked again, because `Initialize` only
    // remembers that a plug-in was there once. `Result()` is also valid for `void`, which lets the
    // same line serve methods that return nothing.
    InfoSharePlugin* plugin = Initialize() ? Device::Current().InfoShare() : nullptr;
    return plugin ? (plugin->*method)(args...) : Result();
}

// Fields are parted by the first two tabs: "time, tab, Hi, tab, a, tab, b" gives the text "Hi" and
// a body that keeps its own tab. With one tab the rest is the body and the text stays empty; with
// none the whole input is the body and the time stays `MinDateTime`.
Message ParseMessage(const std::string& raw) {
    const size_t first = raw.find('\t');
    if (first == std::string::npos) return {.body = raw};
    const DateTime time = ParseDateTime(raw.substr(0, first), InfoSharePlugin::TimeStampPattern).value_or(MinDateTime);
    const size_t second = raw.find('\t', first + 1);
    if (second == std::string::npos) return {time, "", raw.substr(first + 1)};
    return {time, raw.substr(first + 1, second - first - 1), raw.substr(second + 1)};
}

// Counts code points, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
// "é" takes two bytes, C3 A9, and counts as one.
std::ptrdiff_t CharacterCount(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

// Appends the elements of `text` that `list` does not hold yet, in their order. With "," as
// separator, "a,b,,a" adds "a" and "b": the empty piece and the repeated one are dropped. An empty
// separator makes the whole text one element, which also keeps the loop from standing still.
void AddElements(Texts& list, const std::string& text, const std::string& separator) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        const std::string element = text.substr(start, end - start);
        if (!element.empty() && std::ranges::find(list, element) == list.end()) list.push_back(element);
        start = end + separator.size();
    }
}

Texts OwnElements(const std::string& category, const std::string& separator) {
    Texts list;
    AddElements(list, GetInfo(category).value_or(""), separator);
    return list;
}

}  // namespace

bool Initialize() {
    // The static local keeps the first answer for the rest of the run, so a plug-in that appears
    // later is not noticed.
    static const bool found = FindPlugin();
    return found;
}

std::string ApplicationId() { return Call(&InfoSharePlugin::GetApplicationId); }

Texts FindRecipients() { return Call(&InfoSharePlugin::FindRecipients); }

void SendMessages(const Texts& messages, const Texts& recipients) {
    // The plug-in takes the recipients first and the messages last, the reverse of this function.
    // Both are `Texts`, so the compiler would accept them swapped.
    Call(&InfoSharePlugin::Broadcast, recipients, InfoSharePlugin::MessageAction, messages);
}

void SendMessages(const std::string& message, const Texts& recipients) { SendMessages(Texts{message}, recipients); }

std::vector<Message> GetMessages() {
    std::vector<Message> messages;
    for (const std::string& raw : Call(&InfoSharePlugin::GetMessages)) messages.push_back(ParseMessage(raw));
    return messages;
}

void RemoveMessages(int index, int count) { Call(&InfoSharePlugin::RemoveMessages, index, count); }

void ClipMessages(int size, int count) {
    const Texts messages = Call(&InfoSharePlugin::GetMessages);
    std::ptrdiff_t characters = 0;
    // Walks from the end of the list, because removal starts at index 0 and should reach the front
    // entries. `summed` is the number of messages already passed. When neither limit is met,
    // nothing is removed.
    for (int i = int(messages.size()) - 1, summed = 0; i >= 0; --i, ++summed)
        if (summed >= count || (characters += CharacterCount(messages[i])) > size) return RemoveMessages(0, i);
}

void RequestInfo() {
    Texts recipients = FindRecipients();
    if (recipients.empty()) return;
    for (const std::string& cached : GetCachedInfoNames(false)) std::erase(recipients, cached);
    Call(&InfoSharePlugin::Broadcast, recipients, InfoSharePlugin::InfoRequestAction, Texts());
}

Texts GetCachedInfoNames(bool all) { return Call(&InfoSharePlugin::GetCachedInfoNames, all); }

void RemoveCachedInfos(const Texts& packageNames) { Call(&InfoSharePlugin::RemoveCachedInfos, packageNames); }

std::optional<std::string> GetInfo(const std::string& packageName, const std::string& category) {
    return Call(&InfoSharePlugin::GetInfo, packageName, category);
}

std::optional<std::string> GetInfo(const std::string& category) { return GetInfo("", category); }

void SetInfo(const std::string& category, const std::optional<std::string>& data) {
    Call(&InfoSharePlugin::SetInfo, category, data);
}

Texts GetInfoCategories(const std::string& packageName) {
    return Call(&InfoSharePlugin::GetInfoCategories, packageName);
}

Texts GetInfoElements(const std::string& category, const std::string& separator) {
    // This app's elements go in first, so they keep their order at the head of the list, and an
    // element that another app repeats is not added again.
    Texts list = OwnElements(category, separator);
    for (const std::string& app : GetCachedInfoNames(true))
        AddElements(list, GetInfo(app, category).value_or(""), separator);
    return list;
}

void AddInfoElement(const std::string& category, const std::string& element, const std::string& separator) {
    Texts list = OwnElements(category, separator);
    const size_t before = list.size();
    AddElements(list, element, separator);
    // Writes only when something new came in, so adding a known or empty element leaves the stored
    // text untouched. The joined text is built from the cleaned list, without empty or repeated
    // pieces.
    if (list.size() > before) SetInfo(category, fmt::to_string(fmt::join(list, separator)));
}

}  // namespace Tavo::ToolKit::AndroidInfoShare
