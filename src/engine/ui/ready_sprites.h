#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo {

class Texture;

/// Keeps the pictures of all sprite renderers and images below its object decoded, so that switching one on costs no
/// frame.
class ReadySprites : public Component {
    void WhenStarted() override;
    void EachFrame() override;

    std::vector<Ref<Texture>> textures;
};

}  // namespace Tavo
