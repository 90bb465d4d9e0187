#pragma once

#include "engine/scene/component.h"

namespace Tavo {
class Camera;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// While it is on, launches a firework under every finger ten times a second.
class FireworkSpawner : public Component {
public:
    static void Describe(Type<FireworkSpawner>& type);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Routine Spawn();
    void Launch(Vector2 screenPoint);

    Ref<SceneObject> fireworkTemplate;
    /// The main camera, unless it is set.
    Ref<Camera> drawingCamera;
    RoutineHandle spawnProcess;
    Ref<SceneObject> fireworkRoot;
};

/// Gives a new firework a bang, unless another one still sounds.
class PlayFireworkSound : public Component {
public:
    static constexpr std::string_view FireworkGroupName = "FireworkGroup";

private:
    void WhenCreated() override;
    void WhenStarted() override;
};

}  // namespace Tavo::Plimsy
