#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "interaction/text/text_filter.h"

namespace Tavo::ToolKit::Game {

using FontStylesForText = FontStyle;

/// Removes everything in angle brackets.
class RemoveTagsFilter : public RichTextFilter {
public:
    void Apply(RichText& text, VornAppUILang language) override;
};

/// Gives all texts of a group the smallest size among them. Each of their post-processors lists the same filter.
class MinimumFontSizeFilter : public RichTextFilter {
public:
    static void Describe(Type<MinimumFontSizeFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    void Equalise(VornAppUILang language);

    Ref<RemoveTagsFilter> removeTagsFilter;
    std::vector<Ref<RichText>> texts;
    size_t changeCount = 0;
    bool isApply = false;
};

/// Sets the outline.
class TextOutlineFilter : public RichTextFilter {
public:
    static void Describe(Type<TextOutlineFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    Tavo::Color Color = Colors::Magenta;
    float Size = 0;
    float AsianSize = 0.16f;
};

/// A frame later, hides its own object and another while the text is empty.
class SetSceneObjectActiveWhenNotEmptyTextFilter : public RichTextFilter {
public:
    static void Describe(Type<SetSceneObjectActiveWhenNotEmptyTextFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    Routine ShowWhenNotEmpty(Ref<RichText> text);

    Ref<SceneObject> ObjectToSetActive;
};

/// Wraps lines, except in the languages named.
class SetWrappingForLanguages : public RichTextFilter {
public:
    static void Describe(Type<SetWrappingForLanguages>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    std::string LanguagesToDisableWrapping;
};

/// Makes the text bold in the languages named, and plain in all others.
class SetBoldStyleForLanguages : public RichTextFilter {
public:
    static void Describe(Type<SetBoldStyleForLanguages>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    std::string boldLanguages;
};

/// Sets the line spacing; traditional Chinese takes the regular one.
class SetLineSpacing : public RichTextFilter {
public:
    static void Describe(Type<SetLineSpacing>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    int RegularSpacing = 0;
    int AsianSpacing = 0;
};

/// Sets the width of the outline in the languages named.
class OutlineSizeFilter : public RichTextFilter {
public:
    static void Describe(Type<OutlineSizeFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    std::string SizeLanguages;
    float Size = 0;
};

/// Tints the letters in the languages named.
class TextColorFilter : public RichTextFilter {
public:
    static void Describe(Type<TextColorFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    std::string ColorLanguages;
    Tavo::Color Color = Colors::Magenta;
};

/// Aligns the text with the side that it is read from.
class RTLAlignmentFilter : public RichTextFilter {
public:
    void Apply(RichText& text, VornAppUILang language) override;
};

/// Turns the words into capitals, except in English.
class TextUpperCaseExceptEnglish : public RichTextFilter {
public:
    void Apply(RichText& text, VornAppUILang language) override;
};

/// Shows the term in the source's first language in place of Arabic.
class SetEnglishForArabicFilter : public RichTextFilter {
public:
    void Apply(RichText& text, VornAppUILang language) override;
};

/// Takes another text's font size: in a pass, and for its own text at the end of every frame.
class FontSizeFollowFilter : public RichTextFilter {
public:
    static void Describe(Type<FontSizeFollowFilter>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    void WhenCreated() override;
    void EachFrameLate() override;

    Ref<RichText> textToFollow;
    Ref<RichText> ownText;
};

/// Sets one font style in the languages listed, and another in the rest.
class SetStyleForTextForLanguages : public RichTextFilter {
public:
    static void Describe(Type<SetStyleForTextForLanguages>& type);

    void Apply(RichText& text, VornAppUILang language) override;

private:
    FontStylesForText style = FontStylesForText::Normal;
    FontStylesForText defaultStyle = FontStylesForText::Normal;
    std::vector<VornAppUILang> languages;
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

}  // namespace Tavo::ToolKit::Game
