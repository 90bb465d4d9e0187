#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Tavo::Plimsy {

/// The side of a character that the child draws.
class IDrawn {
public:
    virtual ~IDrawn() = default;

    virtual SceneObject& GetSceneObject() const = 0;
    virtual void StartDraw(Action drawEnded) = 0;
    /// Destroys the character.
    virtual void Unload() = 0;
    virtual int GetDrawnParts() const = 0;
    virtual void Stop() = 0;
};

}  // namespace Tavo::Plimsy
