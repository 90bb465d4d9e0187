#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"

/// The app's packaged content. A resource path is a file's path below content/, without its extension.
namespace Tavo::Resources {

AssetLibrary& Library();

/// The asset at `path`; for a template, `T` may be `SceneObject` or a component of its root. Unset when there is none,
/// or when its file is bad, which is logged.
template <class T>
Ref<T> Load(std::string_view path) {
    return Library().TryLoad(path, &IsA<T>).template As<T>();
}

/// Every `T` in a folder and its subfolders, sorted by path.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    for (const std::string& path : Library().ResourcePaths(prefix)) {
        if (Ref<T> asset = Load<T>(path)) all.push_back(std::move(asset));
    }
    return all;
}

/// Asks for packaged assets that nobody holds to be let go when the frame ends. Asking often costs nothing more.
void UnloadUnusedAssets();

// For the host.

void UnloadIfAsked();
/// Destroys every asset, packaged or not, and forgets the stores.
void ShutDown();

}  // namespace Tavo::Resources
