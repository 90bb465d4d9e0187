/*
 * Chooses, applies and stores the interface language for `AppState`. The default and the current
 * language are worked out on first read, with `none` meaning "not yet". `CurrentLang` and
 * `SetCurrentLang` both go through `AdoptLang`, but only the setter tells listeners and writes the
 * preference.
 */
#include "engine/core/event_bus.h"
#include "engine/platform/engine_prefs.h"
#include "engine/platform/localization.h"
#include "foundation/enums/enum_extensions.h"
#include "foundation/text/string_extensions.h"
#include "services/app_state/app_state.h"
#include "services/settings/app_settings.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit {
namespace {

VornAppUILang Or(VornAppUILang language, VornAppUILang another) {
    return language == VornAppUILang::none ? another : language;
}

}  // namespace

VornAppUILang AppState::DefaultLang() {
    if (defaultLang == VornAppUILang::none) defaultLang = ChooseDefaultLang();
    return defaultLang;
}

VornAppUILang AppState::ChooseDefaultLang() const {
    UISettings& ui = appSettings->UI();
    // An app with one language ignores the device: its configured default counts, or Russian
    // without one.
    if (!ui.IsMultiLang()) return Or(ui.DefaultLang(), VornAppUILang::ru);

    std::vector<VornAppUILang> supported;
    for (const auto& [language, isSupported] : ui.SupportedLang())
        if (isSupported) supported.push_back(language);
    // This has to come before `supported.front()`, which is evaluated even when a default is
    // configured.
    if (supported.empty()) return Or(ui.DefaultLang(), VornAppUILang::en);
    return SystemUtilitiesProxy::GetPreferredAppLanguage(supported, Or(ui.DefaultLang(), supported.front()));
}

VornAppUILang AppState::CurrentLang() {
    // A stored choice is read only in a multi-language app. This first read raises no event.
    if (currentLang == VornAppUILang::none)
        AdoptLang(appSettings->UI().IsMultiLang() ? ReadStoredLang() : DefaultLang());
    return currentLang;
}

VornAppUILang AppState::ReadStoredLang() {
    const VornAppUILang stored = EnumExtensions::ConvertToEnum(EnginePrefs::GetString(LanguageMessage), DefaultLang());
    // The default replaces a stored value that has no text or is `none`.
    return EnumExtensions::ConvertToString(stored) ? Or(stored, DefaultLang()) : DefaultLang();
}

void AppState::AdoptLang(VornAppUILang language) {
    currentLang = language;
    Localization::SetCurrentLanguage(Localization::LanguageForTag(EnumExtensions::ToBCP47Tag(language), false));
}

void AppState::SetCurrentLang(VornAppUILang value) {
    if (value == VornAppUILang::none)
        return EngineLog::Error(StringExtensions::WithTime("CurrentLang: attempt set " + EnumName(value)));

    // The field is read directly, so `previous` is `none` if nobody asked for the language before.
    // Even a value equal to the stored one then counts as a change.
    const VornAppUILang previous = currentLang;
    AdoptLang(value);
    EventBus::Broadcast(LanguageMessage, value);
    // Setting the same language again has reached the bus by now, but raises no event and writes
    // nothing.
    if (value == previous) return;

    AppLanguageChanged({previous, value});
    // Stores `currentLang`, not `value`: if a handler of the event above switches from `en` to
    // `ru`, the outer call also saves `ru`.
    EnginePrefs::SetString(LanguageMessage, EnumName(currentLang));
    EnginePrefs::Save();
}

std::string AppState::CurrentLangStr() { return EnumName(CurrentLang()); }

void AppState::SetCurrentLangStr(std::string_view name) {
    const auto language = ParseEnum<VornAppUILang>(name);
    if (!language) throw std::invalid_argument("\"" + std::string(name) + "\" names no language");
    // A name that parses to `none` does not throw; `SetCurrentLang` logs it and changes nothing.
    SetCurrentLang(*language);
}

}  // namespace Tavo::ToolKit
