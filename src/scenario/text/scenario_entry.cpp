/*
 * Parses indented scenario lines into a tree of entries, edits that tree and writes it out as a
 * table. `ParseScenario` has `ParseLine` split each line into indentation, text and object, then
 * uses a stack of open entries to find the parent. `ToText` walks the finished tree depth first,
 * so rows come out in the order of the entries. Entries hold their children by value, so an edit
 * that grows or shifts a list invalidates pointers into it.
 */
#include "scenario/text/scenario_entry.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "foundation/scene/scene_object_extensions.h"
#include "scenario/text/words.h"

namespace Tavo::ToolKit {
namespace {

constexpr size_t MaxIndentationLevels = 256;

struct IndentedEntry {
    int indentation = 0;
    ScenarioEntry entry;
};

/// Nothing for a line that holds neither text nor an object field.
std::optional<IndentedEntry> ParseLine(std::string_view line, const SerializableObjectArray* table,
                                       const Ref<SceneObject>& owner) {
    IndentedEntry parsed;
    // True until the first object field or visible character. Whitespace adds one level per
    // element up to there, and belongs to the text afterwards.
    bool leading = true;
    for (const std::string_view element : TextWithFields::ParseElements(line)) {
        if (TextWithFields::IsTag(element, TextWithFields::TagObject)) {
            // A missing or malformed slot becomes -1. The entry then has no object, but the line
            // still counts as filled.
            const int slot = ParseInt(TextWithFields::GetMetaData(element).value_or("")).value_or(-1);
            if (table && slot >= 0 && slot < table->Length()) parsed.entry.ObjectData = table->Item(slot, owner);
            leading = false;
        } else if (TextWithFields::IsMeta(element)) {
            // Other fields neither reach the text nor end the indentation.
            continue;
        } else if (leading && Words::IsWhiteSpace(element.front())) {
            ++parsed.indentation;
        } else {
            parsed.entry.ValueData += element;
            leading = false;
        }
    }
    return leading ? std::nullopt : std::optional(std::move(parsed));
}

std::string TableProcssorEscape(std::string text) {
    if (text.find_first_of("\"\r\n") == std::string::npos) return text;
    // Quotes are doubled before the outer ones are added: a"b becomes "a""b".
    Words::ReplaceAll(text, "\"", "\"\"");
    return '"' + text + '"';
}

std::string ObjDataToText(const Ref<Object>& object) {
    // Two tabs stand for three empty columns, which keeps the text column aligned.
    if (!object) return "\t\t";
    std::string type = TableProcssorEscape(object->GetType().Name());
    std::string folder;
    if (const auto sceneObject = object.As<SceneObject>()) {
        type += "#" + std::to_string(object->InstanceId());
        folder = StripFilename(SceneObjectExtensions::GetFullName(*sceneObject), true);
    }
    return type + '\t' + TableProcssorEscape(folder) + '\t' + TableProcssorEscape(object->Name());
}

void AppendRows(const ScenarioEntry& entry, int depth, std::vector<std::string>& rows) {
    if (depth >= 0) {
        // The first tab ends the name column and the others show the depth. A start at -1 skips
        // the root's own row, so its children begin at depth 0.
        rows.push_back(ObjDataToText(entry.ObjectData) + std::string(depth + 1, '\t') +
                       TableProcssorEscape(entry.ValueData));
    }
    for (const ScenarioEntry& child : entry.Subentries) AppendRows(child, depth + 1, rows);
}

}  // namespace

void ScenarioEntry::Describe(Type<ScenarioEntry>& type) {
    type.Field("ValueData", &ScenarioEntry::ValueData)
        .Field("ObjectData", &ScenarioEntry::ObjectData)
        .Field("Line", &ScenarioEntry::Line)
        .Field("ShowSubentries", &ScenarioEntry::ShowSubentries)
        .Field("Subentries", &ScenarioEntry::Subentries);
}

void ScenarioEntry::Duplicate(int index) {
    // Copied first, because the insertion may move the entries in memory.
    ScenarioEntry copy = Subentries.at(index);
    Subentries.insert(Subentries.begin() + index + 1, std::move(copy));
}

void ScenarioEntry::Remove(int index) {
    // `erase` doesn't check its position itself.
    if (index < 0 || index >= SubentriesCount()) throw std::out_of_range("There is no such entry");
    Subentries.erase(Subentries.begin() + index);
}

void ScenarioEntry::MoveDown(int index) {
    // `MoveUp` relies on this test: moving entry 0 up arrives as -1 and does nothing.
    if (index >= 0 && index < SubentriesCount() - 1) std::swap(Subentries[index], Subentries[index + 1]);
}

std::string ScenarioEntry::ToText(bool ignoreLevel0) const {
    std::vector<std::string> rows;
    AppendRows(*this, ignoreLevel0 ? -1 : 0, rows);
    return Words::Join(rows, "\n");
}

// Indentations of 0, 2 and 1 make the second and third lines both children of the first: the third
// closes the second, but not the first. The root's -1 lies below every possible indentation, so
// the stack never runs empty.
void ParseScenario(const ScenarioLines& lines, const SerializableObjectArray* table, const Ref<SceneObject>& owner,
                   ScenarioEntry& root) {
    // Only the innermost open entry ever grows, so the pointers to the others stay valid.
    std::vector<std::pair<int, ScenarioEntry*>> open{{-1, &root}};
    for (int index = 0; index < std::ssize(lines); ++index) {
        std::optional<IndentedEntry> parsed = lines[index] ? ParseLine(*lines[index], table, owner) : std::nullopt;
        // Skipped lines still advance the index, so `Line` matches the asset's numbering.
        if (!parsed) continue;
        parsed->entry.Line = index;
        while (parsed->indentation <= open.back().first) open.pop_back();
        // The stack includes the root, so 256 nested levels pass and the next one throws. Nesting
        // counts here, not the width of the indentation.
        if (open.size() > MaxIndentationLevels) throw FormatError("The scenario is indented too deeply");
        open.emplace_back(parsed->indentation, &open.back().second->Subentries.emplace_back(std::move(parsed->entry)));
    }
}

std::string StripFilename(std::string path, bool normalizeSeparator) {
    if (normalizeSeparator) std::ranges::replace(path, '\\', '/');
    // "a/b/c" gives "a/b/". Without a slash, `npos` plus 1 wraps to 0 and the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

void Scenario::Describe(Type<Scenario>& type) {
    type.Property(
            "RootEntry", [](Scenario& self) { return *self.RootEntry; },
            [](Scenario& self, ScenarioEntry root) {
                // A new tree replaces the pointer, so holders of the old `SharedEntry` keep their
                // tree unchanged.
                self.RootEntry = std::make_shared<ScenarioEntry>(std::move(root));
            })
        .Field("CompactView", &Scenario::CompactView)
        .Field("CdvancedView", &Scenario::CdvancedView)
        .Field("Multiline", &Scenario::Multiline);
}

}  // namespace Tavo::ToolKit
