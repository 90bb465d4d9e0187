#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {
class IStateMachine;
}

namespace Tavo::Plimsy {

/// Starts the app, by being made as soon as the project's container is filled.
class Bootstrapper {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Bootstrapper(Ref<IStateMachine> stateMachine);
};

namespace EngineAnalyticsDisabler {

/// Forbids the platform every kind of report about the app's use. Runs before the first scene.
void Disable();

}  // namespace EngineAnalyticsDisabler

/// Keeps its object through scene loads.
class DontDestroyOnLoadUtility : public Component {
private:
    void WhenCreated() override { sceneObject().SurviveSceneLoads(); }
};

/// The place of a social network's kit, which the app does not use. Only the first one outlives its scene.
class FacebookInitializator : public Component {
public:
    static inline bool IsInitialized = false;

private:
    void WhenCreated() override;
};

}  // namespace Tavo::Plimsy
