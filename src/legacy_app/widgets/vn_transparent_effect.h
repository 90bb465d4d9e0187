#pragma once

#include "engine/scene/component.h"

namespace Tavo::ToolKit::Legacy {

/// Fades an object in or out, and another the opposite way, when an animation event names its own object.
class VnTransparentEffect : public Component {
public:
    static void Describe(Type<VnTransparentEffect>& type);

    /// Fades from `1 - alphaEnd`. Ignored while a fade runs.
    void OnTransparent(float alphaEnd, int frameCount);
    void SetTransparent(float value);

    /// Brings the target just in front of the main camera, until it has faded out.
    bool autoZ = false;
    float speed = 1;
    bool isApply = true;
    /// Its own object unless set.
    Ref<SceneObject> targetEffect;
    Ref<SceneObject> targetInvertedEffect;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Finish();
    void MoveTargetTo(float z);

    bool isRunning = false;
    float alpha = 0;
    float endAlpha = 1;
    /// For each rendered frame.
    float delta = 0;
    float origZ = 0;
};

}  // namespace Tavo::ToolKit::Legacy
