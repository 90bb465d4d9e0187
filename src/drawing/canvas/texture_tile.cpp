/*
 * Builds one tile of a canvas from pooled parts and hands them back. Init, run by the constructor,
 * sets up the quad and its material; InitTextures must follow, since it writes to that material,
 * and a texture painter reads the quad's transform and mesh. Painting goes through either the
 * pixel map or the texture painter, and Dispose clears every reference to a part.
 */
#include "drawing/canvas/texture_tile.h"

#include <fmt/format.h>

#include <utility>

#include "drawing/canvas/tile_pools.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/mesh/mesh_sprite_helper.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {
namespace {

template <class T>
Ref<T> TakeTexture(Pool<T>& pool, int size) {
    Ref<T> texture = pool.Take(size);
    // Set on each taking, because a pooled texture may carry the settings of an earlier use.
    texture->SetFilter(TextureTile::filter_mode);
    texture->SetWrap(WrapMode::Clamp);
    return texture;
}

template <class T>
void GiveBack(Pool<T>& pool, Ref<T>& part) {
    // The tile's reference is cleared as the pool gets the part, which may go to another tile
    // next. Parts that were never taken arrive here as null.
    pool.Release(std::exchange(part, nullptr));
}

}  // namespace

TextureTile::TextureTile(int tx, int ty, int size, const Ref<Transform>& parent, const Material& pattern) {
    Init(tx, ty, size, parent, pattern);
}

void TextureTile::Init(int newTx, int newTy, int newSize, const Ref<Transform>& parent, const Material& pattern) {
    is_dirty = false;
    tx = newTx;
    ty = newTy;
    size = newSize;

    tfm = TilePools::Get().quads.Take();
    tfm->SetName(fmt::format("{},{}", tx, ty));
    GetRenderer()->SetEnabled(true);
    // The mesh and the material are edited in place below, so each pooled quad needs its own.
    mesh = tfm->GetComponent<MeshFilter>()->SharedMesh();
    material = GetRenderer()->SharedMaterial();

    BuildQuad();
    TransformExtensions::ResetToParent(*tfm, parent);
    material->SetShader(pattern.GetShader());
    material->CopyPropertiesFrom(pattern);
}

void TextureTile::BuildQuad() {
    // With size 5, tile 1 covers canvas units 4 to 8 and tile 2 begins at 8 again.
    const Rect area = IntRect(Origin(), {size - 1, size - 1});
    const float halfTexel = 0.5f / static_cast<float>(size);
    mesh->Clear();
    // Masking shaders find their place on the canvas through the second UV set.
    MeshSpriteHelper::SetSpriteMesh(*mesh, std::nullopt, area, 0, Rect::FromEdges(halfTexel, halfTexel, 1, 1), 0, area);
}

void TextureTile::InitTextures(bool useRender, bool useBack, bool usePixmap) {
    TilePools& pools = TilePools::Get();
    if (useRender) {
        texture_front_rt = TakeTexture(pools.renderTextures, size);
        if (useBack) texture_back_rt = TakeTexture(pools.renderTextures, size);
    } else {
        texture_front_2d = TakeTexture(pools.textures, size);
        if (useBack) texture_back_2d = TakeTexture(pools.textures, size);
    }
    material->SetMainTexture(TextureFront());

    if (usePixmap) {
        pixmap = pools.pixmaps.Take(size);
        // Overwrites whatever an earlier tile left in the pooled map.
        pixmap->Fill({BackgroundColor.r, BackgroundColor.g, BackgroundColor.b, 0});
    } else {
        tex_painter = pools.texturePainters.Take();
        tex_painter->Init(this);
    }
}

void TextureTile::Dispose() {
    TilePools& pools = TilePools::Get();
    // The painter's transform hangs under the quad's, so it goes back before the quad does.
    GiveBack(pools.texturePainters, tex_painter);
    GiveBack(pools.quads, tfm);
    GiveBack(pools.renderTextures, texture_front_rt);
    GiveBack(pools.renderTextures, texture_back_rt);
    GiveBack(pools.textures, texture_front_2d);
    GiveBack(pools.textures, texture_back_2d);
    GiveBack(pools.pixmaps, pixmap);
    mesh = nullptr;
    material = nullptr;
}

Ref<Texture> TextureTile::TextureFront() const {
    return texture_front_rt ? Ref<Texture>(texture_front_rt) : texture_front_2d;
}

Ref<Texture> TextureTile::TextureBack() const {
    return texture_back_rt ? Ref<Texture>(texture_back_rt) : texture_back_2d;
}

Ref<MeshRenderer> TextureTile::GetRenderer() const { return tfm ? tfm->GetComponent<MeshRenderer>() : nullptr; }

void TextureTile::Blit(const Pixmap<Color32>& source, int x, int y) {
    // A map at x = 250 lands at -6 in a tile whose origin is 256. Tiles without a pixel map ignore
    // the call.
    if (pixmap) pixmap->Blit(source, Int2D(x, y) - Origin());
}

void TextureTile::GrabFront() {
    // Needs the front 2D texture, which a tile set up with render textures lacks.
    texture_front_2d->ReadPixels({0, 0, texture_front_2d->Width(), texture_front_2d->Height()});
    texture_front_2d->Apply();
}

}  // namespace Tavo::ToolKit
