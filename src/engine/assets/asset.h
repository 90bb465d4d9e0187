#pragma once

#include <string>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/type.h"

namespace Tavo {

/// Base of what is shared rather than placed in a scene: textures, meshes, clips, data. An asset is made with `New` or
/// loaded through `Resources`, and goes with its last reference or when it is destroyed.
class Asset : public Object {
public:
    ~Asset() override;

    /// True for what was loaded from content, false for what was made at run time.
    bool IsPackaged() const { return packaged; }
    /// The resource path that it was loaded by; empty for one written inside another file, or made at run time.
    const std::string& ResourcePath() const { return resourcePath; }

protected:
    Asset();

private:
    friend class AssetLibrary;
    friend class ContentReader;

    ListSlot slot;
    std::string resourcePath;
    bool packaged = false;
};

/// Base of assets that are nothing but described fields: settings, tables, presets.
class DataAsset : public Asset {};

/// A text or binary file of the content (".txt", ".bytes").
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes content = {}) : bytes(std::move(content)) {}

    ByteSpan Data() const { return bytes; }
    std::string_view Text() const { return AsText(bytes); }

private:
    Bytes bytes;
};

namespace Assets {

/// Every living asset that the filter accepts, oldest first.
std::vector<Ref<Asset>> Live(ObjectFilter wanted);

template <class T>
std::vector<Ref<T>> Live() {
    std::vector<Ref<T>> assets;
    for (const Ref<Asset>& asset : Live(&IsA<T>)) assets.push_back(asset.As<T>());
    return assets;
}

/// A run-time asset of the same type, with the described fields copied.
Ref<Asset> CloneAsset(const Asset& original);

template <class T>
Ref<T> Clone(const Ref<T>& original) {
    return CloneAsset(*original).template As<T>();
}

}  // namespace Assets
}  // namespace Tavo
