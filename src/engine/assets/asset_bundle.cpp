/*
 * Mounts an archive as an asset library of its own and finds its contents by path or bare name.
 * Both loaders end in Keep, whose list holds the bundle until Unload, even if the caller drops the
 * reference. Loading from a file logs a failure and returns null, while loading from bytes throws.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/resources.h"
#include "engine/assets/zip_store.h"
#include "engine/core/engine_log.h"

namespace Tavo {
namespace {

/// The references that keep the bundles loaded.
std::vector<Ref<AssetBundle>>& Kept() {
    static std::vector<Ref<AssetBundle>> bundles;
    // An unloaded bundle leaves an empty reference, cleared at the next use.
    std::erase(bundles, nullptr);
    return bundles;
}

}  // namespace

AssetBundle::AssetBundle(std::unique_ptr<ZipStore> store, std::string fileName) : library(&Resources::Library()) {
    SetName(store->Comment().empty() ? std::move(fileName) : store->Comment());
    library.Mount(std::move(store));
    for (const std::string& path : library.ResourcePaths()) {
        // Full paths overwrite and short names do not: "ui/icon" also answers to "icon", unless
        // that is another resource's full path or an earlier one took it.
        pathsByName[path] = path;
        pathsByName.emplace(path.substr(path.rfind('/') + 1), path);
    }
}

Ref<AssetBundle> AssetBundle::Keep(std::unique_ptr<ZipStore> store, std::string fileName) {
    return Kept().emplace_back(Ref<AssetBundle>::Adopt(new AssetBundle(std::move(store), std::move(fileName))));
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const Path& file) {
    try {
        return Keep(std::make_unique<ZipStore>(Files::ReadBytes(file)), file.filename().string());
    } catch (const std::exception& error) {
        EngineLog::Error("The bundle " + file.string() + " cannot be loaded: " + error.what());
        return nullptr;
    }
}

Ref<AssetBundle> AssetBundle::LoadFromBytes(Bytes archive, std::string fileName, std::uint32_t crc) {
    // A checksum of 0 skips the test.
    if (crc != 0 && Crc32(archive) != crc) throw FormatError("The bundle does not match its checksum");
    auto store = std::make_unique<ZipStore>(std::move(archive));
    // The contents are dropped; a file that fails to read does so before the bundle is kept.
    for (const std::string& file : store->List()) store->Read(file);
    return Keep(std::move(store), std::move(fileName));
}

std::vector<Ref<AssetBundle>> AssetBundle::AllLoaded() { return Kept(); }

Ref<Object> AssetBundle::Load(std::string_view assetName, ObjectFilter wanted) {
    const auto found = pathsByName.find(assetName);
    return found == pathsByName.end() ? nullptr : library.TryLoad(found->second, wanted);
}

void AssetBundle::Unload(bool destroyLoadedAssets) {
    library.UnloadAll(destroyLoadedAssets);
    // Comes last, as the members may be gone afterwards.
    DestroyImmediately(this);
}

}  // namespace Tavo
