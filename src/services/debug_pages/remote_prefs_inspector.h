#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "engine/debug/debug_command.h"
#include "services/debug_pages/prefs_page.h"
#include "services/remote_config/remote_config_provider.h"

namespace Tavo::ToolKit {

/// The console page that shows which keys the remote providers know, and what the app reads for them.
class RemotePrefsViewBuilder : public PrefsPage {
public:
    RemotePrefsViewBuilder();

    void OnPrepareToShow() override { RefreshData(Source::NoSource); }

private:
    void RefreshData(Source targetSource);
    /// Takes the lists off the page; they are still shared.
    void Clear();
    void FetchData(Source targetSource);
    void DrawSourceNode(Source source);
    std::vector<KeyValue> SharedEntries() const override;

    OrderedMap<Source, std::vector<KeyValue>> keyValues;
    std::map<Source, Ref<DebugNode>> rootNodes;
};

/// Opens that page.
class RemotePrefsInspector : public DebugCommand {
public:
    void Execute() override;

private:
    Ref<RemotePrefsViewBuilder> viewBuilder;
};

}  // namespace Tavo::ToolKit
