#pragma once

#include "engine/core/enum_info.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Tavo {

/// Simple shows a sprite at its own size. Sliced stretches its middle to the renderer's size and keeps its border.
enum class SpriteMode { Simple, Sliced };
TAVO_ENUM(SpriteMode, Simple, Sliced)

/// Draws a tinted sprite, by default with the material "Sprites/Default".
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Mirrors about the pivot.
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }

    SpriteMode Mode() const { return mode; }
    void SetMode(SpriteMode value) { mode = value; }

    /// What a sliced sprite is stretched to, in units; the sprite's own size until it is set.
    Vector2 Size() const;
    void SetSize(Vector2 value) { size = value; }

    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;

private:
    static constexpr Vector2 OwnSize{-1, -1};

    Rect LocalRect() const;
    Matrix4 ToWorld() const;

    Ref<Sprite> sprite;
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    SpriteMode mode = SpriteMode::Simple;
    Vector2 size = OwnSize;
};

}  // namespace Tavo
