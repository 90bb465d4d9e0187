#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

/// Tells the `IClickListener` under the finger of the press, and of its end, wherever the finger is by then.
class GameInputSystem : public Component {
public:
    void Initialize(Ref<IGameInput> gameInput);
    /// Destroys its object.
    void Unload();

private:
    void OnFingerDown(IGameInput&, const InputEventArgs& args);
    void OnFingerUp(IGameInput&, const InputEventArgs&);

    Ref<IGameInput> input;
    Ref<IClickListener> clickListener;
};

}  // namespace Tavo::Plimsy
