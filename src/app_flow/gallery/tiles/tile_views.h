#pragma once

#include "app_flow/gallery/data/gallery_types.h"
#include "engine/scene/component.h"

namespace Tavo {
class RichText;
class Sprite;
class SpriteRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// The coloured shape behind a character, with or without a frame.
class ScrollBackground : public Component {
public:
    static void Describe(Type<ScrollBackground>& type);

    void Initialize(BackgroundType type, Color backgroundColor, Color frameColor);
    BackgroundType GetBackgroundType() const { return backgroundType; }

private:
    Ref<SpriteRenderer> backgroundSprite;
    Ref<SpriteRenderer> frameSprite;
    BackgroundType backgroundType = BackgroundType::None;
};

/// A mark on a tile.
class ScrollBadge : public Component {
public:
    static void Describe(Type<ScrollBadge>& type);

    virtual void Initialize(BadgeType type, const Ref<Sprite>& icon);
    BadgeType GetBadgeType() const { return badgeType; }

private:
    Ref<SpriteRenderer> iconRenderer;
    BadgeType badgeType = BadgeType::None;
};

/// A sliced plate that widens to hold its text.
class ExtendableTextBackground : public Component {
public:
    static void Describe(Type<ExtendableTextBackground>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<SpriteRenderer> renderer;
    /// The margin on either side of the text.
    float horizontalOffset = 100;
    Ref<RichText> textField;
    Vector2 defaultSize{0};
    float oldWidth = 0;
};

}  // namespace Tavo::Plimsy
