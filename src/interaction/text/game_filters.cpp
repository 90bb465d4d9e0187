/*
 * Adapts the game's texts to the current language: their words, size, style, spacing, colors and
 * alignment. Most filters act on the text they are given and finish within the call. Three work
 * differently: one waits until it has been called for a whole group and then evens out its sizes,
 * one looks at the text a frame later, and one copies another text's size in each frame. Not all
 * of them rebuild the text, and some read style values that others write, so their order matters.
 */
#include "interaction/text/game_filters.h"

#include "engine/core/numbers.h"
#include "engine/platform/localization.h"
#include "engine/render/material.h"
#include "engine/text/unicode.h"
#include "engine/ui/rich_text.h"

namespace Tavo::ToolKit::Game {
namespace {

/// A tag reaches from an opening bracket to the next closing one on the same line.
std::string WithoutTags(std::string_view text) {
    // "a<b>c" becomes "ac", while "1 < 2" stays whole because no closing bracket follows.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Whichever comes first decides: a line break before the closing bracket means that this
        // is no tag, and the bracket is kept as text.
        const size_t end = text[i] == '<' ? text.find_first_of(">\n", i) : text.npos;
        if (end != text.npos && text[end] == '>') {
            // The loop's own step then moves past the closing bracket.
            i = end;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

void RemoveTagsFilter::Apply(RichText& text, VornAppUILang) {
    text.SetText(WithoutTags(text.Text()));
    text.Rebuild();
}

void MinimumFontSizeFilter::Describe(Type<MinimumFontSizeFilter>& type) {
    type.Field("removeTagsFilter", &MinimumFontSizeFilter::removeTagsFilter)
        .Field("texts", &MinimumFontSizeFilter::texts);
}

void MinimumFontSizeFilter::Apply(RichText&, VornAppUILang language) {
    // Sizes are compared only once there has been a call for each text: with three texts, the
    // first two calls just count. Calls that arrive during the work itself are dropped without
    // being counted.
    if (isApply || ++changeCount < texts.size()) return;
    isApply = true;
    Guarded([&] { Equalise(language); });
    // Both resets have to be reached after the work, for a flag left set would turn away every
    // later call.
    changeCount = 0;
    isApply = false;
}

void MinimumFontSizeFilter::Equalise(VornAppUILang language) {
    // Starting from infinity lets the first text's size win; with no texts, neither loop does
    // anything.
    float smallest = Infinity;
    for (const Ref<RichText>& text : texts) smallest = std::min(smallest, text->FontSize());
    for (const Ref<RichText>& text : texts) {
        const TextStyle& style = text->Style();
        // A text with either auto-size limit at the smallest size gets no tag.
        if (Approximately(style.minFontSize, smallest) || Approximately(style.maxFontSize, smallest)) continue;
        // Takes off the size tag of an earlier pass, which would otherwise pile up in front of the
        // text. All other tags go with it.
        removeTagsFilter->Apply(*text, language);
        text->SetText("<size=" + ToText(smallest) + ">" + text->Text());
        text->Rebuild();
    }
}

void TextOutlineFilter::Describe(Type<TextOutlineFilter>& type) {
    type.Field("Color", &TextOutlineFilter::Color)
        .Field("Size", &TextOutlineFilter::Size)
        .Field("AsianSize", &TextOutlineFilter::AsianSize);
}

void TextOutlineFilter::Apply(RichText& text, VornAppUILang language) {
    text.FontMaterial()->SetFloat("_OutlineWidth", IsAsian(language) ? AsianSize : Size);
    // The color is the same for all languages; only the width differs.
    text.FontMaterial()->SetColor("_OutlineColor", Color);
    text.Rebuild();
}

void SetSceneObjectActiveWhenNotEmptyTextFilter::Describe(Type<SetSceneObjectActiveWhenNotEmptyTextFilter>& type) {
    type.Field("ObjectToSetActive", &SetSceneObjectActiveWhenNotEmptyTextFilter::ObjectToSetActive);
}

void SetSceneObjectActiveWhenNotEmptyTextFilter::Apply(RichText& text, VornAppUILang) {
    StartRoutine(ShowWhenNotEmpty(text));
}

// Takes a reference of its own to the text, since the routine goes on after `Apply` has returned.
Routine SetSceneObjectActiveWhenNotEmptyTextFilter::ShowWhenNotEmpty(Ref<RichText> text) {
    // Waiting a frame lets changes made to the text in the meantime count as well.
    co_await NextFrame();
    if (!text) co_return;
    const bool shown = !text->Text().empty();
    // A scale of zero hides this object while leaving it active; the other object, if set, is
    // really switched off.
    transform().SetLocalScale(Vector3(shown ? 1 : 0));
    if (ObjectToSetActive) ObjectToSetActive->SetActive(shown);
}

void SetWrappingForLanguages::Describe(Type<SetWrappingForLanguages>& type) {
    type.Field("LanguagesToDisableWrapping", &SetWrappingForLanguages::LanguagesToDisableWrapping);
}

void SetWrappingForLanguages::Apply(RichText& text, VornAppUILang language) {
    text.Style().wrap = !IsNamedIn(LanguagesToDisableWrapping, language);
    text.Rebuild();
}

void SetBoldStyleForLanguages::Describe(Type<SetBoldStyleForLanguages>& type) {
    type.Field("boldLanguages", &SetBoldStyleForLanguages::boldLanguages);
}

void SetBoldStyleForLanguages::Apply(RichText& text, VornAppUILang language) {
    // Replaces the whole style, so italics or other flags set before are lost.
    text.Style().fontStyle = IsNamedIn(boldLanguages, language) ? FontStyle::Bold : FontStyle::Normal;
    text.Rebuild();
}

void SetLineSpacing::Describe(Type<SetLineSpacing>& type) {
    type.Field("RegularSpacing", &SetLineSpacing::RegularSpacing).Field("AsianSpacing", &SetLineSpacing::AsianSpacing);
}

void SetLineSpacing::Apply(RichText& text, VornAppUILang language) {
    // zhTW takes the regular spacing even when it counts as Asian.
    const bool asian = IsAsian(language) && language != VornAppUILang::zhTW;
    text.Style().lineSpacing = static_cast<float>(asian ? AsianSpacing : RegularSpacing);
    text.Rebuild();
}

void OutlineSizeFilter::Describe(Type<OutlineSizeFilter>& type) {
    type.Field("SizeLanguages", &OutlineSizeFilter::SizeLanguages).Field("Size", &OutlineSizeFilter::Size);
}

void OutlineSizeFilter::Apply(RichText& text, VornAppUILang language) {
    // In a language that is not listed, the material keeps the width it has.
    if (IsNamedIn(SizeLanguages, language)) text.FontMaterial()->SetFloat("_OutlineWidth", Size);
    text.Rebuild();
}

void TextColorFilter::Describe(Type<TextColorFilter>& type) {
    type.Field("ColorLanguages", &TextColorFilter::ColorLanguages).Field("Color", &TextColorFilter::Color);
}

void TextColorFilter::Apply(RichText& text, VornAppUILang language) {
    // As with the outline width, an unlisted language leaves the material's color as it is.
    if (IsNamedIn(ColorLanguages, language)) text.FontMaterial()->SetColor("_FaceColor", Color);
    text.Rebuild();
}

void RTLAlignmentFilter::Apply(RichText& text, VornAppUILang) {
    // Goes by the direction already set in the style, so a filter that changes the direction has
    // to run before this one.
    text.Style().alignment = text.Style().rightToLeft ? Alignment::Right : Alignment::Left;
}

void TextUpperCaseExceptEnglish::Apply(RichText& text, VornAppUILang language) {
    if (language != VornAppUILang::en) text.SetText(Unicode::ToUpper(text.Text()));
    text.Rebuild();
}

void SetEnglishForArabicFilter::Apply(RichText& text, VornAppUILang language) {
    if (language != VornAppUILang::ar) return;
    // The replacement reads from left to right, so both the direction and the alignment set for
    // Arabic have to be undone.
    text.Style().rightToLeft = false;
    text.Style().alignment = Alignment::TopLeft;
    // Takes whichever language the source lists first, so the order of that list matters and it
    // must not be empty.
    const std::string& firstLanguage = Localization::Source().languages.at(0).name;
    // The term comes from the `LocalizedText` component, not from the text shown. A missing
    // translation leaves the text empty.
    text.SetText(Localization::Translate(GetComponent<LocalizedText>()->Term(), firstLanguage).value_or(""));
}

void FontSizeFollowFilter::Describe(Type<FontSizeFollowFilter>& type) {
    type.Field("textToFollow", &FontSizeFollowFilter::textToFollow);
}

void FontSizeFollowFilter::Apply(RichText& text, VornAppUILang) {
    // This runs in each frame, so the style is written only when the sizes really differ.
    if (textToFollow && !Approximately(text.Style().fontSize, textToFollow->FontSize())) {
        text.Style().fontSize = textToFollow->FontSize();
    }
}

void FontSizeFollowFilter::WhenCreated() { ownText = GetComponent<RichText>(); }

void FontSizeFollowFilter::EachFrameLate() {
    // The size does not depend on the language, so none is passed.
    if (ownText) Apply(*ownText, VornAppUILang::none);
}

void SetStyleForTextForLanguages::Describe(Type<SetStyleForTextForLanguages>& type) {
    type.Field("style", &SetStyleForTextForLanguages::style)
        .Field("defaultStyle", &SetStyleForTextForLanguages::defaultStyle)
        .Field("languages", &SetStyleForTextForLanguages::languages);
}

void SetStyleForTextForLanguages::Apply(RichText& text, VornAppUILang language) {
    // The style is set in either case, so leaving a listed language brings the default back.
    text.Style().fontStyle = std::ranges::count(languages, language) > 0 ? style : defaultStyle;
    text.Rebuild();
}

// A separate type from the one of the same name in the enclosing namespace, with settings of its
// own. A change to one does not reach the other.
void SetLineSapcingForLanguages::Describe(Type<SetLineSapcingForLanguages>& type) {
    type.Field("Spacing", &SetLineSapcingForLanguages::Spacing)
        .Field("AsianSpacing", &SetLineSapcingForLanguages::AsianSpacing);
}

void SetLineSapcingForLanguages::Apply(RichText& text, VornAppUILang language) {
    text.Style().lineSpacing = static_cast<float>(IsAsian(language) ? AsianSpacing : Spacing);
    text.Rebuild();
}

}  // namespace Tavo::ToolKit::Game
