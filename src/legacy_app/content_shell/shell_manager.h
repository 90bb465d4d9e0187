#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/downloads/downloading_progress.h"

namespace Tavo::ToolKit::Legacy {

/// Keeps the lists of downloadable bundles in step with the published configuration, and downloads them on request.
/// It is dormant until a host calls `Init`, once `AppState` exists.
namespace ShellManager {

using Bundles = std::vector<BundleVersion>;

/// The local preference that holds `New`.
inline constexpr const char* L_NEW = "SM_L_N";

void Init();

// All are empty until the first configuration arrives.
const Bundles& All();
const Bundles& Downloaded();
const Bundles& NotDownloaded();
/// Not downloaded since they appeared.
const Bundles& New();

/// Unset for a bundle that is not in `All`, and when there is no storage to ask.
Ref<DownloadingProgress> DownloadBundle(const BundleVersion& bundle, int attempts);

// A list in a local preference. One that is missing or damaged is empty.
void SaveBundleInfoList(const Bundles& list, const std::string& key);
Bundles LoadBundleInfoList(const std::string& key);

/// The lists have been rebuilt.
inline Event<> OnUpdated;

}  // namespace ShellManager

/// For developers: downloads every bundle, as soon as the shell knows them.
class Tester : public Component {
public:
    void ListAllBundles();

private:
    void WhenStarted() override;
};

}  // namespace Tavo::ToolKit::Legacy
