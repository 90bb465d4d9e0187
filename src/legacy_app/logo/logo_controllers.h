#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "services/settings/scene_settings.h"

namespace Tavo::Plimsy {

/// Loads the next scene once its object's clip has played. Only the first logo of a run plays in full.
class VornLogoController : public Component {
    void WhenCreated() override;
    void EachFrame() override;
    Routine LoadLevel();

    static inline bool isFirstRun = true;

    /// Unset once the loading has begun.
    Ref<ClipPlayer> animation;
    Ref<AppSceneManager> appSceneManager;
};

/// Shows a logo by its object's animator and audio source, and loads the next scene at the state "End". A tap on its
/// collider cuts the logo short.
class ZuvoLogoController : public Component {
public:
    static constexpr const char* AnimStart = "Start";
    static constexpr const char* AnimStop = "Stop";
    static constexpr const char* AnimStateEnd = "End";

    static void Describe(Type<ZuvoLogoController>& type);

    void OnMouseDownMT();

private:
    void WhenCreated() override;
    void EachFrame() override;
    Routine ShowLogo();
    void SetShown(bool shown);

    /// Set from the logo's start until the loading begins.
    Ref<Animator> animator;
    Ref<AppSceneManager> appSceneManager;
};

/// Holds time still and some objects hidden during the start-up, which ends with the first frame.
class WaitForSplashScreen : public Component {
public:
    static void Describe(Type<WaitForSplashScreen>& type);

private:
    void WhenCreated() override;
    void EachFrame() override;

    std::vector<Ref<SceneObject>> objects;
    /// Also shows those that were hidden before.
    bool alwaysEnable = false;
    std::vector<Ref<SceneObject>> toShow;
};

}  // namespace Tavo::Plimsy
