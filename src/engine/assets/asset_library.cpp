/*
 * Turns resource paths into assets by trying the registered loaders in order, each against the
 * mounted stores. Load goes through LoadFile, which answers from the cache or runs a loader on the
 * path plus its extension. Described assets are filled by a ContentReader, whose text references
 * lead back into Load, so loading is recursive. The cache and the stack of running loads keep that
 * recursion finite. Loaders must be registered before the paths that need them are loaded or
 * listed.
 */
#include "engine/assets/asset_library.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/core/engine_log.h"

namespace Tavo {
namespace {

struct Loader {
    std::string extension;
    AssetLoader load;
};

// Shared by all libraries. An index into this list is half of a library's cache key, so loaders
// are only added at the end.
std::vector<Loader> loaders;

Ref<Asset> LoadDescribedAsset(const AssetSource& source) {
    const Json json = source.ReadJson();
    // Without a type it is no asset, but a document that its user reads as text.
    if (!json.Find("type")) return New<TextAsset>(source.ReadBytes());
    Ref<Asset> asset = ContentReader::CreateAsset(json);
    // Published between creation and filling: a file that refers back to this one while its fields
    // are read then gets this same instance from the cache.
    source.publish(asset);
    ContentReader(source.library).ReadAsset(*asset, json);
    return asset;
}

Ref<Asset> LoadTextAsset(const AssetSource& source) { return New<TextAsset>(source.ReadBytes()); }

}  // namespace

void RegisterAssetLoader(std::string_view extension, AssetLoader loader) {
    loaders.push_back({std::string(extension), loader});
}

void RegisterAssets() {
    RegisterAssetLoader(".json", LoadDescribedAsset);
    RegisterAssetLoader(".txt", LoadTextAsset);
    RegisterAssetLoader(".bytes", LoadTextAsset);
}

Bytes AssetSource::ReadBytes() const { return library.Read(file); }

Json AssetSource::ReadJson() const { return Json::Parse(AsText(ReadBytes())); }

// Looks only in this library's own stores, not in its fallback. For the path "ui/star" and ".json"
// it reads "ui/star.json".
std::optional<Json> AssetSource::ReadSidecar(std::string_view extension) const {
    const std::string sidecar = path + std::string(extension);
    if (!library.Contains(sidecar)) return std::nullopt;
    return Json::Parse(AsText(library.Read(sidecar)));
}

void AssetLibrary::Mount(std::unique_ptr<IAssetStore> store) { stores.push_back(std::move(store)); }

const IAssetStore* AssetLibrary::StoreOf(std::string_view file) const {
    // Searched from the last mounted store back, which is what lets a later store hide an earlier
    // one's file.
    for (const auto& store : std::views::reverse(stores)) {
        if (store->Contains(file)) return store.get();
    }
    return nullptr;
}

Bytes AssetLibrary::Read(std::string_view file) const {
    const IAssetStore* store = StoreOf(file);
    if (!store) throw FileError("The content has no file " + std::string(file));
    return store->Read(file);
}

std::vector<std::string> AssetLibrary::ResourcePaths(std::string_view prefix) const {
    std::set<std::string> paths;
    for (const auto& store : stores) {
        for (const std::string& file : store->List()) {
            // The longest matching extension is cut off. With ".txt" and ".a.txt" both registered,
            // "x.a.txt" is listed as "x" and not as "x.a". A file that no loader takes keeps 0
            // here and is left out.
            size_t longestExtension = 0;
            for (const Loader& loader : loaders) {
                if (file.ends_with(loader.extension))
                    longestExtension = std::max(longestExtension, loader.extension.size());
            }
            if (longestExtension > 0 && file.starts_with(prefix))
                paths.insert(file.substr(0, file.size() - longestExtension));
        }
    }
    return {paths.begin(), paths.end()};
}

Ref<Object> AssetLibrary::Load(std::string_view path, ObjectFilter wanted) {
    for (size_t index = 0; index < loaders.size(); ++index) {
        const Ref<Asset> asset = LoadFile(path, index);
        // An asset of the wrong kind does not end the search: the next loader may read the same
        // path as the wanted kind. It stays cached under its own loader's index.
        if (Object* selected = asset ? asset->Select(wanted) : nullptr) return selected;
    }
    return fallback ? fallback->Load(path, wanted) : nullptr;
}

Ref<Object> AssetLibrary::TryLoad(std::string_view path, ObjectFilter wanted) {
    Ref<Object> object;
    Guarded([&] { object = Load(path, wanted); });
    return object;
}

Ref<Asset> AssetLibrary::LoadFile(std::string_view path, size_t loaderIndex) {
    const std::pair key(std::string(path), loaderIndex);
    // An entry whose reference is unset does not count as loaded, and the file is read again.
    if (const auto found = loaded.find(key); found != loaded.end() && found->second) return found->second;

    // A loader that asks for its own path wants another loader's view of the file, as a sprite wants its texture.
    const std::string file = key.first + loaders[loaderIndex].extension;
    if (!Contains(file) || std::ranges::count(loading, key) > 0) return nullptr;

    // Marks, names and caches the asset. A path without a slash serves whole as the name, since
    // npos + 1 is 0; "ui/star" gives "star". A name that is already set is kept.
    const auto publish = [&](const Ref<Asset>& asset) {
        asset->packaged = true;
        asset->resourcePath = path;
        if (asset->Name().empty()) asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
        loaded[key] = asset;
    };
    Ref<Asset> asset;
    loading.push_back(key);
    try {
        ReadAt(file, [&] { asset = loaders[loaderIndex].load({*this, key.first, file, publish}); });
    } catch (...) {
        loading.pop_back();
        // A failed load may already have published its half-filled asset, so that is destroyed.
        // The lookup adds an empty entry if nothing was published, and the erase removes it either
        // way, so the next request starts afresh.
        DestroyImmediately(loaded[key]);
        loaded.erase(key);
        throw;
    }
    loading.pop_back();
    // Loaders that never call publish are cached here. For the others this repeats the entry and
    // names the asset if reading left it without a name.
    if (asset) publish(asset);
    return asset;
}

void AssetLibrary::UnloadUnused() {
    const auto isUnused = [](const auto& entry) {
        const Ref<Asset>& asset = entry.second;
        // A count of 1 means that only the cache holds the asset.
        return !asset || (asset->HolderCount() == 1 && !(asset->hideFlags & HideFlags::DontUnloadUnused));
    };
    // What goes may have been the last user of another.
    while (std::erase_if(loaded, isUnused) > 0) {
    }
}

void AssetLibrary::UnloadAll(bool destroy) {
    // The map is emptied before anything is destroyed, so a lookup made during destruction finds
    // none of these assets.
    for (const auto& [key, asset] : std::exchange(loaded, {})) {
        if (destroy) DestroyImmediately(asset);
    }
}

// A text reference shares the library's cached asset. An inline object makes a new asset at each
// reference and never enters the cache.
Ref<Object> ContentReader::Resolve(const Json& reference, ObjectFilter wanted) {
    if (reference.IsText()) return library.Load(reference.AsText(), wanted);
    const Ref<Asset> asset = CreateAsset(reference);
    ReadAsset(*asset, reference);
    return asset->Select(wanted);
}

Ref<Asset> ContentReader::CreateAsset(const Json& json) {
    const std::string& name = json.At("type").AsText();
    const TypeInfo* type = Types::Find(name);
    // A name without a type and a type that is no asset both end up unset here, and so share one
    // error.
    Ref<Asset> asset = type ? Ref<Object>::Adopt(type->Create().release()).As<Asset>() : nullptr;
    if (!asset) throw FormatError("\"" + name + "\" is no registered type of asset");
    asset->packaged = true;
    return asset;
}

void ContentReader::ReadAsset(Asset& asset, const Json& json) {
    const TypeInfo& type = asset.GetType();
    Json::Members fields = json.AsObject();
    // Works on a copy of the members. "type" and "name" must go because strict reading would
    // refuse them as unknown, but "name" stays when the type declares a field of that name.
    std::erase_if(fields, [&](const Json::Member& member) {
        const bool isName = member.name == "name" && !type.FindField("name");
        if (isName) asset.SetName(member.value.AsText());
        return isName || member.name == "type";
    });
    type.Read(InstanceOf(asset), fields, *this);
}

}  // namespace Tavo
