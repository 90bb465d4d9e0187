#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/base_view.h"
#include "services/meeting/meeting.h"

namespace Tavo::Plimsy {

class MeetingSystemModel;
class QuestionnaireModel;

/// The moment at which the app may greet the child, before the gallery takes input.
class IMeetingSystemManager {
public:
    virtual ~IMeetingSystemManager() = default;

    virtual void Show(ShowType showType, Action onMeetingClose) = 0;
    /// With `stop`, drops the meeting in progress; its callback never comes.
    virtual void BreakExecution(bool stop) = 0;
};

/// Counts each request with the model. As that never names a window, the meeting closes before `Show` returns.
class MeetingSystemManager : public Tracked, public IMeetingSystemManager {
public:
    MeetingSystemManager(Ref<IGuiManager> gui, Ref<MeetingSystemModel> meetings, Ref<QuestionnaireModel> questionnaire);

    void Show(ShowType showType, Action onClose) override;
    void BreakExecution(bool stop) override;
    bool IsBreakInProgress() const { return breakInProgress; }

    /// Opens the questionnaire, unless it was completed before, and then goes on with the meeting. Ignores other types.
    void OpenWindow(WindowType windowType);
    /// Ends the meeting.
    void Unload();

private:
    void CreateWindow(ShowType showType);

    Ref<IGuiManager> guiManager;
    Ref<MeetingSystemModel> meetingModel;
    Ref<QuestionnaireModel> questionnaireModel;

    Action onMeetingClose;
    ShowType meetingSessionShowType = ShowType::None;
    bool breakInProgress = false;
};

}  // namespace Tavo::Plimsy
