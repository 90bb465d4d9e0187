/*
 * Splits a scenario line into characters and inline fields, and takes such fields apart or builds
 * them. `ParseElements` measures the element at the front of the remaining line again and again,
 * and the helpers before it keep a UTF-8 sequence and its combining marks together. Tags and data
 * are handed out as views, so the text they came from must outlive them.
 */
#include "scenario/text/text_with_fields.h"

#include <algorithm>

namespace Tavo::ToolKit {
namespace {

/// The blocks of combining marks and variation selectors, as UTF-8, which sorts like the code points.
constexpr std::pair<std::string_view, std::string_view> MarkBlocks[] = {
    {"\u0300", "\u036F"}, {"\u0483", "\u0489"}, {"\u1AB0", "\u1AFF"}, {"\u1DC0", "\u1DFF"},
    {"\u20D0", "\u20FF"}, {"\u3099", "\u309A"}, {"\uFE00", "\uFE0F"}, {"\uFE20", "\uFE2F"},
};

// Takes the first byte and the continuation bytes (10xxxxxx) after it, without validating them:
// `é` is C3 A9, which gives 2 bytes. Empty text gives an empty view.
std::string_view FirstCodePoint(std::string_view text) {
    size_t length = std::min<size_t>(1, text.size());
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

// An empty view sorts below every block and is no mark, which ends the loop in `EndOfCharacter` at
// the end of the text.
bool IsMark(std::string_view codePoint) {
    return std::ranges::any_of(
        MarkBlocks, [&](const auto& block) { return block.first <= codePoint && codePoint <= block.second; });
}

size_t EndOfCharacter(std::string_view text, size_t start) {
    size_t end = start + FirstCodePoint(text.substr(start)).size();
    while (IsMark(FirstCodePoint(text.substr(end)))) end += FirstCodePoint(text.substr(end)).size();
    return end;
}

/// A field runs to the last `MetaEnd` before the next `MetaStart`; without one its start is a plain character.
size_t LengthOfElement(std::string_view text) {
    size_t last = 0;
    if (text.front() == TextWithFields::MetaStart) {
        // Cutting at the next `MetaStart` keeps neighbouring fields apart, and `rfind` lets the
        // data contain a `MetaEnd` itself. For `MetaStart`, `&color=3`, `MetaEnd`, `x` the end is
        // at index 9 and the element is 10 bytes long.
        const size_t end = text.substr(0, text.find(TextWithFields::MetaStart, 1)).rfind(TextWithFields::MetaEnd);
        if (end != std::string_view::npos) last = end;
    }
    return EndOfCharacter(text, last);
}

}  // namespace

void CurveContainer::Describe(Type<CurveContainer>& type) { type.Field("ccurve", &CurveContainer::ccurve); }

void TextWithFieldsScriptable::Describe(Type<TextWithFieldsScriptable>& type) {
    using Self = TextWithFieldsScriptable;
    type.Field("DisplayedLinesCount", &Self::DisplayedLinesCount)
        .Field("Lines", &Self::Lines)
        .Field("CaretL", &Self::CaretL)
        .Field("CaretE", &Self::CaretE)
        .Field("Objects", &Self::Objects)
        .Field("Curves", &Self::Curves)
        .Field("Colors", &Self::Colors)
        .Field("Toggles", &Self::Toggles)
        .Field("Percentages", &Self::Percentages);
}

// The registered name is `curve` here, not `ccurve` as in the namespace's own `CurveContainer`.
void TextWithFieldsOld::CurveContainer::Describe(Type<CurveContainer>& type) {
    type.Field("curve", &CurveContainer::curve);
}

void TextWithFieldsOld::Describe(Type<TextWithFieldsOld>& type) {
    using Self = TextWithFieldsOld;
    type.Field("Lines", &Self::Lines)
        .Field("Objects", &Self::Objects)
        .Field("Curves", &Self::Curves)
        .Field("Colors", &Self::Colors)
        .Field("Toggles", &Self::Toggles)
        .Field("Percentages", &Self::Percentages);
}

Generator<std::string_view> TextWithFields::ParseElements(std::string_view line) {
    while (!line.empty()) {
        // At least 1 while the line is not empty, so each round makes progress and the loop ends.
        const size_t length = LengthOfElement(line);
        co_yield line.substr(0, length);
        line.remove_prefix(length);
    }
}

bool TextWithFields::IsMeta(std::string_view text) { return text.starts_with(MetaStart) && text.ends_with(MetaEnd); }

// The tag constants end with "=", so a field whose tag merely begins alike does not match.
bool TextWithFields::IsTag(std::string_view text, std::string_view tag) {
    return IsMeta(text) && text.substr(1).starts_with(tag);
}

std::optional<std::string_view> TextWithFields::TagAndData(std::string_view& text) {
    const size_t equals = text.find('=', 1);
    if (equals == std::string_view::npos) return std::nullopt;
    // Counting `equals` characters from index 1 takes in the "=" itself. In `MetaStart`,
    // `&color=3`, `MetaEnd` it is at 7, so the tag is `&color=` and the data `3`. A later "="
    // stays in the data.
    const std::string_view tag = text.substr(1, equals);
    text.remove_prefix(equals + 1);
    // Drops the closing `MetaEnd` without looking at it, so the text has to be a whole field.
    if (!text.empty()) text.remove_suffix(1);
    return tag;
}

std::optional<std::string_view> TextWithFields::GetMetaData(std::string_view text) {
    // `text` is a copy of the caller's view, which therefore stays where it was.
    return TagAndData(text) ? std::optional(text) : std::nullopt;
}

std::string TextWithFields::MakeMeta(std::string_view text) { return MetaStart + std::string(text) + MetaEnd; }

}  // namespace Tavo::ToolKit
