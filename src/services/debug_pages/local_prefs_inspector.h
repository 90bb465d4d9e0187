#pragma once

#include "engine/debug/debug_command.h"
#include "services/debug_pages/prefs_page.h"

namespace Tavo::ToolKit {

/// The console page on which a tester sees, edits, saves, wipes and shares the local preferences.
class LocalPrefsViewBuilder : public PrefsPage {
public:
    LocalPrefsViewBuilder();

    void OnPrepareToShow() override { RefreshData(); }

private:
    void RefreshData();
    void SaveAll();
    void DeleteAllKeys();
    void FetchData();
    void DrawResults();
    static void OnValueChanged(DebugNode& field, const KeyValue& entry);
    std::vector<KeyValue> SharedEntries() const override { return keyValues; }

    std::vector<KeyValue> keyValues;
    Ref<DebugNode> resultNode;
};

/// Opens that page.
class LocalPrefsInspector : public DebugCommand {
public:
    void Execute() override;

private:
    Ref<LocalPrefsViewBuilder> viewBuilder;
};

}  // namespace Tavo::ToolKit
