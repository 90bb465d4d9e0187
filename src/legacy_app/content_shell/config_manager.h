#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "legacy_app/content_shell/bundle_versions.h"

namespace Tavo::ToolKit::Legacy {

/// Keeps the configuration that suits the app: the saved copy, or else the file from the storage, which is asked for
/// until it arrives. While no configuration suits, it does nothing.
namespace ConfigManager {

// Local preferences.
inline constexpr const char* PREFSCONFIGKEY = "SCM_CONFIG";
inline constexpr const char* PREFSAPPVERSIONKEY = "SCM_APPVERSION";

/// There is no failed state: a load that fails is tried again.
enum class Status { none = 0, ready = 2, updating = 3 };

void Init();
/// Loads the file, unless the record is the wanted one or a load is under way.
void Update();

Status ConfigStatus();
/// Runs `Init` while there is none.
const std::optional<BundleVersions>& bundleVersions();
/// The app version that the record belongs to.
const std::string& configAppVersion();

inline Event<const BundleVersions&> OnUpdated;
/// Reserved; nothing raises it.
inline Event<> OnStartUpdating;

}  // namespace ConfigManager

}  // namespace Tavo::ToolKit::Legacy
