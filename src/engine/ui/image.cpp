/*
 * Builds the mesh of a tinted sprite on a canvas rectangle. Setters compare old and new values and
 * mark the mesh dirty only on a change; FillMesh then reads the current fields, choosing between a
 * filled and a sliced image.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"

namespace Tavo {
namespace {

Insets BorderOf(const Sprite& sprite, Vector2 perPixel) {
    const Vector4 pixels = sprite.Border();
    // The sprite gives its border as left, bottom, right, top, hence the crossed indices.
    return {.left = pixels[0] * perPixel.x,
            .right = pixels[2] * perPixel.x,
            .top = pixels[3] * perPixel.y,
            .bottom = pixels[1] * perPixel.y};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("mode", &Image::Mode, &Image::SetMode)
        .Property("borderScale", &Image::BorderScale, &Image::SetBorderScale)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillDirection", &Image::GetFillDirection, &Image::SetFillDirection);
}

void Image::WhenCreated() {
    if (sprite && !GetComponent<RectTransform>()) rectTransform().SetSize(sprite->Size());
}

void Image::SetSprite(const Ref<Sprite>& value) { Change(sprite, value); }

Ref<Texture> Image::MainTexture() { return sprite ? sprite->GetTexture() : nullptr; }

void Image::FillMesh(UiMesh& target) {
    ImagePatch patch{.area = rectTransform().LocalRect(), .color = GetColor()};
    if (sprite) patch.uv = sprite->UvRect();
    if (sprite && mode == ImageMode::KeepShape) {
        patch.area = FitKeepingShape(patch.area, sprite->Size(), rectTransform().Pivot());
    }
    if (!sprite || mode != ImageMode::Sliced) return AddFilledImage(target, patch, fillDirection, fillAmount);

    // The area is cut before slicing, so the borders are laid out anew in the shorter rectangle
    // instead of being cut off.
    patch.area = PartOf(patch.area, FilledShare(fillDirection, fillAmount));
    // The same border is needed in two units: 20 pixels at 100 pixels per unit are 0.2 on the
    // rectangle, while its texture share ignores `borderScale`.
    AddSlicedImage(target, patch, BorderOf(*sprite, Vector2(borderScale / sprite->PixelsPerUnit())),
                   BorderOf(*sprite, patch.uv.Size() / sprite->Area().Size()));
}

}  // namespace Tavo
