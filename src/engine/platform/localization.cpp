/*
 * Keeps one shared table of translated terms and the choice of language, and answers lookups from
 * both. Every lookup goes through `Source()`, which runs the loader on the first call and keeps
 * the result until another loader is set. The choice is stored as a name and looked up afresh each
 * time, so it outlives a change of source. `Translate` walks from the wanted language through its
 * relatives to the first listed one.
 */
#include "engine/platform/localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Tavo {
namespace {

using Language = LocalizationSource::Language;

/// The source, once loaded, and the chosen language.
struct State {
    std::function<LocalizationSource()> loader;
    std::optional<LocalizationSource> source;
    std::string chosenName;
    Event<> onLanguageChanged;
};

State& TheState() {
    static State state;
    return state;
}

// "en-AU" becomes "en"; a tag without a hyphen stays whole, because `substr` then gets `npos` as
// its length.
std::string_view WithoutRegion(std::string_view tag) { return tag.substr(0, tag.find('-')); }

const Language* Find(const std::vector<Language>& languages, std::string Language::* field, std::string_view text) {
    const auto found = std::ranges::find(languages, text, field);
    return found == languages.end() ? nullptr : &*found;
}

// A chosen name that the present source lacks, or none yet, falls back to the first language; null
// means that the source lists no languages.
const Language* Current() {
    const auto& languages = Localization::Source().languages;
    if (const Language* chosen = Find(languages, &Language::name, TheState().chosenName)) return chosen;
    return languages.empty() ? nullptr : &languages.front();
}

/// The languages that can stand for a tag, the best first: its own, the one without a region, the other regions.
std::vector<const Language*> LanguagesLike(std::string_view tag) {
    std::vector<const Language*> alike;
    for (const Language& language : Localization::Source().languages)
        if (WithoutRegion(language.tag) == WithoutRegion(tag)) alike.push_back(&language);
    // False sorts before true, so for "en-AU" the list en-US, en, en-AU becomes en-AU, en, en-US.
    // Being stable, the sort leaves further regions in the source's order.
    std::ranges::stable_sort(alike, {}, [&](const Language* language) {
        return std::pair(language->tag != tag, language->tag != WithoutRegion(tag));
    });
    return alike;
}

}  // namespace

LocalizationSource LocalizationSource::Parse(std::string_view json) {
    const auto document = nlohmann::json::parse(json);
    LocalizationSource source;
    // The languages have to be read before the terms, whose tags are checked against them.
    for (const auto& language : document.at("languages"))
        source.languages.push_back({language.at("name").get<std::string>(), language.at("tag").get<std::string>()});
    for (const auto& [term, texts] : document.at("terms").items()) {
        for (const auto& [tag, text] : texts.items()) {
            if (!Find(source.languages, &Language::tag, tag))
                throw std::runtime_error("The term " + term + " is translated into the unlisted language " + tag);
            source.terms[term][tag] = text.get<std::string>();
        }
    }
    return source;
}

void Localization::SetSourceLoader(std::function<LocalizationSource()> loader) {
    TheState().loader = std::move(loader);
    // Dropping the old table ends the life of references that `Source()` gave out. The chosen name
    // stays, and no language event is raised.
    TheState().source.reset();
}

const LocalizationSource& Localization::Source() {
    State& state = TheState();
    if (!state.source) {
        state.source.emplace();  // A source that fails to load is reported once, and then counts as empty.
        if (state.loader) state.source = state.loader();
    }
    return *state.source;
}

std::string Localization::LanguageForTag(std::string_view tag, bool exactMatch) {
    const auto alike = LanguagesLike(tag);
    // An exact match sorts to the front, so checking the first candidate is enough.
    return alike.empty() || (exactMatch && alike.front()->tag != tag) ? "" : alike.front()->name;
}

std::string Localization::CurrentLanguage() { return Current() ? Current()->name : ""; }

std::string Localization::CurrentLanguageTag() { return Current() ? Current()->tag : ""; }

void Localization::SetCurrentLanguage(std::string_view name) {
    // Naming the language already in effect raises no event, even if it is only in effect as the
    // default.
    if (name == CurrentLanguage() || !Find(Source().languages, &Language::name, name)) return;
    TheState().chosenName = name;
    // Raised after the name is stored, so that subscribers already read the new language.
    TheState().onLanguageChanged();
}

Event<>& Localization::OnLanguageChanged() { return TheState().onLanguageChanged; }

std::optional<std::string> Localization::Translate(std::string_view term) { return Translate(term, CurrentLanguage()); }

std::optional<std::string> Localization::Translate(std::string_view term, std::string_view languageName) {
    const LocalizationSource& source = Source();
    const auto texts = source.terms.find(term);
    if (texts == source.terms.end() || source.languages.empty()) return std::nullopt;

    const Language* wanted = Find(source.languages, &Language::name, languageName);
    auto candidates = LanguagesLike(wanted ? wanted->tag : "");
    // The last resort. It may be in the list twice, which only repeats a failed lookup.
    candidates.push_back(&source.languages.front());
    for (const Language* language : candidates)
        if (const auto text = texts->second.find(language->tag); text != texts->second.end()) return text->second;
    return std::nullopt;
}

std::vector<std::string> Localization::Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, texts] : Source().terms) terms.push_back(term);
    return terms;
}

}  // namespace Tavo
