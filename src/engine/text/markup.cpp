/*
 * Turns UTF-8 text with tags into plain characters and a look for each of them. ParseMarkup
 * decodes the text and offers what stands between angle brackets to the parser as a tag; what the
 * parser refuses is read on as ordinary characters. The parser keeps a current look and a list of
 * open tags: an opening tag changes the look, and a closing tag has it rebuilt from the style's
 * base. Finish moves the result out, so it must come last.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/unicode.h"

namespace Tavo {
namespace {

constexpr float SmallCapsScale = 0.8f;
constexpr float ScriptScale = 0.6f;

constexpr std::pair<std::string_view, FontStyle> StyleTags[] = {
    {"b", FontStyle::Bold},          {"i", FontStyle::Italic},        {"u", FontStyle::Underline},
    {"s", FontStyle::Strikethrough}, {"sup", FontStyle::Superscript}, {"sub", FontStyle::Subscript},
    {"mark", FontStyle::Highlight}};

struct Tag {
    std::string name;
    std::string value;
};

Tag SplitTag(std::string_view inside) {
    const size_t equals = inside.find('=');
    if (equals == inside.npos) return {std::string(inside), {}};
    std::string_view value = inside.substr(equals + 1);
    // The length test keeps a lone quote from counting as both the first and the last one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return {std::string(inside.substr(0, equals)), std::string(value)};
}

bool ApplySize(std::string_view value, CharacterLook& look) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars also reads "inf" and "nan", hence the test for a finite number. A refusal leaves
    // the look untouched.
    if (error != std::errc() || !std::isfinite(number) || number <= 0) return false;
    // "40" gives a fixed size of 40 and a scale of 1; "80%" gives no fixed size and a scale of
    // 0.8. Both fields are always set, so an inner size replaces an outer one instead of
    // multiplying it.
    const bool percent = value.substr(end - value.data()) == "%";
    look.fixedSize = percent ? 0 : number;
    look.scale = percent ? number / 100 : 1;
    return true;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : base{style.fontStyle, style.color}, look(base) {}

    /// False when it is no tag of ours.
    bool TakeTag(std::string_view inside) {
        if (inside.starts_with('/')) return Close(inside.substr(1));
        if (inside == "br") {
            TakeCharacter(U'\n');
            return true;
        }
        Tag tag = SplitTag(inside);
        // Apply points the look at the last link in the list, so the identifier must be added
        // first.
        if (tag.name == "link") text.links.push_back(tag.value);
        if (!Apply(tag, look)) return false;
        open.push_back(std::move(tag));
        return true;
    }

    void TakeCharacter(char32_t c) {
        if (c == U'\r') return;
        // A copy, because the shrinking below must not carry over to the next character.
        CharacterLook own = look;
        if (Has(own.style, FontStyle::Superscript | FontStyle::Subscript)) own.scale *= ScriptScale;
        // Only characters that a capital would change shrink, so the test must come before the
        // character is replaced.
        if (Has(own.style, FontStyle::SmallCaps) && Unicode::ToUpper(c) != c) own.scale *= SmallCapsScale;
        if (Has(own.style, FontStyle::UpperCase | FontStyle::SmallCaps))
            c = Unicode::ToUpper(c);
        else if (Has(own.style, FontStyle::LowerCase))
            c = Unicode::ToLower(c);
        text.characters += c == U'\t' ? U' ' : c;
        text.looks.push_back(own);
    }

    StyledText Finish() { return std::move(text); }

private:
    bool Apply(const Tag& tag, CharacterLook& target) const {
        if (tag.name == "size") return ApplySize(tag.value, target);
        if (tag.name == "link") {
            target.link = static_cast<int>(text.links.size()) - 1;
            return true;
        }
        if (tag.name == "color") {
            const std::optional<Color> color = ParseHtmlColor(tag.value);
            // The base alpha counts, not the target's, so nested colors do not fade twice: 0.5 in
            // a text of alpha 0.5 gives 0.25.
            if (color) target.color = Color(color->r, color->g, color->b, color->a * base.color.a);
            return color.has_value();
        }
        const auto* entry = std::ranges::find(StyleTags, tag.name, [](const auto& pair) { return pair.first; });
        if (entry == std::end(StyleTags)) return false;
        target.style = target.style | entry->second;
        return true;
    }

    /// Tags need not nest: the look is worked out anew from those that stay open.
    bool Close(std::string_view name) {
        // The search runs from the back, so the innermost tag of that name closes. With b and then
        // i open, closing b leaves i.
        const auto tag = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::name);
        if (tag == open.rend()) return false;
        open.erase(std::next(tag).base());
        look = base;
        for (const Tag& remaining : open) Apply(remaining, look);
        return true;
    }

    CharacterLook base;
    CharacterLook look;
    std::vector<Tag> open;
    StyledText text;
};

}  // namespace

StyledText ParseMarkup(std::string_view utf8, const TextStyle& style) {
    const std::u32string source = Unicode::Decode(utf8);
    Parser parser(style);
    for (size_t i = 0; i < source.size(); ++i) {
        // Stopping at either bracket makes a less-than sign ordinary text when another one follows
        // before any closing bracket, and the later one can still open a tag.
        const size_t end = style.markup && source[i] == U'<' ? source.find_first_of(U"<>", i + 1) : source.npos;
        const bool bracketed = end != source.npos && source[end] == U'>';
        if (bracketed && parser.TakeTag(Unicode::Encode(source.substr(i + 1, end - i - 1))))
            i = end;
        else
            parser.TakeCharacter(source[i]);
    }
    return parser.Finish();
}

}  // namespace Tavo
