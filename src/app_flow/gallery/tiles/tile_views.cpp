/*
 * Gives a tile's small views their look. Backgrounds and badges are set up from outside through
 * Initialize and remember their type for later lookups. The text plate looks after itself: it
 * notes its designed size on creation, then follows the width of its text each frame.
 */
#include "app_flow/gallery/tiles/tile_views.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rich_text.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

void ScrollBackground::Describe(Type<ScrollBackground>& type) {
    type.Field("backgroundSprite", &ScrollBackground::backgroundSprite)
        .Field("frameSprite", &ScrollBackground::frameSprite);
}

void ScrollBackground::Initialize(BackgroundType type, Color backgroundColor, Color frameColor) {
    backgroundType = type;
    backgroundSprite->SetColor(backgroundColor);
    // The frame is optional, but backgroundSprite is used without a test and has to be set.
    if (frameSprite) frameSprite->SetColor(frameColor);
}

void ScrollBadge::Describe(Type<ScrollBadge>& type) { type.Field("iconRenderer", &ScrollBadge::iconRenderer); }

void ScrollBadge::Initialize(BadgeType type, const Ref<Sprite>& icon) {
    badgeType = type;
    if (iconRenderer) iconRenderer->SetSprite(icon);
}

void ExtendableTextBackground::Describe(Type<ExtendableTextBackground>& type) {
    type.Field("renderer", &ExtendableTextBackground::renderer)
        .Field("horizontalOffset", &ExtendableTextBackground::horizontalOffset)
        .Field("textField", &ExtendableTextBackground::textField);
}

void ExtendableTextBackground::WhenCreated() {
    // This has to come before the size is read below, which needs a renderer.
    if (!renderer) renderer = GetComponent<SpriteRenderer>();
    if (!textField) {
        LogFactory::CreateFor<ExtendableTextBackground>().Debug("Need to set textfield for ExtendableTextBackground");
    }
    defaultSize = renderer->Size();
}

void ExtendableTextBackground::EachFrame() {
    if (!textField) return;
    const float width = textField->Layout().bounds.width;
    // The exchange stores the new width and yields the old one, so the plate is resized only on a
    // change.
    if (width == std::exchange(oldWidth, width)) return;
    // With a margin of 100 and a default width of 300, a text 250 wide gives 450, while one 50
    // wide would need 250 and so keeps 300.
    renderer->SetSize({std::max(defaultSize.x, width + 2 * horizontalOffset), defaultSize.y});
}

}  // namespace Tavo::Plimsy
