/*
 * Shows the local preferences as editable text fields and writes edits back to the store. A
 * refresh first fetches a sorted snapshot into `keyValues` and then replaces the result section
 * with fields drawn from it; sharing reads the same snapshot. Saving and wiping both end in a
 * refresh.
 */
#include "services/debug_pages/local_prefs_inspector.h"

#include "engine/debug/debug_console.h"
#include "services/prefs/local_prefs.h"
#include "services/remote_config/remote_keys.h"

namespace Tavo::ToolKit {

LocalPrefsViewBuilder::LocalPrefsViewBuilder() : PrefsPage("Local Prefs Inspector") {
    DebugNode& section = *rows.AddSection("Actions");
    section.AddButton("Refresh", [this] { RefreshData(); }, DebugIcon::Action);
    section.AddButton("Save/Flush", [this] { SaveAll(); }, DebugIcon::Action);
    section.AddButton("Delete All Keys", [this] { DeleteAllKeys(); }, DebugIcon::Delete);
}

void LocalPrefsViewBuilder::RefreshData() {
    FetchData();
    DrawResults();
}

void LocalPrefsViewBuilder::SaveAll() {
    LocalPrefs::Save();
    RefreshData();
}

void LocalPrefsViewBuilder::DeleteAllKeys() {
    // The wipe comes first and `SaveAll` last, so that the flush and the redraw both see the
    // emptied store.
    LocalPrefs::Reset();
    DebugConsole::Current()->StoreCommandFields();
    SaveAll();
}

void LocalPrefsViewBuilder::FetchData() {
    keyValues = Fetch(LocalPrefs::Keys(), [](const std::string& key) { return LocalPrefs::GetBy(key).value_or(""); });
}

void LocalPrefsViewBuilder::DrawResults() {
    rows.Remove(resultNode);
    resultNode = rows.AddSection("Local Prefs - " + TimeStamp());
    for (const KeyValue& entry : keyValues) {
        DebugNode::Handler onChanged;
        // A secret's field shows the placeholder. Without a handler, editing it cannot write that
        // text over the real value.
        if (!RemoteSecrets::IsSecret(entry.Key))
            onChanged = [entry](DebugNode& field) { OnValueChanged(field, entry); };
        resultNode->AddTextField(entry.Key, entry.Value, std::move(onChanged));
    }
}

void LocalPrefsViewBuilder::OnValueChanged(DebugNode& field, const KeyValue& entry) {
    // Read before the write, as the store may have changed since the list was drawn.
    const std::string before = LocalPrefs::GetBy(entry.Key).value_or(entry.Value);
    LocalPrefs::SetValue(entry.Key, field.text);
    if (LocalPrefs::Save()) return;
    // Left in memory, the edit would take effect although the field denies it.
    LocalPrefs::SetValue(entry.Key, before);
    field.text = entry.Value;
}

void LocalPrefsInspector::Execute() {
    if (!viewBuilder) viewBuilder = New<LocalPrefsViewBuilder>();
    closesConsole = false;
    DebugConsole::Current()->PushPage(viewBuilder);
}

}  // namespace Tavo::ToolKit
