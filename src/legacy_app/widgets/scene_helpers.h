#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit::Legacy {

/// Corrects its object's height and width on the listed shapes of screen.
class VnResizerX : public Component {
public:
    static void Describe(Type<VnResizerX>& type);

private:
    void WhenCreated() override;

    /// The main camera unless set.
    Ref<Camera> workCamera;
    std::vector<VornAppAspectRatio> aspectPosCorrect;
    std::vector<VornAppAspectRatio> aspectScaleCorrect;
};

/// Gives its object's camera, or else the main one, the size at which the interface shows as it was meant.
class CameraSizeToUIView : public Component {
    void WhenCreated() override;
};

/// Pauses its object's audio source outside one scene.
class RestartFonAudio : public Component {
public:
    static void Describe(Type<RestartFonAudio>& type);

    /// That scene's place in the scene list.
    int foneAudioLevel = 1;

private:
    void EachFrame() override;

    bool isPaused = false;
    bool wasPlaying = false;
};

/// Gives its object a unique id, unless content sets one.
class VnSceneObjectUid : public Component {
public:
    VnSceneObjectUid();

    static void Describe(Type<VnSceneObjectUid>& type);

    /// For an editor that has just added the component: a second one on an object removes itself.
    void Reset();
    void DestroyThis() { DestroyImmediately(this); }

    /// 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    std::string uid;
};

}  // namespace Tavo::ToolKit::Legacy
