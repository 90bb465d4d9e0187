/*
 * Pairs a reference to a texture with the identifier and size recorded on construction. Setting
 * another texture replaces the reference alone, so the recorded values fall behind and HasChanged
 * can tell by comparing with a fresh record.
 */
#include "drawing/contour/texture_asset_info.h"

#include <cstdint>
#include <type_traits>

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
    // The reference has to be set first, because TexID and Size both read through it.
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
    // The last-modified text takes part neither here nor in the hash.
    return TexID() == other.TexID() && recordedId == other.recordedId &&
           Approximately(recordedSize, other.recordedSize);
}

std::int32_t TextureAssetInfo::Hash() const {
    // Recorded sizes are whole pixel counts, which the tolerance of == never blurs.
    // Each hash is cut to 32 bits, and they are combined with wrapping arithmetic.
    const auto hash = [](const auto& value) {
        return static_cast<std::uint32_t>(std::hash<std::remove_cvref_t<decltype(value)>>()(value));
    };
    // Multiplication binds tighter than ^, so this is (x * 33) ^ y. Unsigned arithmetic makes the
    // overflow well defined.
    const std::uint32_t size = hash(recordedSize.x) * 33 ^ hash(recordedSize.y);
    // The live identifier is included, so SetTex can change the hash of a record already used as a
    // key.
    return static_cast<std::int32_t>((hash(TexID()) * 33 ^ hash(recordedId)) * 33 ^ size);
}

}  // namespace Tavo::ToolKit
