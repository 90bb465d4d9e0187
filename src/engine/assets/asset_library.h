#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_store.h"

namespace Tavo {

class AssetLibrary;

/// The file that a loader is to turn into an asset.
struct AssetSource {
    AssetLibrary& library;
    /// The resource path, which is the file's name without its extension.
    std::string path;
    std::string file;
    /// Shows the asset before it is filled, so that files may refer to each other in a circle.
    FunctionRef<void(const Ref<Asset>&)> publish;

    Bytes ReadBytes() const;
    Json ReadJson() const;
    /// The file of the same resource path with another extension, if there is one.
    std::optional<Json> ReadSidecar(std::string_view extension) const;
};

/// Throws `FormatError` for a bad file.
using AssetLoader = Ref<Asset> (*)(const AssetSource& source);

/// Files ending in `extension` (".png") can be loaded as the loader's kind of asset. Several loaders may share an
/// extension; they are tried in the order of registration until one gives the wanted kind.
void RegisterAssetLoader(std::string_view extension, AssetLoader loader);
/// Registers the loaders of described assets (".json") and of `TextAsset`.
void RegisterAssets();

/// Loads assets from stores by resource path, and hands out the same one again while it lives.
class AssetLibrary {
public:
    /// What the library lacks is looked for in `fallback`.
    explicit AssetLibrary(AssetLibrary* fallbackLibrary = nullptr) : fallback(fallbackLibrary) {}

    /// A later store hides the files of earlier ones.
    void Mount(std::unique_ptr<IAssetStore> store);
    bool Contains(std::string_view file) const { return StoreOf(file) != nullptr; }
    Bytes Read(std::string_view file) const;
    /// The resource paths of all loadable files that begin with `prefix`, sorted.
    std::vector<std::string> ResourcePaths(std::string_view prefix = {}) const;

    /// Unset when there is nothing of the wanted kind. Throws `FormatError`, naming file and field, for a bad file.
    Ref<Object> Load(std::string_view path, ObjectFilter wanted);
    /// The same, but a bad file is logged and counts as missing.
    Ref<Object> TryLoad(std::string_view path, ObjectFilter wanted);

    /// Lets go of the assets that nobody else holds, except those flagged to stay.
    void UnloadUnused();
    /// Lets go of all assets, and destroys them if asked.
    void UnloadAll(bool destroy);

private:
    const IAssetStore* StoreOf(std::string_view file) const;
    Ref<Asset> LoadFile(std::string_view path, size_t loaderIndex);

    AssetLibrary* fallback;
    std::vector<std::unique_ptr<IAssetStore>> stores;
    /// By resource path and index of the loader.
    std::map<std::pair<std::string, size_t>, Ref<Asset>> loaded;
    std::vector<std::pair<std::string, size_t>> loading;
};

/// Reads content: an unknown member is a mistake, and a reference is a resource path, or an object with a "type" that
/// stands for an asset of its own.
class ContentReader : public ReadContext {
public:
    explicit ContentReader(AssetLibrary& assets) : library(assets) {}

    bool IsStrict() const override { return true; }
    Ref<Object> Resolve(const Json& reference, ObjectFilter wanted) override;

    /// An empty asset of the type that the "type" member names.
    static Ref<Asset> CreateAsset(const Json& json);
    void ReadAsset(Asset& asset, const Json& json);

protected:
    AssetLibrary& library;
};

}  // namespace Tavo
