#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/runtime/asset_weakref.h"
#include "engine/math/vector.h"

namespace Tavo {
class Texture;
}

namespace Tavo::ToolKit {

/// Names a source texture, with the identifier and size that it had when the record was made.
class TextureAssetInfo {
public:
    static void Describe(Type<TextureAssetInfo>& type);

    TextureAssetInfo() = default;
    TextureAssetInfo(const Ref<Texture>& texture);

    Ref<Texture> Tex() const;
    void SetTex(const Ref<Texture>& texture);
    std::optional<std::string> TexID() const { return reference.GUID(); }
    /// Of the texture as it is now; zero without one.
    Vector2 Size() const;
    bool HasChanged() const { return *this != TextureAssetInfo(Tex()); }

    bool operator==(const TextureAssetInfo& other) const;
    std::int32_t Hash() const;

private:
    AssetWeakref reference;
    std::optional<std::string> recordedId;
    Vector2 recordedSize{0};
    std::string lastModified;
};

}  // namespace Tavo::ToolKit

template <>
struct std::hash<Tavo::ToolKit::TextureAssetInfo> {
    std::size_t operator()(const Tavo::ToolKit::TextureAssetInfo& info) const { return info.Hash(); }
};
