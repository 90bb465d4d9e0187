/*
 * Adjusts a text to the language it is shown in. Each filter takes its settings from described
 * fields, picks the Asian or the normal set where it has both, writes to the text's style or
 * words, and then rebuilds the text so that the change shows. The number filter also remembers
 * whether it has already run, because its change is not repeatable.
 */
#include "interaction/text/core_filters.h"

#include "engine/text/unicode.h"
#include "engine/ui/rich_text.h"

namespace Tavo::ToolKit {

void RichTextSpacings::Describe(Type<RichTextSpacings>& type) {
    type.Field("Line", &RichTextSpacings::Line)
        .Field("Character", &RichTextSpacings::Character)
        .Field("Word", &RichTextSpacings::Word)
        .Field("Paragraph", &RichTextSpacings::Paragraph);
}

// Only writes the style; the caller has to rebuild the text afterwards.
void RichTextSpacings::UpdateRichText(RichText& text) const {
    TextStyle& style = text.Style();
    style.lineSpacing = static_cast<float>(Line);
    style.characterSpacing = static_cast<float>(Character);
    style.wordSpacing = static_cast<float>(Word);
    style.paragraphSpacing = static_cast<float>(Paragraph);
}

void RichTextArabicNumbersFilter::Describe(Type<RichTextArabicNumbersFilter>& type) {
    type.Field("applied", &RichTextArabicNumbersFilter::applied);
}

void RichTextArabicNumbersFilter::Apply(RichText& text, VornAppUILang language) {
    const bool arabic = language == VornAppUILang::ar;
    // Turning the number a second time would restore its old order, so a repeated Arabic pass
    // stops here. A pass in another language clears the flag, and the next Arabic one works again.
    if (std::exchange(applied, arabic) || !arabic) return;

    // Decoding first lets whole characters be reversed, since a digit may take several bytes in
    // the encoded text.
    std::u32string characters = Unicode::Decode(text.Text());
    std::u32string number = characters;
    // Leaves the digits and dots of the whole text in their order: "Level 12.5" gives "12.5", and
    // "3 of 10" gives "310".
    std::erase_if(number, [](char32_t c) { return c != U'.' && !Unicode::IsNumber(c); });
    if (number.empty()) return;
    // All digits of the text are in it, so it occurs once at most.
    if (const size_t at = characters.find(number); at != characters.npos) {
        // "Level 12.5" becomes "Level 5.21". For "3 of 10" the joined "310" is not found, so
        // nothing is turned.
        std::ranges::reverse(std::span(characters).subspan(at, number.size()));
    }
    text.SetText(Unicode::Encode(characters));
    text.Rebuild();
}

void RichTextFontSizeFilter::Describe(Type<RichTextFontSizeFilter>& type) {
    type.Field("minNormal", &RichTextFontSizeFilter::minNormal)
        .Field("maxNormal", &RichTextFontSizeFilter::maxNormal)
        .Field("minAsian", &RichTextFontSizeFilter::minAsian)
        .Field("maxAsian", &RichTextFontSizeFilter::maxAsian)
        .Field("autoSizeEnabled", &RichTextFontSizeFilter::autoSizeEnabled);
}

void RichTextFontSizeFilter::Apply(RichText& text, VornAppUILang language) {
    TextStyle& style = text.Style();
    const bool asian = IsAsian(language);
    style.autoSize = autoSizeEnabled;
    if (autoSizeEnabled) {
        style.minFontSize = asian ? minAsian : minNormal;
        style.maxFontSize = asian ? maxAsian : maxNormal;
    } else {
        // Both upper limits are overwritten in the filter's own fields, not just in the style, so
        // the change outlasts this call.
        maxAsian = minAsian;
        maxNormal = minNormal;
        style.fontSize = asian ? minAsian : minNormal;
    }
    text.Rebuild();
}

void RichTextFontStyleFilter::Describe(Type<RichTextFontStyleFilter>& type) {
    type.Field("normal", &RichTextFontStyleFilter::normal).Field("asian", &RichTextFontStyleFilter::asian);
}

void RichTextFontStyleFilter::Apply(RichText& text, VornAppUILang language) {
    FontStyle combined = FontStyle::Normal;
    // The flags add up, so bold and italic can be listed together; an empty list leaves the normal
    // style.
    for (const FontStyle flag : IsAsian(language) ? asian : normal) combined = combined | flag;
    text.Style().fontStyle = combined;
    text.Rebuild();
}

void RichTextLangTextOverrideFilter::Describe(Type<RichTextLangTextOverrideFilter>& type) {
    type.Field("overideLang", &RichTextLangTextOverrideFilter::overideLang)
        .Field("overrideString", &RichTextLangTextOverrideFilter::overrideString);
}

void RichTextLangTextOverrideFilter::Apply(RichText& text, VornAppUILang language) {
    // Any other language leaves both the words and the direction as they are.
    if (language != overideLang) return;
    text.Style().rightToLeft = false;
    text.SetText(overrideString);
    text.Rebuild();
}

void RichTextSpacingFilter::Describe(Type<RichTextSpacingFilter>& type) {
    type.Field("Spacing", &RichTextSpacingFilter::Spacing).Field("AsianSpacing", &RichTextSpacingFilter::AsianSpacing);
}

void RichTextSpacingFilter::Apply(RichText& text, VornAppUILang language) {
    (IsAsian(language) ? AsianSpacing : Spacing).UpdateRichText(text);
    text.Rebuild();
}

void SetLineSapcingForLanguages::Describe(Type<SetLineSapcingForLanguages>& type) {
    type.Field("Spacing", &SetLineSapcingForLanguages::Spacing)
        .Field("AsianSpacing", &SetLineSapcingForLanguages::AsianSpacing);
}

void SetLineSapcingForLanguages::Apply(RichText& text, VornAppUILang language) {
    // Unlike `RichTextSpacingFilter`, this leaves the character, word and paragraph spacings
    // alone.
    text.Style().lineSpacing = static_cast<float>(IsAsian(language) ? AsianSpacing : Spacing);
    text.Rebuild();
}

}  // namespace Tavo::ToolKit
