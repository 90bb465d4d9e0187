#include "drawing/contour/texture_asset_info.h"

#include "engine/core/type.h"
#include "engine/render/texture.h"

namespace Tavo::ToolKit {

void TextureAssetInfo::Describe(Type<TextureAssetInfo>& type) {
    type.Field("_tex", &TextureAssetInfo::reference)
        .Field("_texID", &TextureAssetInfo::recordedId)
        .Field("_size", &TextureAssetInfo::recordedSize)
        .Field("_last_modified", &TextureAssetInfo::lastModified);
}

TextureAssetInfo::TextureAssetInfo(const Ref<Texture>& texture) {
    if (!texture) return;
    SetTex(texture);
    recordedId = TexID();
    recordedSize = Size();
}

Ref<Texture> TextureAssetInfo::Tex() const { return reference.Asset().As<Texture>(); }

void TextureAssetInfo::SetTex(const Ref<Texture>& texture) { reference.SetAsset(texture); }

Vector2 TextureAssetInfo::Size() const {
    const Ref<Texture> texture = Tex();
    return texture ? texture->Size() : Vector2(0);
}

bool TextureAssetInfo::operator==(const TextureAssetInfo& other) const {
    return TexID() == other.TexID() && recordedId == other.recordedId &&
           Approximately(recordedSize, other.recordedSize);
}

std::size_t TextureAssetInfo::Hash() const {
    // Recorded sizes are whole pixel counts, which the tolerance of == never blurs.
    const std::hash<std::optional<std::string>> hash;
    const std::hash<float> hashSide;
    const std::size_t size = hashSide(recordedSize.x) * 33 ^ hashSide(recordedSize.y);
    return (hash(TexID()) * 33 ^ hash(recordedId)) * 33 ^ size;
}

}  // namespace Tavo::ToolKit
