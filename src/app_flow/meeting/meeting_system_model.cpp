/*
 * Picks the current meeting by priority, MeetingFirst before Meeting, and passes requests to it.
 * The choice holds until ClearSessionData; the next request then searches from the top.
 */
#include "app_flow/meeting/meeting_system_model.h"

namespace Tavo::Plimsy {

MeetingSystemModel::MeetingSystemModel(Ref<IDataManager> dataManager) {
    const Ref<MeetingSystemEntity> entity = dataManager->Get<MeetingSystemEntity>();
    for (const MeetingType type : {MeetingType::MeetingFirst, MeetingType::Meeting}) {
        // Both types must be in the entity, since at throws for a missing one. The vector grows
        // only here, which keeps later pointers into it valid.
        meetingServices.emplace_back(type, entity->MeetingsByMeetingType().at(type));
    }
}

WindowType MeetingSystemModel::GetWindow(ShowType showType) {
    if (!sessionService) InitSessionServices(true);
    // The unit is dropped, but the call is needed: it advances the stored counters.
    sessionService->GetUnit(showType);
    return WindowType::None;
}

void MeetingSystemModel::InitSessionServices(bool reset) {
    if (reset) currentPriority = 0;
    // The index stays on the meeting that was chosen, so a search without reset tries that one
    // again first.
    for (; currentPriority < meetingServices.size(); ++currentPriority) {
        sessionService = &meetingServices[currentPriority];
        sessionService->InitializeService();
        if (sessionService->IsActual()) return;
    }
    sessionService = &NullMeetingSessionService::Instance();
}

MeetingType MeetingSystemModel::SessionMeetingType() const {
    return sessionService ? sessionService->GetMeetingType() : MeetingType::None;
}

}  // namespace Tavo::Plimsy
