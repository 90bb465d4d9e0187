/*
 * Manages the interface languages: the default one, its cached name and the table of supported
 * ones. The table is completed when it is asked for, the name is built on request, and the setters
 * that change the default discard the cached name.
 */
#include "services/settings/ui_settings.h"

#include "engine/core/engine_log.h"
#include "foundation/text/string_extensions.h"

namespace Tavo::ToolKit {

void UISettings::Describe(Type<UISettings>& type) {
    type.Field("_isMultiLang", &UISettings::isMultiLang)
        .Field("_defaultLang", &UISettings::defaultLang)
        .Field("_defaultLangStr", &UISettings::defaultLangStr)
        .Field("_supportedLang", &UISettings::supportedLang)
        .Field("_clickName", &UISettings::clickName)
        .Field("sleepTimeout", &UISettings::sleepTimeout);
}

void UISettings::SetIsMultiLang(bool value) {
    isMultiLang = value;
    // Switching it off keeps the current default language.
    if (!value) return;
    defaultLang = VornAppUILang::en;
    defaultLangStr.clear();
}

void UISettings::SetDefaultLang(VornAppUILang value) {
    // Cleared before the check, so a refused value also makes the name rebuild on the next
    // request.
    defaultLangStr.clear();
    if (isMultiLang) {
        const bool* supported = SupportedLang().Find(value);
        if (value == VornAppUILang::none || !supported || !*supported)
            return EngineLog::Error(StringExtensions::WithTime("AppSettings:DefaultLang: '" + EnumName(value) +
                                                               "' is not suppoerted lang!"));
    }
    // With a single language, none gets this far and is ignored without a log entry.
    if (value != VornAppUILang::none) defaultLang = value;
}

const std::string& UISettings::DefaultLangStr() {
    if (defaultLangStr.empty()) defaultLangStr = EnumName(defaultLang);
    return defaultLangStr;
}

const VornAppUILangAndBoolDictionary& UISettings::SupportedLang() {
    // A complete table is returned as it stands, even if English is off in it; otherwise English
    // is switched on below.
    if (supportedLang.Count() >= langCount) return supportedLang;
    for (const VornAppUILang language : EnumValues<VornAppUILang>())
        if (!supportedLang.ContainsKey(language)) supportedLang.Add(language, false);
    supportedLang.Set(VornAppUILang::en, true);
    return supportedLang;
}

void UISettings::SetSupportedLang(VornAppUILangAndBoolDictionary value) {
    // Exact, unlike the test in `SupportedLang`: a table of 18 or 20 entries is dropped.
    if (value.Count() == langCount) supportedLang = std::move(value);
}

}  // namespace Tavo::ToolKit
