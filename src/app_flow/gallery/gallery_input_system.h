#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class IGameInput;
}

namespace Tavo::Plimsy {

class IScrollClickProvider;

/// Passes presses and taps on to the tile in the centre. Those beside it are left to their carousel.
class GalleryInputSystem : public Component {
public:
    void Initialize(Ref<IGameInput> gameInput);
    /// Also destroys its object.
    void Unload();

private:
    Ref<IScrollClickProvider> scrollClickProvider;
    Ref<IGameInput> input;
};

}  // namespace Tavo::Plimsy
