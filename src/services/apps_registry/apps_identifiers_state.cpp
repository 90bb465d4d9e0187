/*
 * Defines where the registry of apps is stored, how its fields are named in JSON, and how it is
 * indexed by tag. One asset name serves the saved, packaged and remote copies, and the loading
 * itself is left to RemoteJsonConfig.
 */
#include "services/apps_registry/apps_identifiers_state.h"

#include "engine/core/application.h"
#include "services/config/app_config.h"
#include "services/logging/log.h"
#include "services/storage/client.h"

namespace Tavo::ToolKit {

void AppsIdentifiersState::Describe(Type<AppsIdentifiersState>& type) {
    // These strings tie the members to the stored JSON; a renamed member has to keep its string,
    // or existing files no longer fill it.
    type.Field("_schemaVersion", &AppsIdentifiersState::schemaVersion)
        .Field("_codeVersion", &AppsIdentifiersState::codeVersion)
        .Field("_identifiers", &AppsIdentifiersState::identifiers);
}

// Revision 2 gives "appsidentifiersstate-2". Raising it moves all three locations at once, so a
// packaged and a remote file of the new name must exist.
std::string AppsIdentifiersState::AssetName() { return "appsidentifiersstate-" + ToText(Revision); }

Path AppsIdentifiersState::LocalUri() { return Application::DataFolder() / NestedFolder / (AssetName() + ".json"); }

std::string AppsIdentifiersState::RemoteUri() {
    return Format("{0}/{1}/{2}.json", Client::AppConfigContainer(), AppConfig::BuildModeContainer, AssetName());
}

AppsIdentifiersState AppsIdentifiersState::CreateInstanceFromSavedData() {
    std::string source;
    // The packaged path carries no ".json", unlike the saved and remote ones.
    AppsIdentifiersState state = CreateFromSavedData(LocalUri(), Format("{0}/{1}", NestedFolder, AssetName()), source);
    const ILog& log = LogFactory::CreateFor<AppsIdentifiersState>();
    if (source.empty())
        log.Error("can not find source file; init empty instance, v 0");
    else
        log.Info("init v {0} from {1}", state.codeVersion, source);
    return state;
}

AppsIdentifiersState::AppsByTag AppsIdentifiersState::TagIdentifiers() const {
    AppsByTag apps;
    for (const AppIdentifierInfo& app : identifiers) {
        // Set replaces and TryAdd does not, so a current tag beats an alias in either order. If
        // the first app has the alias "b" and the second is currently "b", the second takes the
        // key over; in reverse order the alias is skipped. Between two equal aliases, the earlier
        // app wins.
        apps.Set(app.CurrentTag(), app);
        for (const std::string& alias : app.Aliases()) apps.TryAdd(alias, app.With(alias));
    }
    return apps;
}

}  // namespace Tavo::ToolKit
