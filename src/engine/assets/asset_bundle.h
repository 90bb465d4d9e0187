#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"

namespace Tavo {

class ZipStore;

/// Content that comes apart from the app's own: a zip archive of baked files. Its name is the archive's comment or,
/// without one, its file's name. A bundle stays loaded until it is unloaded, whoever holds it.
class AssetBundle : public Asset {
public:
    /// Unset when the file is missing or no archive, which is logged.
    static Ref<AssetBundle> LoadFromFile(const Path& file);
    /// Checks every file in the archive, and a `crc` other than 0 against all its bytes. Throws `FormatError`.
    static Ref<AssetBundle> LoadFromBytes(Bytes archive, std::string fileName, std::uint32_t crc = 0);
    /// Oldest first.
    static std::vector<Ref<AssetBundle>> AllLoaded();

    /// An asset goes by its path in the bundle or by the last word of that, both without the extension.
    bool Contains(std::string_view assetName) const { return pathsByName.contains(assetName); }
    std::vector<std::string> AssetPaths() const { return library.ResourcePaths(); }

    /// Unset when there is no such asset of that kind, or when its file is bad, which is logged.
    template <class T>
    Ref<T> LoadAsset(std::string_view assetName) {
        return Load(assetName, &IsA<T>).template As<T>();
    }

    /// Ends the bundle at once. What was loaded from it is destroyed too, or else left to its holders.
    void Unload(bool destroyLoadedAssets);

    std::string ToString() const { return Name() + " (AssetBundle)"; }

private:
    AssetBundle(std::unique_ptr<ZipStore> store, std::string fileName);
    static Ref<AssetBundle> Keep(std::unique_ptr<ZipStore> store, std::string fileName);
    Ref<Object> Load(std::string_view assetName, ObjectFilter wanted);

    AssetLibrary library;
    std::map<std::string, std::string, std::less<>> pathsByName;
};

}  // namespace Tavo
