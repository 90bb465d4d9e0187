/*
 * Runs a meeting from request to close callback. Show stores the show type and callback,
 * CreateWindow has the model count the request, and Unload clears the model's session and calls
 * back. OpenWindow enters the same path again once the questionnaire is done or not needed.
 */
#include "app_flow/meeting/meeting_system_manager.h"

#include "app_flow/meeting/meeting_system_model.h"
#include "app_flow/questionnaire/questionnaire_model.h"
#include "app_flow/questionnaire/questionnaire_window.h"

namespace Tavo::Plimsy {

MeetingSystemManager::MeetingSystemManager(Ref<IGuiManager> gui, Ref<MeetingSystemModel> meetings,
                                           Ref<QuestionnaireModel> questionnaire)
    : guiManager(std::move(gui)), meetingModel(std::move(meetings)), questionnaireModel(std::move(questionnaire)) {}

void MeetingSystemManager::Show(ShowType showType, Action onClose) {
    meetingSessionShowType = showType;
    onMeetingClose = std::move(onClose);
    CreateWindow(showType);
}

void MeetingSystemManager::CreateWindow(ShowType showType) {
    meetingModel->GetWindow(showType);
    Unload();
}

void MeetingSystemManager::Unload() {
    // The session is cleared before the callback, so a Show made from inside it chooses its
    // meeting afresh.
    meetingModel->ClearSessionData();
    // The local copy keeps the running function alive if the callback replaces onMeetingClose
    // through Show or BreakExecution.
    if (const Action closed = onMeetingClose) closed();
}

void MeetingSystemManager::OpenWindow(WindowType windowType) {
    if (windowType != WindowType::Questionnaire) return;
    // The captured reference keeps this manager alive as long as the window holds the action. The
    // show type is read when the action runs, not when it is made.
    const Action askAgain = [self = Ref<MeetingSystemManager>(this)] {
        self->CreateWindow(self->meetingSessionShowType);
    };
    if (questionnaireModel->CanShowMenu()) {
        guiManager->CreateWindow<QuestionnaireWindow>(windowType, askAgain);
    } else {
        askAgain();
    }
}

void MeetingSystemManager::BreakExecution(bool stop) {
    if (stop) {
        // Unload skips an empty callback, so a later end of this meeting stays silent.
        onMeetingClose = nullptr;
        meetingModel->ClearSessionData();
    }
    breakInProgress = stop;
}

}  // namespace Tavo::Plimsy
