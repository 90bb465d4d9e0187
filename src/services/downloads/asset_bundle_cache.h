#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace Tavo::ToolKit {

/// Loaded bundles by name. One that has been unloaded since is forgotten.
class AssetBundleCache {
public:
    /// Replaces a bundle of the same name. An empty name or an absent bundle is ignored.
    void Add(const std::string& name, const Ref<AssetBundle>& bundle) {
        if (!name.empty() && bundle) bundles[name] = bundle;
    }

    Ref<AssetBundle> Get(const std::string& name) {
        std::erase_if(bundles, [](const auto& entry) { return !entry.second; });
        const auto found = bundles.find(name);
        return found == bundles.end() ? nullptr : found->second;
    }

    bool Has(const std::string& name) { return Get(name) != nullptr; }

private:
    std::map<std::string, Ref<AssetBundle>> bundles;
};

}  // namespace Tavo::ToolKit
