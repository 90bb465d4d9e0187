#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/enum_info.h"
#include "engine/platform/system_language.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo {
enum class DevicePlatform;
}

/// Conversions between the toolkit's enumerations, the engine's, language tags and text.
namespace Tavo::ToolKit::EnumExtensions {

/// Names the assets that serve every language.
inline constexpr std::string_view LangCodeToUniAssets = "uni";

namespace Detail {
int Parse(std::string_view text, const EnumInfo& info);
int ParseOr(std::string_view text, const EnumInfo& info, const std::type_info& type, int fallback);
}  // namespace Detail

/// Nothing for a number that has no name.
template <DescribedEnum TEnum>
std::optional<std::string> ConvertToString(TEnum value) {
    std::string name = EnumName(value);
    return ParseEnum<TEnum>(name) ? std::optional(std::move(name)) : std::nullopt;
}

/// Reads an exact name or any number; other texts throw std::invalid_argument.
template <DescribedEnum TEnum>
TEnum ConvertToEnum(std::string_view text) {
    return static_cast<TEnum>(Detail::Parse(text, DescribeEnum(TEnum())));
}

/// Gives the default for an empty text, and also, with a line in the log, for one that cannot be read.
template <DescribedEnum TEnum>
TEnum ConvertToEnum(std::string_view text, TEnum defaultValue) {
    return static_cast<TEnum>(
        Detail::ParseOr(text, DescribeEnum(defaultValue), typeid(TEnum), static_cast<int>(defaultValue)));
}

/// Settles what `std` stands for.
VornAppStore AutoDetect(VornAppStore store);

/// The running platform, asked of the device once.
VornAppPlatform Platform();
VornAppPlatform ToVornAppPlatform(DevicePlatform platform);

std::string ToBCP47Tag(VornAppUILang language);
std::string ToXCodeLocalIdentifier(VornAppUILang language);
std::string ToISO639_1(VornAppUILang language);
VornAppUILang ConvertBCP47TagToVornAppLanguage(std::string_view tag,
                                               VornAppUILang defaultLanguage = VornAppUILang::none);
VornAppUILang ToVornAppUILang(SystemLanguage language);

}  // namespace Tavo::ToolKit::EnumExtensions
