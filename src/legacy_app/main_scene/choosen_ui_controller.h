#pragma once

#include "engine/render/camera.h"
#include "legacy_app/buttons/wobble_reaction.h"

namespace Tavo::Plimsy {

/// The choose screen, for a character that has been painted: draw it again, watch its show, or go home. The first press
/// wins.
class ChoosenUIController : public Component {
public:
    static void Describe(Type<ChoosenUIController>& type);

    void DetectCurrentBtn(const Ref<SceneObject>& button);
    void StartDrawing() { StartRoutine(Leave(/*dance=*/false)); }
    void StartDancing() { StartRoutine(Leave(/*dance=*/true)); }
    void SetHome();

private:
    void WhenCreated() override { SetPosition(); }
    void EachFrame() override;

    void SetPosition();
    void HandlePress();
    Routine Leave(bool dance);

    Ref<Camera> uiCamera;
    /// The screen's root.
    Ref<SceneObject> choosenScene;
    Ref<SceneObject> startDanceBtn, startDrawBtn, homeBtn;
    bool isDecided = false;
};

/// Draws the eye to the choose screen's buttons, by starting a copy of a scenario again and again.
class ChooseBtnsAnimationsController : public Component {
public:
    static void Describe(Type<ChooseBtnsAnimationsController>& type);

private:
    void WhenStarted() override { StartRoutine(StartScenariosQue()); }
    Routine StartScenariosQue();

    /// An inactive object, beside which its copies are put.
    Ref<SceneObject> scenarioForChooseBtns;
    float timeBetweenScenarios = 7;
};

}  // namespace Tavo::Plimsy
