#pragma once

#include <vector>

#include "app_flow/meeting/meeting_session_service.h"
#include "interaction/windows/base_view.h"

namespace Tavo::Plimsy {

/// Chooses the meeting whose turn it is, and advances its counters. It keeps the rules that it found when it was made.
class MeetingSystemModel {
public:
    explicit MeetingSystemModel(Ref<IDataManager> dataManager);
    MeetingSystemModel(const MeetingSystemModel&) = delete;

    /// Asks the current meeting for one unit. No unit has a window in this app, so the answer is always `None`.
    WindowType GetWindow(ShowType showType);
    /// Makes the first meeting that may still open the current one; without `reset`, the search goes on where it was.
    void InitSessionServices(bool reset);
    void ClearSessionData() { sessionService = nullptr; }
    /// `None` between requests.
    MeetingType SessionMeetingType() const;

private:
    /// By priority.
    std::vector<MeetingSessionService> meetingServices;
    size_t currentPriority = 0;
    /// One of those above, or the null service.
    IMeetingSessionService* sessionService = nullptr;
};

}  // namespace Tavo::Plimsy
