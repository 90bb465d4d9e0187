#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "scenario/text/text_with_fields.h"

// How an authoring tool lays scenario text out. Playing a scenario needs none of it. Styles are named.

namespace Tavo::ToolKit {

/// One character or field of a displayed line.
struct DisplayElement {
    /// The element's width over the height of its line.
    Tavo::Rect RectL() const { return Tavo::Rect::FromEdges(Rect.XMin(), YMinL, Rect.XMax(), YMaxL); }
    bool IsMeta() const { return TextWithFields::IsMeta(Text); }
    const std::string& ToString() const { return Text; }

    std::string Style;
    std::string Text;
    Tavo::Rect Rect;
    int State = 0;
    float YMinL = 0;
    float YMaxL = 0;
};

/// One displayed line with its folding state.
struct DisplayLine {
    bool IsFolded() const;
    std::string IndentationText() const;
    bool IsComment() const;

    std::vector<DisplayElement> Elements;
    Tavo::Rect Rect;
    std::string ZeroStyle;
    int ZeroState = 0;
    bool CanFold = false;
    int FoldLevel = 0;
    int FoldCount = 0;
    int IL = 0;
    int IE = 0;
    int Indentation = 0;
    bool IsAllWhitespace = false;
};

/// The progress of turning displayed lines back into text, from line and element (IL0, IE0) to (IL1, IE1).
struct SerializerState {
    DisplayLine DLine;
    std::string Line;
    std::string BaseStyle;
    std::map<std::string, std::string> Styles;
    int State = 0;
    int IL0 = 0, IE0 = 0, IL1 = 0, IE1 = 0;
    std::vector<std::string> Lines;
    std::vector<DisplayLine> DLines;
    bool ForClipboard = false;
    std::string Newline;
    std::string Result;
};

}  // namespace Tavo::ToolKit
