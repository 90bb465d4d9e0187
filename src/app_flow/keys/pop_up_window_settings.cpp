/*
 * Turns the remote JSON for the new-pack pop-up into nested tables: by user type, then by what is
 * counted. ReadTable builds both levels, taking the reader for the values as a function.
 * GetNewPackPopUpMenu decides between the built-in default, no settings and the parsed text.
 */
#include "app_flow/keys/pop_up_window_settings.h"

#include "app_flow/keys/prefs_names.h"
#include "engine/core/type.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {
namespace {

// A missing number becomes 0. A missing UsedType also becomes 0, which is neither Game (1) nor
// Start (2).
template <class T>
T MemberOrDefault(const Json& record, std::string_view name) {
    const Json* member = record.Find(name);
    return member ? FromJson<T>(*member) : T();
}

/// Reads the record's member `name`, whose own members are named after values of `Key`.
template <class Key, class Value>
std::map<Key, Value> ReadTable(const Json& record, std::string_view name, Value (*read)(const Json&)) {
    std::map<Key, Value> table;
    const Json* member = record.Find(name);
    if (!member || member->IsNull()) return table;
    // For example, a member "Start" holding FirstShow 1 and MaxShow 3 becomes the entry {1, 3}
    // under UsedType::Start.
    for (const auto& [key, value] : member->AsObject()) table[FromJson<Key>(key)] = read(value);
    return table;
}

PopUpShowSettings ReadShowSettings(const Json& json) {
    return {MemberOrDefault<int>(json, "FirstShow"), MemberOrDefault<int>(json, "MaxShow")};
}

PopUpUserSettings ReadUserSettings(const Json& json) {
    return {MemberOrDefault<UsedType>(json, "UsedType"), ReadTable<UsedType>(json, "ShowSettings", &ReadShowSettings)};
}

}  // namespace

PopUpWindowSettings RemoteDataExtensions::DefaultPopUpMenu() {
    // Covers new users only: the pop-up is due from the first start and shows three times at most.
    // Old users have no entry.
    const PopUpUserSettings newUser{UsedType::Start, {{UsedType::Start, {.FirstShow = 1, .MaxShow = 3}}}};
    return {{{UserType::New, newUser}}};
}

std::optional<PopUpWindowSettings> RemoteDataExtensions::GetNewPackPopUpMenu() {
    if (!RemoteConfig::IsInitialized()) return DefaultPopUpMenu();
    const std::string text = RemoteConfig::GetString(PrefsNames::NewPackPopUpSettings);
    // The configuration is ready but has no text for this key, which means no settings rather than
    // the default.
    if (text.empty()) return std::nullopt;
    return PopUpWindowSettings{ReadTable<UserType>(Json::Parse(text), "UserSettings", &ReadUserSettings)};
}

}  // namespace Tavo::Plimsy
