/*
 * Derives facts about a displayed line from its elements and rectangle, without changing the line.
 */
#include "scenario/text/display_model.h"

#include <cmath>

#include "scenario/text/words.h"

namespace Tavo::ToolKit {

// NaN needs the finite test, because it would fail the comparison with 1.
bool DisplayLine::IsFolded() const { return !std::isfinite(Rect.height) || Rect.height < 1; }

std::string DisplayLine::IndentationText() const {
    std::string text;
    // Throws when the line has fewer elements than its indentation claims.
    for (int i = 0; i < Indentation; ++i) text += Elements.at(i).Text;
    return text;
}

bool DisplayLine::IsComment() const {
    for (const DisplayElement& element : Elements) {
        // The first element that is neither empty nor a tab decides alone.
        if (!element.Text.empty() && element.Text != "\t") return StringExtensions::IsScenarioComment(element.Text);
    }
    return false;
}

}  // namespace Tavo::ToolKit
