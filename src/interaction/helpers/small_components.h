#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Keeps or hides its object according to the platform, once it starts.
class PlatformObjectActive : public Component {
public:
    static void Describe(Type<PlatformObjectActive>& type);

private:
    void WhenStarted() override { sceneObject().SetActive(isActiveOnAndroid); }

    bool isActiveOnAndroid = false;
    bool isActiveOnIos = false;
};

/// Deactivates the animator's object when the state that carries it is left.
class DisableWhenFinish : public AnimatorStateBehaviour {
public:
    void WhenStateLeft(Animator& animator) override;
};

/// Puts the canvas of its object in front of the main camera whenever it is enabled.
class CanvasToCameraLinker : public Component {
private:
    void WhenEnabled() override;
};

}  // namespace Tavo::ToolKit
