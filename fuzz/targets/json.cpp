/*
 * Gives the same text to five parsers in turn and uses what they return, so the code behind a
 * successful parse runs too. An exception from one ends the input before the later ones see it.
 */
#include "engine/net/remote_config_service.h"
#include "fuzz_target.h"
#include "legacy_app/content_shell/bundle_versions.h"
#include "services/apps_registry/apps_identifiers_state.h"
#include "services/remote_config/remote_data.h"
#include "services/voice_bundles/version_table.h"

// Every document that the app downloads.
void Tavo::Fuzzing::Feed(ByteSpan input, Host&) {
    using namespace ToolKit;
    const std::string_view text = AsText(input);
    if (const auto table = VersionTable::Parse(text)) table->GetHighestSupportedBundleVersion({1, 2, 3}, "en");

    if (const auto registry = AppsIdentifiersState::CreateFromServerResponse(text)) registry->TagIdentifiers();

    const RemoteDocument values(text);
    // Each value is read as all four types, so the getters also meet values of another type.
    for (const std::string& key : values.GetKeys()) {
        values.GetString(key, "");
        values.GetInt(key, 0);
        values.GetFloat(key, 0);
        values.GetBool(key, false);
    }
    CrossPromo::Parse(text);

    if (auto versions = Legacy::BundleVersions::Parse(text)) {
        versions->ErrorCheck();
        // A copy, so that `AddOrUpdate` can change the list while the loop runs; a missing list
        // counts as empty.
        const auto entries = versions->VersionsInfo.value_or(std::vector<BundleVersion>());
        for (const BundleVersion& entry : entries) versions->AddOrUpdate(entry, true, true, true);
    }
}
