/*
 * Takes a shader text apart line by line. Lines that start with @ are split into words and change
 * the result or the parser's state; other lines are appended as code to whichever section is
 * current. Includes are read in place by the same parser, so a section or pass begun inside one
 * goes on after it. A final check rejects a result without a name or without fragment code in each
 * pass.
 */
#include "engine/render/shader_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include "engine/core/strings.h"

namespace Tavo {
namespace {

using Words = std::span<const std::string_view>;
using enum BlendFactor;
using Strings::Trim;

// The outermost text has depth 0, so includes may nest eight deep. A file that includes itself
// ends in an error instead of endless recursion.
constexpr int DeepestInclude = 8;
constexpr std::string_view Blanks = " \t\r";

template <class T>
using Choice = std::pair<std::string_view, T>;

constexpr Choice<Blending> NamedBlendings[] = {
    {"off", {}},
    {"alpha", {SourceAlpha, OneMinusSourceAlpha, One, OneMinusSourceAlpha}},
    {"premultiplied", {One, OneMinusSourceAlpha, One, OneMinusSourceAlpha}},
    {"additive", {SourceAlpha, One, Zero, One}},
    {"multiply", {TargetColor, Zero, Zero, One}},
};
constexpr Choice<BlendFactor> Factors[] = {
    {"0", Zero},
    {"1", One},
    {"source", SourceColor},
    {"1-source", OneMinusSourceColor},
    {"source.a", SourceAlpha},
    {"1-source.a", OneMinusSourceAlpha},
    {"target", TargetColor},
    {"1-target", OneMinusTargetColor},
    {"target.a", TargetAlpha},
    {"1-target.a", OneMinusTargetAlpha},
};
constexpr Choice<BlendOperation> Operations[] = {{"add", BlendOperation::Add}, {"max", BlendOperation::Max}};
constexpr Choice<Culling> Cullings[] = {{"off", Culling::Off}, {"back", Culling::Back}, {"front", Culling::Front}};
constexpr Choice<PropertyKind> Kinds[] = {
    {"float", PropertyKind::Float}, {"vec4", PropertyKind::Vector}, {"sampler2D", PropertyKind::Texture}};

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

template <class T, std::size_t N>
T Choose(const Choice<T> (&choices)[N], std::string_view word) {
    const auto found = std::ranges::find(choices, word, &Choice<T>::first);
    if (found == std::end(choices)) throw std::invalid_argument(fmt::format("unknown word '{}'", word));
    return found->second;
}

// The whole word must be used up: "12" passes, while "12px", an empty word and "+1" fail, as
// from_chars takes no plus sign.
template <class T>
T Number(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    Require(error == std::errc() && end == word.data() + word.size(), "a number is expected");
    return value;
}

// The words are views into the text and last no longer than it does. Each round cuts off the word
// just stored and trims the rest, so a run of blanks gives no empty words.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(Blanks)));
    }
    return words;
}

// One word picks a ready-made blending, four give the factors, and six add the colour and alpha
// operations. "source.a 1-source.a 1 1-source.a" comes to the same as "alpha".
Blending ParseBlending(Words words) {
    if (words.size() == 1) return Choose(NamedBlendings, words[0]);
    Require(words.size() == 4 || words.size() == 6, "a name, or four factors and maybe two operations, are expected");
    Blending blending{Choose(Factors, words[0]), Choose(Factors, words[1]), Choose(Factors, words[2]),
                      Choose(Factors, words[3])};
    if (words.size() == 6) {
        blending.colorOperation = Choose(Operations, words[4]);
        blending.alphaOperation = Choose(Operations, words[5]);
    }
    return blending;
}

ShaderSource::Variant ParseVariant(std::string_view text) {
    // The search starts behind the opening quote. For "A/B" X Y the closing one is at 4, which
    // gives the name A/B and the macros X and Y.
    const std::size_t close = text.find('"', 1);
    Require(text.starts_with('"') && close != std::string_view::npos, "a name in quotes is expected");
    const auto defines = Split(text.substr(close + 1));
    return {std::string(text.substr(1, close - 1)), {defines.begin(), defines.end()}};
}

ShaderSource::Property ParseProperty(Words words) {
    ShaderSource::Property property;
    // The condition is taken off the end first, so that it is not counted among the default
    // values. "float cut 0.5 if CLIP" leaves three words, of which 0.5 is the value.
    if (words.size() >= 4 && words[words.size() - 2] == "if") {
        property.condition = words.back();
        words = words.first(words.size() - 2);
    }
    Require(words.size() >= 2, "a type and a name are expected");
    property.kind = Choose(Kinds, words[0]);
    property.name = words[1];

    const Words values = words.subspan(2);
    // Defaults are all or nothing: four numbers for a vector, one value for the other kinds.
    // Without them the numbers stay 0 and the texture stays white.
    Require(values.empty() || values.size() == (property.kind == PropertyKind::Vector ? 4 : 1), "wrong default value");
    if (property.kind != PropertyKind::Texture) {
        std::ranges::transform(values, property.numbers.begin(), Number<float>);
    } else if (!values.empty()) {
        Require(values[0] == "white" || values[0] == "black" || values[0] == "clear", "unknown default texture");
        property.texture = values[0];
    }
    return property;
}

/// Sorts the lines of a shader file into its parts.
class Parser {
public:
    explicit Parser(const ShaderIncludeReader& includeReader) : readInclude(includeReader) {}

    void ReadText(std::string_view text, int depth) {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // The last line may lack its line break, and then one more than its length would reach
            // past the end.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            if (!Trim(line).starts_with('@')) {
                Code().append(line).push_back('\n');
                continue;
            }
            try {
                ReadDirective(Trim(line), depth);
            } catch (const std::invalid_argument& error) {
                // An error inside an include passes through here once per level, so the message
                // quotes the outer @include line before the faulty one.
                throw std::invalid_argument(fmt::format("'{}': {}", Trim(line), error.what()));
            }
        }
    }

    // Moves the result out, so the parser is spent afterwards. An empty vertex stage is allowed,
    // an empty fragment stage is not.
    ShaderSource Finish() {
        Require(!source.variants.empty(), "the shader has no @shader line");
        Require(!source.passes.empty(), "the shader has no @fragment stage");
        for (const auto& pass : source.passes) Require(!pass.fragment.empty(), "a pass has no @fragment stage");
        return std::move(source);
    }

private:
    enum class Section { Common, Vertex, Fragment };

    void ReadDirective(std::string_view line, int depth) {
        const auto all = Split(line);
        const std::string_view name = all.front();
        const Words words = Words(all).subspan(1);
        const auto only = [&] {
            Require(words.size() == 1, "one value is expected");
            return words[0];
        };

        if (name == "@shader") {
            // Cut from the line and not from the words, because a quoted name may contain blanks.
            source.variants.push_back(ParseVariant(Trim(line.substr(name.size()))));
        } else if (name == "@queue") {
            source.queue = Number<int>(only());
        } else if (name == "@tag") {
            Require(words.size() == 2, "a name and a value are expected");
            source.tags.emplace_back(words[0], words[1]);
        } else if (name == "@property") {
            source.properties.push_back(ParseProperty(words));
        } else if (name == "@blend") {
            State().blending = ParseBlending(words);
        } else if (name == "@cull") {
            State().culling = Choose(Cullings, only());
        } else if (name == "@pass") {
            // Starts from the defaults again, so state set in one pass does not leak into the
            // next. Code straight after @pass belongs to the fragment stage.
            source.passes.push_back(defaults);
            section = Section::Fragment;
        } else if (name == "@vertex" || name == "@fragment") {
            // A file without @pass gets its single pass at the first stage line.
            if (source.passes.empty()) source.passes.push_back(defaults);
            section = name == "@vertex" ? Section::Vertex : Section::Fragment;
        } else if (name == "@include") {
            Require(readInclude && depth < DeepestInclude, "nothing can be included here");
            // The text that the reader returns is a temporary that lives until this call ends;
            // what is kept from it is copied into strings.
            ReadText(readInclude(only()), depth + 1);
        } else {
            throw std::invalid_argument("unknown directive");
        }
    }

    // Before any pass exists, @blend and @cull set the defaults; later they change the newest pass
    // alone.
    ShaderSource::Pass& State() { return source.passes.empty() ? defaults : source.passes.back(); }

    // The section leaves Common only once a pass has been added, so back() has something to
    // answer.
    std::string& Code() {
        if (section == Section::Common) return source.common;
        return section == Section::Vertex ? source.passes.back().vertex : source.passes.back().fragment;
    }

    // Only a reference, so the reader must outlive the parser.
    const ShaderIncludeReader& readInclude;
    ShaderSource source;
    /// The state set before the first pass, which every pass starts from.
    ShaderSource::Pass defaults;
    Section section = Section::Common;
};

}  // namespace

ShaderSource ParseShader(std::string_view text, const ShaderIncludeReader& readInclude) {
    Parser parser(readInclude);
    parser.ReadText(text, 0);
    return parser.Finish();
}

}  // namespace Tavo
