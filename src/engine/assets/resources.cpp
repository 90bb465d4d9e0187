/*
 * Holds the app's one asset library and the request to clean it up. Asking only sets a flag, which
 * the host acts on later through UnloadIfAsked.
 */
#include "engine/assets/resources.h"

#include <ranges>

#include "engine/core/heap.h"

namespace Tavo::Resources {
namespace {

bool unloadAsked = false;

}  // namespace

AssetLibrary& Library() {
    static AssetLibrary library;
    return library;
}

void UnloadUnusedAssets() { unloadAsked = true; }

void UnloadIfAsked() {
    if (!std::exchange(unloadAsked, false)) return;
    Library().UnloadUnused();
    Heap::ShrinkLater();
}

void ShutDown() {
    // The list holds a reference to each asset until the loop is over.
    const std::vector<Ref<Asset>> assets = Assets::Live<Asset>();
    for (const Ref<Asset>& asset : std::views::reverse(assets)) DestroyImmediately(asset);
    Library() = AssetLibrary();
}

}  // namespace Tavo::Resources
