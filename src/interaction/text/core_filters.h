#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "interaction/text/text_filter.h"

namespace Tavo::ToolKit {

/// The spacings of a text, in hundredths of an em.
struct RichTextSpacings {
    static void Describe(Type<RichTextSpacings>& type);

    void UpdateRichText(RichText& text) const;

    int Line = 0;
    int Character = 0;
    int Word = 0;
    int Paragraph = 0;
};

/// Turns the number in an Arabic text round, once, since its digits are laid out from the right.
class RichTextArabicNumbersFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextArabicNumbersFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    bool applied = false;
};

/// Sets the limits of auto-sizing or, with that off, the lower limit as the size.
class RichTextFontSizeFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextFontSizeFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    float minNormal = 0;
    float maxNormal = 0;
    float minAsian = 0;
    float maxAsian = 0;
    bool autoSizeEnabled = true;
};

/// Sets the font style from a list of flags.
class RichTextFontStyleFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextFontStyleFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    std::vector<FontStyle> normal;
    std::vector<FontStyle> asian;
};

/// Shows other words, from left to right, in one language.
class RichTextLangTextOverrideFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextLangTextOverrideFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    VornAppUILang overideLang = VornAppUILang::ar;
    std::string overrideString;
};

/// Sets all four spacings.
class RichTextSpacingFilter : public RichTextFilter {
public:
    static void Describe(Type<RichTextSpacingFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    RichTextSpacings Spacing{.Line = -55};
    RichTextSpacings AsianSpacing;
};

/// Sets the line spacing.
class SetLineSapcingForLanguages : public RichTextFilter {
public:
    static void Describe(Type<SetLineSapcingForLanguages>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    int Spacing = -55;
    int AsianSpacing = 0;
};

}  // namespace Tavo::ToolKit
