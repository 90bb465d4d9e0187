/*
 * Sets a text's line and character spacing by the current language. The language is looked up at
 * each call of `TryApplyAsianSpacing`, so a text follows a language change only when that is
 * called again.
 */
#include "services/text/asian_languages_text.h"

#include <algorithm>

#include "engine/platform/localization.h"

namespace Tavo::ToolKit {
namespace {

constexpr std::string_view AsianLanguages[] = {"Chinese", "Japanese", "Korean"};

}  // namespace

void AsianLanguagesText::Describe(Type<AsianLanguagesText>& type) {
    // Nothing else here sets `text`, which must be filled before spacing is applied.
    type.Field("text", &AsianLanguagesText::text)
        .Method("TryApplyAsianSpacing", &AsianLanguagesText::TryApplyAsianSpacing);
}

void AsianLanguagesText::TryApplyAsianSpacing() {
    if (ShouldApplyAsianSpacing()) return ApplySpacing(AsianSpacing, AsianSpacing);
    ApplySpacing(DefaultLineSpacing, DefaultCharacterSpacing);
}

bool AsianLanguagesText::ShouldApplyAsianSpacing() {
    const std::string current = Localization::CurrentLanguage();
    // Part of the name is enough, so "ChineseSimplified" counts as Chinese; case matters.
    return std::ranges::any_of(AsianLanguages,
                               [&](std::string_view name) { return current.find(name) != std::string::npos; });
}

void AsianLanguagesText::ApplySpacing(float lineSpacing, float characterSpacing) {
    text->Style().lineSpacing = lineSpacing;
    text->Style().characterSpacing = characterSpacing;
}

}  // namespace Tavo::ToolKit
