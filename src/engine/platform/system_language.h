#pragma once

#include <string_view>

namespace Tavo {

/// The languages that the engine knows by name.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Belarusian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Ukrainian,
};

/// The language whose value is named exactly so ("English", "ChineseSimplified"), or `Unknown`.
SystemLanguage SystemLanguageNamed(std::string_view name);

}  // namespace Tavo
