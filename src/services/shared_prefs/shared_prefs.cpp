/*
 * Maps preference keys onto the texts that apps share. `Parse` splits a key, and its package part
 * decides the way: a key with a package goes straight to that app's information, while a global
 * one goes through versioned `GlobalInfo` records. A global read compares this app's record with
 * those of the other apps, takes the highest version and keeps it in a cache that all instances
 * share. A global write builds on that same lookup to get a version above the ones it found.
 */
#include "services/shared_prefs/shared_prefs.h"

#include <charconv>
#include <map>

#include "services/prefs/local_prefs.h"
#include "services/shared_prefs/android_info_share.h"

namespace Tavo::ToolKit {
namespace {

constexpr char VersionSeparator = '\n';

std::map<std::string, AndroidShareService::GlobalInfo> cachedGlobalInfos;

}  // namespace

// "12, line feed, abc" gives version 12 and "abc". Text without a line feed, or starting with one,
// is kept whole as version 0. If the part before the line feed is not entirely a number, as in
// "12x", or is too large for 64 bits, the version is 0 but the part is still cut off.
AndroidShareService::GlobalInfo AndroidShareService::GlobalInfo::Parse(const std::optional<std::string>& text) {
    const size_t separator = text ? text->find(VersionSeparator) : std::string::npos;
    if (separator == 0 || separator == std::string::npos) return {0, text};
    std::uint64_t version = 0;
    const char* end = text->data() + separator;
    if (std::from_chars(text->data(), end, version).ptr != end) version = 0;
    return {version, text->substr(separator + 1)};
}

// A missing value still gets its version written, so that a deletion can outrank older values held
// by other apps.
std::string AndroidShareService::GlobalInfo::ToString() const {
    return std::to_string(Version) + VersionSeparator + Value.value_or("");
}

AndroidShareService::AndroidShareService() {
    if (LocalPrefs::GetInt(WasSharedInfoRequestedKey, 0) != 0) return;
    // The request goes out before the flag is set, so an exception here leaves the flag unset and
    // the next construction asks again.
    AndroidInfoShare::RequestInfo();
    LocalPrefs::SetInt(WasSharedInfoRequestedKey, 1);
    LocalPrefs::Save(true);
}

std::optional<AndroidShareService::Key> AndroidShareService::Parse(const std::string& key) {
    if (key.empty()) return std::nullopt;
    const size_t dot = key.find('.');
    if (dot == std::string::npos) return Key{key, ""};
    // The last underscore before the first dot is the border, so both sides may hold more:
    // "high_score_com.my_app" gives "high_score" and "com.my_app". A key without a dot is global
    // even with underscores, and "a.b" is invalid because nothing marks the border. A key that
    // starts with a dot is searched from its end instead.
    const size_t split = key.rfind('_', dot == 0 ? std::string::npos : dot);
    if (split == std::string::npos || split == 0 || split + 1 == key.size()) return std::nullopt;
    return Key{key.substr(0, split), key.substr(split + 1)};
}

void AndroidShareService::Set(const std::string& key, const std::optional<std::string>& value) {
    const auto parsed = Parse(key);
    if (!parsed) return;
    if (parsed->packageName.empty())
        GlobalSet(parsed->category, value);
    else if (parsed->packageName == AndroidInfoShare::ApplicationId())
        AndroidInfoShare::SetInfo(parsed->category, value);
}

std::optional<std::string> AndroidShareService::GetBy(const std::string& key) {
    const auto parsed = Parse(key);
    if (!parsed) return std::nullopt;
    return parsed->packageName.empty() ? GlobalGet(parsed->category)
                                       : AndroidInfoShare::GetInfo(parsed->packageName, parsed->category);
}

std::optional<std::string> AndroidShareService::GlobalGet(const std::string& category) {
    return GetGlobalInfo(category, true).Value;
}

void AndroidShareService::GlobalSet(const std::string& category, const std::optional<std::string>& value) {
    // With version 3 here and 5 in another app, the new value gets 6. The lookup runs without
    // `autoUpdate`, since the record it would copy is overwritten right after.
    SetGlobalInfo(category, {GetGlobalInfo(category, false).Version + 1, value});
}

AndroidShareService::GlobalInfo AndroidShareService::GetGlobalInfo(const std::string& category, bool autoUpdate) {
    if (const auto cached = cachedGlobalInfos.find(category); cached != cachedGlobalInfos.end()) return cached->second;
    const GlobalInfo own = GlobalInfo::Parse(AndroidInfoShare::GetInfo(category));
    GlobalInfo best = own;
    for (const std::string& app : AndroidInfoShare::GetCachedInfoNames(true)) {
        const GlobalInfo other = GlobalInfo::Parse(AndroidInfoShare::GetInfo(app, category));
        // Strictly greater, so on equal versions this app's own value stays, and among other apps
        // the first one found.
        if (other.Version > best.Version) best = other;
    }
    // Copies a newer value into this app's own record, so it can be passed on from here too. Equal
    // versions need no write.
    if (autoUpdate && best.Version != own.Version) AndroidInfoShare::SetInfo(category, best.ToString());
    return cachedGlobalInfos[category] = best;
}

void AndroidShareService::SetGlobalInfo(const std::string& category, const GlobalInfo& info) {
    AndroidInfoShare::SetInfo(category, info.ToString());
    cachedGlobalInfos[category] = info;
}

}  // namespace Tavo::ToolKit
