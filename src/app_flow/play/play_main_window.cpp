/*
 * Runs the buttons over a show. Construct has to come before InternalInitialize, which already
 * uses the input it stores. When the mediator reports the end of a show, the buttons on offer are
 * switched on and slide in. Pressing one slides them out and sends either a restart to the
 * mediator or an exit type to the command.
 */
#include "app_flow/play/play_main_window.h"

#include "app_flow/play/play_module_data.h"
#include "engine/animation/clip_player.h"
#include "interaction/controls/ui_button.h"
#include "interaction/input/game_input.h"

namespace Tavo::Plimsy {

void PlayMainWindow::Describe(Type<PlayMainWindow>& type) {
    type.Field("homeButton", &PlayMainWindow::homeButton)
        .Field("restartButton", &PlayMainWindow::restartButton)
        .Field("redrawButton", &PlayMainWindow::redrawButton)
        .Field("nextButton", &PlayMainWindow::nextButton)
        .Field("buttonsAnimation", &PlayMainWindow::buttonsAnimation)
        .Inject(&PlayMainWindow::Construct);
}

void PlayMainWindow::Construct(Ref<IDataManager> dataManager, Ref<IGameInput> gameInput) {
    buttonsData = dataManager->Get<PlayModuleButtonEntity>();
    input = std::move(gameInput);
}

void PlayMainWindow::InternalInitialize() {
    // Only home can be pressed during the show; the other three wait for MediatorAction.
    for (const auto& button : {nextButton, redrawButton, restartButton}) button->sceneObject().SetActive(false);

    input->OnBackButtonDown.Subscribe(this, &PlayMainWindow::GoHome);
    homeButton->OnClick.Subscribe(this, &PlayMainWindow::GoHome);
    restartButton->OnClick.Subscribe(this, &PlayMainWindow::Restart);
    redrawButton->OnClick.Subscribe(this, [this] { Leave(ModuleExitType::ToDraw); });
    nextButton->OnClick.Subscribe(this, [this] { Leave(ModuleExitType::ToNextDraw); });
}

void PlayMainWindow::InternalDispose() {
    // The input comes from outside the window, so its event must not keep a handler that points
    // here.
    input->OnBackButtonDown.Unsubscribe(this);
    for (const auto& button : {homeButton, restartButton, redrawButton, nextButton}) button->OnClick.Unsubscribe(this);
}

void PlayMainWindow::MediatorAction(PlayResultType result) {
    if (result != PlayResultType::PlayComplete) return;
    // Each button is set both ways. With only Next and Reload in the data, next and restart appear
    // and redraw stays hidden.
    nextButton->sceneObject().SetActive(buttonsData->Offers(PlayModuleButtonType::Next));
    redrawButton->sceneObject().SetActive(buttonsData->Offers(PlayModuleButtonType::Redraw));
    restartButton->sceneObject().SetActive(buttonsData->Offers(PlayModuleButtonType::Reload));
    MoveButtons(1);
}

void PlayMainWindow::Restart() {
    StartRoutine(HideButtons());
    mediator->Execute(PlayResultType::RestartPlay);
}

void PlayMainWindow::Leave(ModuleExitType exitType) {
    StartRoutine(HideButtons());
    command->Execute(exitType);
}

Routine PlayMainWindow::HideButtons() {
    // The wait lets Restart or Leave finish sending its message before the clip is touched.
    co_await NextFrame();
    MoveButtons(-1);
}

void PlayMainWindow::MoveButtons(float speed) {
    // The sign gives the direction: 1 brings the buttons in, and -1 runs the same clip backwards.
    buttonsAnimation->DefaultState()->SetSpeed(speed);
    buttonsAnimation->Play();
}

}  // namespace Tavo::Plimsy
