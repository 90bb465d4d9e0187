/*
 * Turns a language's name into its enum value by searching a fixed table.
 */
#include "engine/platform/system_language.h"

#include <utility>

namespace Tavo {

SystemLanguage SystemLanguageNamed(std::string_view name) {
    using enum SystemLanguage;
    // A new enum value needs an entry here too, or its name yields `Unknown`.
    static constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
        {"Arabic", Arabic},
        {"Belarusian", Belarusian},
        {"Chinese", Chinese},
        {"ChineseSimplified", ChineseSimplified},
        {"ChineseTraditional", ChineseTraditional},
        {"English", English},
        {"French", French},
        {"German", German},
        {"Hindi", Hindi},
        {"Indonesian", Indonesian},
        {"Italian", Italian},
        {"Japanese", Japanese},
        {"Korean", Korean},
        {"Malay", Malay},
        {"Portuguese", Portuguese},
        {"Russian", Russian},
        {"Spanish", Spanish},
        {"Turkish", Turkish},
        {"Ukrainian", Ukrainian},
    };
    // Whole names are compared, case included: "Chinese" does not match "ChineseSimplified", and
    // "english" ends as `Unknown`.
    for (const auto& [languageName, language] : Languages)
        if (languageName == name) return language;
    return Unknown;
}

}  // namespace Tavo
