#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Tavo::Plimsy {

/// The show that a character gives once it is coloured.
class IPlayable {
public:
    virtual ~IPlayable() = default;

    virtual SceneObject& GetSceneObject() const = 0;
    /// Also replays.
    virtual void Play(Action onPlayEnded) = 0;
    virtual void Unload() = 0;
    /// Once, before the first `Play`.
    virtual void Initialize() = 0;
    virtual void Stop() = 0;
};

}  // namespace Tavo::Plimsy
