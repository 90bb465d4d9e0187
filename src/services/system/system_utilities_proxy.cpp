/*
 * Puts the app's questions to the current device and keeps those answers that hold for the whole
 * run in function statics. The larger part picks a language: `GetPreferredAppLanguage` turns the
 * supported languages into tags, gets the device's tag for them, fits that tag to the list and
 * turns it back into a language. Each step has a fallback, which ends at the caller's default.
 */
#include "services/system/system_utilities_proxy.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "foundation/enums/enum_extensions.h"
#include "foundation/text/string_extensions.h"

namespace Tavo::ToolKit::SystemUtilitiesProxy {
namespace {

constexpr float FallbackDpi = 160;
constexpr int FirstLevelWithScripts = 21;
constexpr int FirstLevelWithLocaleLists = 24;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class Query>
bool FalseOnFailure(Query query) {
    try {
        return query();
    } catch (const std::exception&) {
        return false;
    }
}

// Builds language, script and country in that order, leaving out empty parts, for example
// "zh-Hant-TW" or "pt-BR". No matching locale, or one without a language, gives no tag.
std::optional<std::string> DeviceTag(const std::vector<std::string>& languageTags) {
    auto locales = Device::Current().Locales();
    // Below this level only the device's first locale takes part in the match.
    if (ApiLevel() < FirstLevelWithLocaleLists && locales.size() > 1) locales.resize(1);
    const auto locale = FirstMatchingLocale(locales, languageTags);
    if (!locale || locale->language.empty()) return std::nullopt;

    std::string tag = locale->language;
    if (ApiLevel() >= FirstLevelWithScripts && !locale->script.empty()) tag += "-" + locale->script;
    if (!locale->country.empty()) tag += "-" + locale->country;
    return tag;
}

// Goes by script, not country, and only for tags of three parts: "zh-Hans-SG" gives "zh-CN", while
// "zh-Hans" gives nothing. The answer may be missing from the supported tags, so the caller has to
// check it.
std::optional<std::string> ChineseTagFor(const std::string& tag) {
    if (std::ranges::count(tag, '-') != 2) return std::nullopt;
    if (tag.starts_with("zh-Hans-")) return "zh-CN";
    if (tag.starts_with("zh-Hant-")) return "zh-TW";
    return std::nullopt;
}

// The bare language wins. Otherwise it is the alphabetically first tag that begins with it, so the
// order of the list does not matter: for "pt", both "pt-PT" and "pt-BR" match and "pt-BR" is
// taken.
std::optional<std::string> ClosestTagTo(const std::string& base, const std::vector<std::string>& tags) {
    if (Contains(tags, base)) return base;
    std::optional<std::string> closest;
    for (const std::string& tag : tags)
        if (strncasecmp(tag.c_str(), base.c_str(), base.size()) == 0 && (!closest || tag < *closest)) closest = tag;
    return closest;
}

}  // namespace

bool AppIsInstalled(const std::string& urlApp) {
    return FalseOnFailure([&] { return Device::Current().IsAppInstalled(urlApp); });
}

void OpenApp(const std::string& urlApp, bool) {
    try {
        Device::Current().LaunchApp(urlApp);
    } catch (const std::exception&) {
        EngineLog::Info(StringExtensions::WithTime("SysUtilsProxy: OpenApp: can not open app: ") + urlApp);
    }
}

int ApiLevel() {
    static std::optional<int> apiLevel;
    if (!apiLevel) {
        // Set before the read, so that if the read throws, this call fails but later ones find 0.
        apiLevel = 0;
        apiLevel = Device::Current().ApiLevel();
    }
    return *apiLevel;
}

float Dpi() {
    static const float dpi = [] {
        const DisplayMetrics metrics = Device::Current().Display();
        const float mean = (metrics.xdpi + metrics.ydpi) * 0.5f;
        // A mean below 1 cannot be a real density and would blow up the division in `ScreenSize`.
        return mean < 1 ? FallbackDpi : mean;
    }();
    return dpi;
}

float ScreenSize() {
    // Pixels along the diagonal over pixels per inch: 1080 by 1920 at 440 dpi is about 2203 / 440,
    // or 5 inches.
    static const float inches = std::hypot(float(Screen::Width()), float(Screen::Height())) / Dpi();
    return inches;
}

bool IsTV() {
    // A failed query is remembered as "no" for the rest of the run.
    static const bool isTV = FalseOnFailure([] { return Device::Current().IsTelevision(); });
    return isTV;
}

std::int64_t FreeDiskSpace() { return Device::Current().FreeBytes(Application::DataFolder()); }

VornAppUILang GetPreferredAppLanguage(const std::vector<VornAppUILang>& supportedLanguages,
                                      VornAppUILang defaultLanguage) {
    if (supportedLanguages.empty()) return defaultLanguage;
    // The default's tag must come first, because both steps below answer with the first tag when
    // they find nothing better.
    std::vector<std::string> tags = {EnumExtensions::ToBCP47Tag(defaultLanguage)};
    for (const VornAppUILang language : supportedLanguages) {
        std::string tag = EnumExtensions::ToBCP47Tag(language);
        if (language != VornAppUILang::none && !Contains(tags, tag)) tags.push_back(std::move(tag));
    }
    const std::string chosen = ApplyLanguageFallbackLogic(GetNativePreferredAppLanguage(tags), tags);
    const VornAppUILang result = EnumExtensions::ConvertBCP47TagToVornAppLanguage(chosen);
    // The tag may stand for an unsupported language, as after the Chinese fallback, so the result
    // is checked against the caller's list.
    return result != VornAppUILang::none && Contains(supportedLanguages, result) ? result : defaultLanguage;
}

std::string GetNativePreferredAppLanguage(const std::vector<std::string>& languageTags) {
    try {
        if (auto tag = DeviceTag(languageTags)) return *tag;
    } catch (const std::exception& exception) {
        EngineLog::Warning(std::string("The device does not tell its language: ") + exception.what());
    }
    // Throws when the list is empty; `GetPreferredAppLanguage` always passes at least the
    // default's tag.
    return languageTags.at(0);
}

std::string ApplyLanguageFallbackLogic(const std::string& chosenLanguage,
                                       const std::vector<std::string>& supportedLanguages) {
    if (chosenLanguage.empty()) return supportedLanguages.at(0);
    if (Contains(supportedLanguages, chosenLanguage)) return chosenLanguage;
    const std::string base = chosenLanguage.substr(0, chosenLanguage.find('-'));
    const auto related = base == "zh" ? ChineseTagFor(chosenLanguage) : ClosestTagTo(base, supportedLanguages);
    return related ? *related : supportedLanguages.at(0);
}

}  // namespace Tavo::ToolKit::SystemUtilitiesProxy
