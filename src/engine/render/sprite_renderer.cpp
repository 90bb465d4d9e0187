/*
 * Draws a sprite as one quad, or as nine when it is sliced. The rectangle is laid out in local
 * units with the pivot at the origin, and one matrix, which also holds the flips, takes it to the
 * world. Bounds and drawing use the same rectangle and matrix, so they agree.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace Tavo {
namespace {

/// The four lines that cut a rectangle into three by three cells.
using Cuts = std::array<Vector2, 4>;

/// Margins that do not fit shrink in proportion.
Cuts CutRect(const Rect& rect, Vector4 margins) {
    const Vector2 low(margins.x, margins.y);
    const Vector2 high(margins.z, margins.w);
    // Worked out for each axis alone. Margins of 20 and 40 in a width of 30 give 0.5, so they
    // shrink to 10 and 20 and the middle vanishes. The smallest float avoids dividing by zero when
    // there are no margins.
    const Vector2 fit = glm::min(Vector2(1), glm::abs(rect.Size()) / glm::max(low + high, SmallestFloat));
    return {rect.Min(), rect.Min() + low * fit, rect.Max() - high * fit, rect.Max()};
}

void DrawSliced(const DrawStyle& style, const Sprite& sprite, const Rect& rect, Color32 color, const Matrix4& toWorld) {
    const Vector2 textureSize = sprite.GetTexture()->Size();
    const Cuts places = CutRect(rect, sprite.Border() / sprite.PixelsPerUnit());
    // The same border in two measures: 16 pixels at 32 per unit are 0.5 units, and in a texture
    // 128 wide 0.125 of its width.
    const Cuts uvs = CutRect(sprite.UvRect(), sprite.Border() / Vector4(textureSize, textureSize));

    std::array<Vertex, 9 * 4> vertices;
    auto* next = vertices.data();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (const auto& [x, y] :
                 {std::pair(column, row), {column, row + 1}, {column + 1, row + 1}, {column + 1, row}}) {
                *next++ = {{places[x].x, places[y].y, 0}, color, {uvs[x].x, uvs[y].y}};
            }
        }
    }
    Immediate::Quads(style, vertices, toWorld);
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::size);
}

Vector2 SpriteRenderer::Size() const {
    // The negative size stands for "not set", so setting it again brings back the sprite's own
    // size.
    if (size != OwnSize) return size;
    return sprite ? sprite->Size() : Vector2(0);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    return mode == SpriteMode::Simple ? sprite->LocalRect() : Rect::FromPositionSize(-sprite->Pivot() * Size(), Size());
}

Matrix4 SpriteRenderer::ToWorld() const {
    Matrix4 matrix = transform().LocalToWorld();
    // Negating an axis column mirrors about the local origin, which is the pivot, and leaves the
    // translation alone.
    if (flipX) matrix[0] = -matrix[0];
    if (flipY) matrix[1] = -matrix[1];
    return matrix;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds::FromCenterSize({rect.Center(), 0}, {rect.Size(), 0}).Transformed(ToWorld());
}

void SpriteRenderer::Draw(const Camera&) {
    if (!sprite || !sprite->GetTexture() || color.a <= 0) return;
    DrawStyle style = Style();
    style.texture = sprite->GetTexture().Get();
    if (mode == SpriteMode::Sliced) return DrawSliced(style, *sprite, LocalRect(), ToColor32(color), ToWorld());
    Immediate::Quads(style, QuadVertices(LocalRect(), sprite->UvRect(), ToColor32(color)), ToWorld());
}

}  // namespace Tavo
