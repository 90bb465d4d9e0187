/*
 * Runs a list of filters over a text, in list order, so that each filter sees what the earlier
 * ones left. A pass starts with the component or with a change of the words.
 */
#include "interaction/text/text_filter.h"

#include "engine/platform/localization.h"
#include "engine/ui/rich_text.h"
#include "foundation/enums/enum_extensions.h"

namespace Tavo::ToolKit {

bool IsAsian(VornAppUILang language) {
    using enum VornAppUILang;
    return language == ja || language == zh || language == ko || language == zhTW;
}

bool IsNamedIn(std::string_view names, VornAppUILang language) { return names.find(EnumName(language)) != names.npos; }

void TextPostProcessor::WhenEnabled() {
    text = GetComponent<RichText>();
    // The event is shared by all texts, so changes to others must be ignored.
    RichText::TextChanged.Subscribe(this, [this](RichText& changed) {
        if (text == &changed) ApplyFilters();
    });
}

void TextPostProcessor::WhenDisabled() { RichText::TextChanged.Unsubscribe(this); }

void TextPostProcessor::ApplyFilters() {
    // A filter that edits the text raises the event again; this ends that nested call.
    if (std::exchange(isApplyingNow, true)) return;
    Guarded([&] {
        const auto language = EnumExtensions::ToVornAppUILang(SystemLanguageNamed(Localization::CurrentLanguage()));
        for (const Ref<TextFilter>& filter : Filters()) {
            if (filter) filter->Apply(*text, language);
        }
    });
    isApplyingNow = false;
}

}  // namespace Tavo::ToolKit
