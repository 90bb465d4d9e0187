#pragma once

#include "engine/core/ordered_map.h"
#include "services/apps_registry/app_identifier_info.h"
#include "services/apps_registry/remote_json_config.h"

namespace Tavo::ToolKit {

/// The registry of the publisher's apps.
class AppsIdentifiersState : public RemoteJsonConfig<AppsIdentifiersState> {
public:
    using AppsByTag = OrderedMap<std::string, AppIdentifierInfo>;

    static void Describe(Type<AppsIdentifiersState>& type);

    static constexpr const char* NestedFolder = "svc-dynamic-links";
    static constexpr int Revision = 2;

    static std::string AssetName();
    /// The saved copy, and the one in object storage.
    static Path LocalUri();
    static std::string RemoteUri();

    static AppsIdentifiersState CreateInstanceFromSavedData();
    using RemoteJsonConfig::SaveToFile;
    bool SaveToFile() { return SaveToFile(LocalUri()); }

    int CodeVersion() const { return codeVersion; }
    const std::vector<AppIdentifierInfo>& Identifiers() const { return identifiers; }
    /// Each app under its current tag, and under those of its aliases that are still free.
    AppsByTag TagIdentifiers() const;

    int FormatIteration() const override { return 2; }
    std::string LocalPrefsTopic() const override { return "ai"; }
    bool StoreDependent() const override { return false; }

private:
    std::string schemaVersion = "20180124";
    int codeVersion = 0;
    std::vector<AppIdentifierInfo> identifiers;
};

}  // namespace Tavo::ToolKit
