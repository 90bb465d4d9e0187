#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/text/text_with_fields.h"

namespace Tavo::ToolKit {

/// One line of a scenario with the lines indented under it. Copies are deep.
struct ScenarioEntry {
    static void Describe(Type<ScenarioEntry>& type);

    int SubentriesCount() const { return static_cast<int>(Subentries.size()); }

    // Editing, which must not happen while the tree is being played.
    ScenarioEntry& Add(std::string text) {
        return Subentries.emplace_back(ScenarioEntry{.ValueData = std::move(text)});
    }
    ScenarioEntry& Add(Ref<Object> object) {
        return Subentries.emplace_back(ScenarioEntry{.ObjectData = std::move(object)});
    }
    void Duplicate(int index);
    void Remove(int index);
    void MoveUp(int index) { MoveDown(index - 1); }
    void MoveDown(int index);

    /// The tree as a table with tabs, for a spreadsheet: the object's type, folder and name, then the indented text.
    std::string ToText(bool ignoreLevel0) const;

    /// The line without its indentation and its fields.
    std::string ValueData;
    Ref<Object> ObjectData;
    /// The index into the asset's lines.
    std::optional<int> Line = 0;
    bool ShowSubentries = false;
    std::vector<ScenarioEntry> Subentries;
};

/// Points at one entry and keeps its whole tree alive, since macros and forked blocks outlive whoever parsed it.
using SharedEntry = std::shared_ptr<ScenarioEntry>;

inline SharedEntry SubentryOf(const SharedEntry& parent, int index) { return {parent, &parent->Subentries.at(index)}; }

/// Appends the lines to `root`, each under the nearest earlier line with less indentation. Object fields are looked up
/// in `table`, which may be null, as seen from `owner`.
void ParseScenario(const ScenarioLines& lines, const SerializableObjectArray* table, const Ref<SceneObject>& owner,
                   ScenarioEntry& root);

/// The folder part of a path, with its closing separator.
std::string StripFilename(std::string path, bool normalizeSeparator);

/// A ready-made entry tree, which a player on the same object runs instead of its asset's text.
class Scenario : public Component {
public:
    static void Describe(Type<Scenario>& type);

    SharedEntry RootEntry = std::make_shared<ScenarioEntry>();
    bool CompactView = false;
    bool CdvancedView = false;
    bool Multiline = false;
};

}  // namespace Tavo::ToolKit
