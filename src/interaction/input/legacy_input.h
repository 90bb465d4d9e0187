#pragma once

#include "interaction/input/base_game_input.h"

namespace Tavo::ToolKit {

/// The game input that the app uses: button 0 of InputMT, cast at the engine's mouse position.
class LegacyInput : public BaseGameInput {
public:
    using BaseGameInput::BaseGameInput;

    void Tick() override;

private:
    void OnButtonDown();
    void OnButtonHold();
    void OnButtonUp();
    /// Adds a step to the path travelled, so a wiggle that comes back is a drag too.
    bool IsDrag(Vector3 newPos);

    float pressTime = 0;
    Vector3 previousPos{0};
    float dragDistance = 0;
};

}  // namespace Tavo::ToolKit
