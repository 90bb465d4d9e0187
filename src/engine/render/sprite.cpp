/*
 * Describes a piece of a texture and derives its texture coordinates and its corners in units.
 * Construction and reading from data both end in Complete, which rejects unusable fields.
 */
#include "engine/render/sprite.h"

namespace Tavo {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("area", &Sprite::area)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border)
        .AfterRead(&Sprite::Complete);
}

Sprite::Sprite(Ref<Texture> texture, Rect area, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture(std::move(texture)), area(area), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border) {
    Complete();
    // The parameter has been moved from, so the member is asked; Complete has made sure that it is
    // set.
    SetName(this->texture->Name());
}

void Sprite::Complete() {
    if (!texture) throw FormatError("a sprite needs a texture");
    // Written as a negation so that NaN fails too.
    if (!(pixelsPerUnit > 0)) throw FormatError("a sprite needs more than 0 pixels per unit");
    if (area == Rect()) area.SetSize(texture->Size());
    // An area at (32, 0) of 32 x 64 in a 128 x 64 texture starts at (0.25, 0) and measures 0.25 x
    // 1.
    uvRect = Rect::FromPositionSize(area.Min() / texture->Size(), area.Size() / texture->Size());
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(texture, Rect()) {}

Bounds Sprite::GetBounds() const { return Bounds::FromCenterSize({LocalRect().Center(), 0}, {Size(), 0}); }

std::array<Vector2, 4> Sprite::Vertices() const {
    const Rect rect = LocalRect();
    return {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
}

}  // namespace Tavo
