#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo {
class RichText;
}

namespace Tavo::ToolKit {

/// Japanese, Korean and both kinds of Chinese.
bool IsAsian(VornAppUILang language);
/// Whether the language's name occurs anywhere in the text, so that "zhTW" also stands for "zh".
bool IsNamedIn(std::string_view names, VornAppUILang language);

/// Adjusts a text for a language. There are two families, each with a post-processor of its own.
class TextFilter : public Component {
public:
    virtual void Apply(RichText& text, VornAppUILang language) = 0;
};

/// Runs filters on the text of its object: when it starts, and whenever the words change.
class TextPostProcessor : public Component {
protected:
    virtual std::vector<Ref<TextFilter>> Filters() const = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override { ApplyFilters(); }

    void ApplyFilters();

    Ref<RichText> text;
    /// Changes that the filters make start no further pass.
    bool isApplyingNow = false;
};

/// The post-processor of one family.
template <class Filter>
class PostProcessorOf : public TextPostProcessor {
public:
    static void Describe(Type<PostProcessorOf>& type) { type.Field("filters", &PostProcessorOf::filters); }

private:
    std::vector<Ref<TextFilter>> Filters() const override { return {filters.begin(), filters.end()}; }

    std::vector<Ref<Filter>> filters;
};

/// Base of the core family's filters.
class RichTextFilter : public TextFilter {};
/// Runs filters of the core family.
class RichTextPostProcessing : public PostProcessorOf<RichTextFilter> {};

namespace Game {
/// Base of the game family's filters.
class RichTextFilter : public TextFilter {};
/// Runs filters of the game family.
class RichTextPostProcessing : public PostProcessorOf<RichTextFilter> {};
}  // namespace Game

}  // namespace Tavo::ToolKit
