#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace Tavo {

/// A rectangle of a texture, with a pivot and a size in the world.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    Sprite() = default;
    /// `area` is in the texture's pixels and `pivot` in fractions of it. `border` is the width in pixels of the left,
    /// bottom, right and top margins, which keep their size when the sprite is sliced.
    Sprite(Ref<Texture> texture, Rect area, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 1,
           Vector4 border = Vector4(0));
    /// All of the texture, centred.
    explicit Sprite(const Ref<Texture>& texture);

    const Ref<Texture>& GetTexture() const { return texture; }
    const Rect& Area() const { return area; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    Vector4 Border() const { return border; }

    /// The area in texture coordinates.
    const Rect& UvRect() const { return uvRect; }
    /// In units.
    Vector2 Size() const { return area.Size() / pixelsPerUnit; }
    /// In units, with the pivot at the origin.
    Rect LocalRect() const { return Rect::FromPositionSize(-pivot * Size(), Size()); }
    Bounds GetBounds() const;
    /// The corners of LocalRect: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> Vertices() const;

private:
    /// Checks the fields and derives the rest. An area without size becomes all of the texture.
    void Complete();

    Ref<Texture> texture;
    Rect area;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 1;
    Vector4 border{0};
    Rect uvRect;
};

}  // namespace Tavo
