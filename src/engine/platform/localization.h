#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Tavo {

/// A table of terms with their translations.
struct LocalizationSource {
    /// A language's English name, such as "English (Australia)", and its BCP-47 tag.
    struct Language {
        std::string name;
        std::string tag;
    };
    using TextByTag = std::map<std::string, std::string, std::less<>>;

    /// The first one stands in for missing translations.
    std::vector<Language> languages;
    std::map<std::string, TextByTag, std::less<>> terms;

    /// Reads {"languages": [{"name": …, "tag": …}, …], "terms": {term: {tag: text, …}, …}}. Throws on a mistake.
    static LocalizationSource Parse(std::string_view json);
};

/// The current language and the texts in it. Languages go by their names. Main thread only.
namespace Localization {

/// Where the host looks for the app's source.
inline constexpr std::string_view SourceResource = "Localization/Terms";

/// Says where the source comes from; it is loaded on first use.
void SetSourceLoader(std::function<LocalizationSource()> loader);
const LocalizationSource& Source();

/// The language with that tag, or the empty text. Unless `exactMatch`, another region of the same language will do.
std::string LanguageForTag(std::string_view tag, bool exactMatch = true);

/// The source's first language until another is set.
std::string CurrentLanguage();
std::string CurrentLanguageTag();
/// A name that the source does not list is ignored.
void SetCurrentLanguage(std::string_view name);
Event<>& OnLanguageChanged();

/// The term in the current language, else in another region's form of it, else in the first language.
std::optional<std::string> Translate(std::string_view term);
std::optional<std::string> Translate(std::string_view term, std::string_view languageName);
/// All terms, sorted.
std::vector<std::string> Terms();

}  // namespace Localization
}  // namespace Tavo
