/*
 * Gathers the textures of the sprites found below its object once, at the start, then tells each
 * of them every frame to keep ready; a sprite assigned later does not join the list.
 */
#include "engine/ui/ready_sprites.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Tavo {

void ReadySprites::WhenStarted() {
    for (const Ref<SpriteRenderer>& renderer : sceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        if (renderer->GetSprite()) textures.push_back(renderer->GetSprite()->GetTexture());
    }
    for (const Ref<Image>& image : sceneObject().GetComponentsInChildren<Image>(true)) {
        if (image->GetSprite()) textures.push_back(image->GetSprite()->GetTexture());
    }
}

void ReadySprites::EachFrame() {
    for (const Ref<Texture>& texture : textures) {
        if (texture) texture->KeepReady();
    }
}

}  // namespace Tavo
