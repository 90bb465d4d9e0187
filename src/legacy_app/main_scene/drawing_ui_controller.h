#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/contour/contour_analyzis_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "legacy_app/buttons/wobble_reaction.h"

namespace Tavo::Plimsy {

/// The colour at a place in a ring of colours, mixed from its two neighbours.
Color GradientColorAt(std::span<const Color> colors, float index);

/// The buttons of the drawing screen: pencils, eraser and arrows, and after the show the way to replay it or go home.
class DrawingUIController : public Component {
public:
    static void Describe(Type<DrawingUIController>& type);

    /// Handles a press; an object that is no button is ignored.
    void DetectCurrentButton(const Ref<SceneObject>& sender);
    void StartBouncingHomeButton();
    void StartReloadingButton();
    Routine Reload();
    void Cheat();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    void DisablePencilsDependsOnCharacterType();
    void SetPositions();
    Ref<SceneObject> PressedObject() const;

    void SiwitchArrowBtns();
    void Step(bool isPossible, void (*move)());
    void GoHome(const MyWobbleReaction& button);

    void OnNeedStartChoosePencil();
    void SelectTool(const Ref<MyWobbleReaction>& tool);
    void SetColor(const Ref<MyWobbleReaction>& button);
    void SetEraser();
    void SetRandomColor();
    void ProcessGradientPencil();
    void SetGradientMarker();
    void ShowMarketingTool(std::string pencilName = {});

    void OnFireworkReadyToRestart();
    void OfferReplay();
    Routine BounceHome();

    /// The rainbow pencil's colours, and how far along them each frame of a stroke takes it.
    std::vector<Color> gradientColors;
    float gradientStep = 0.08f;
    float gradientIndex = 0;
    /// Of each pair, one suits the dark paper of the fireworks and one the light paper.
    Ref<MyWobbleReaction> whitePencil, blackPencil, brownLightPencil, brownDarkPencil;
    /// The colour pencils. The first and the last are never chosen for the child.
    std::vector<Ref<MyWobbleReaction>> allPencils;
    Ref<MyWobbleReaction> randomBtn, eraser;
    Ref<ParticleSystem> partSystem;
    Ref<AudioClip> soundForRandomBtn;
    Ref<Camera> uiCamera;
    /// `homeBtn` is the picture, whose parent is the button.
    Ref<SceneObject> homeBtn, reloadBtn, CheatButton;
    Ref<SceneObject> prevStageBtnActive, nextStageBtnActive, prevStageBtnInActive, nextStageBtnInActive;
    Ref<RectTransform> rightBtns, pencils, backsForPencils;

    Ref<ContourAnalyzisSettings> cas;
    /// The pencil or eraser in the child's hand.
    Ref<MyWobbleReaction> currentTool;
    RoutineHandle marketingPencil;
    /// The first pencil has been chosen for the child. Until then no colour is named and the eraser is refused.
    bool isNeedPlayColorSound = false;
    bool needBouncingBtn = true;
    /// The reload button has been shown for this end of the show.
    bool canTouchReload = false;
    bool canReload = false;
    bool cantTouchHome = false;
};

}  // namespace Tavo::Plimsy
