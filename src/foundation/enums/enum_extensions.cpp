/*
 * Converts enumeration values from text, and to and from language tags and the engine's own
 * enumerations. Text is parsed in one place, by name first and then as a number, and the variant
 * with a fallback turns that parser's exception into a log line. The tag functions build on the
 * enumerators' names, so only languages whose tag differs from the name need a case.
 */
#include "foundation/enums/enum_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine_log.h"
#include "engine/core/numbers.h"
#include "engine/core/type_name.h"
#include "engine/platform/device.h"

namespace Tavo::ToolKit::EnumExtensions {

int Detail::Parse(std::string_view text, const EnumInfo& info) {
    if (const auto named = info.NumberOf(text)) return static_cast<int>(*named);
    // The number is not compared with the named values, so the result may be a value without a
    // name.
    if (const auto number = ParseInt(text)) return *number;
    throw std::invalid_argument(fmt::format("No value is named '{}'.", text));
}

int Detail::ParseOr(std::string_view text, const EnumInfo& info, const std::type_info& type, int fallback) {
    if (text.empty()) return fallback;
    try {
        return Parse(text, info);
    } catch (const std::invalid_argument& error) {
        EngineLog::Info(fmt::format("Can not convert '{}' to {} Message:{}", text, FullTypeName(type), error.what()));
        return fallback;
    }
}

VornAppStore AutoDetect(VornAppStore store) { return store == VornAppStore::std ? VornAppStore::google : store; }

VornAppPlatform Platform() {
    // A static local is initialised on the first call, and only once even when several threads
    // arrive together.
    static const VornAppPlatform platform = ToVornAppPlatform(Device::Current().Platform());
    return platform;
}

VornAppPlatform ToVornAppPlatform(DevicePlatform platform) {
    using enum DevicePlatform;
    switch (platform) {
        case IPhone: return VornAppPlatform::ios;
        case Android: return VornAppPlatform::android;
        case StoreAppX86:
        case StoreAppX64:
        case StoreAppArm: return VornAppPlatform::wsa;
        case TvOS: return VornAppPlatform::tvos;
        // A platform without a case above counts as the editor, so a newly supported one needs its
        // own case.
        default: return VornAppPlatform::engineeditor;
    }
}

std::string ToBCP47Tag(VornAppUILang language) {
    using enum VornAppUILang;
    switch (language) {
        // The name of this value is not a language tag, so it answers English.
        case none: return "en";
        case zh: return "zh-CN";
        case enGB: return "en-GB";
        case enAU: return "en-AU";
        case esMX: return "es-MX";
        case ptBR: return "pt-BR";
        case deAT: return "de-AT";
        case zhTW: return "zh-TW";
        case msMY: return "ms-MY";
        default: return EnumName(language);
    }
}

std::string ToXCodeLocalIdentifier(VornAppUILang language) {
    std::string tag = ToBCP47Tag(language);
    // zhTW becomes zh-TW and then zh_TW, while a tag without a hyphen, such as en, stays as it is.
    std::ranges::replace(tag, '-', '_');
    return tag;
}

std::string ToISO639_1(VornAppUILang language) {
    return language == VornAppUILang::none ? std::string(LangCodeToUniAssets) : EnumName(language);
}

VornAppUILang ConvertBCP47TagToVornAppLanguage(std::string_view tag, VornAppUILang defaultLanguage) {
    // This tag is not its enumerator's name with a hyphen added: without this line it would become
    // zhCN, which no value is called, and give the default.
    if (tag == "zh-CN") return VornAppUILang::zh;
    std::string name(tag);
    // pt-BR becomes ptBR, the enumerator's name. An unlisted region does not fall back to its
    // language: en-CA becomes enCA and gives the default.
    std::erase(name, '-');
    return ConvertToEnum(name, defaultLanguage);
}

VornAppUILang ToVornAppUILang(SystemLanguage language) {
    using enum SystemLanguage;
    using enum VornAppUILang;
    switch (language) {
        case Arabic: return ar;
        // There is no value for Belarusian, so it shares the Russian one.
        case Belarusian:
        case Russian: return ru;
        case Chinese:
        case ChineseSimplified: return zh;
        case ChineseTraditional: return zhTW;
        case English: return en;
        case French: return fr;
        case German: return de;
        case Italian: return it;
        case Japanese: return ja;
        case Korean: return ko;
        case Portuguese: return pt;
        case Spanish: return es;
        case Turkish: return tr;
        case Ukrainian: return uk;
        // ToBCP47Tag turns this value into en, so an unlisted language ends up with the English
        // tag.
        default: return none;
    }
}

}  // namespace Tavo::ToolKit::EnumExtensions
