/*
 * Decides when a meeting's units are due, from queues in memory and counters in the local
 * preferences. InitializeService builds a queue for the show type that the meeting uses, and
 * GetUnit takes from it when the counters allow. The counters outlast the queues, so refilling
 * does not restart the count.
 */
#include "app_flow/meeting/meeting_session_service.h"

#include <algorithm>

#include "services/logging/log.h"
#include "services/prefs/local_prefs.h"

namespace Tavo::Plimsy {

// The queue is filled from settings, not from rules, which has been moved from by then; settings
// must stay declared before unitsQ. The keys contain the enum names, as in
// StartMeetingOpenMeetingCount, so renaming a value abandons its stored counts.
ShowTypeService::ShowTypeService(ShowType showType, MeetingType meetingType, Meeting::Settings rules)
    : settings(std::move(rules)),
      showAttemptsKey(EnumName(showType) + EnumName(meetingType) + "MeetingShowAttempts"),
      openCountKey(EnumName(showType) + EnumName(meetingType) + "OpenMeetingCount"),
      unitsQ(settings.Units.begin(), settings.Units.end()) {}

bool ShowTypeService::IsActual() const { return LocalPrefs::GetInt(openCountKey, 0) < settings.MaxShow; }

Unit ShowTypeService::GetUnit() {
    // A refused request leaves the queue as it was, so the same unit is tried next time.
    if (unitsQ.empty() || !CanDisplayedNow(unitsQ.size() == 1)) return Unit::None;
    const Unit unit = unitsQ.front();
    unitsQ.pop_front();
    return unit;
}

bool ShowTypeService::CanDisplayedNow(bool lastWindow) const {
    if (settings.MaxShow == 0 || settings.FirstShow == 0) return false;
    const int openings = LocalPrefs::GetInt(openCountKey, 0);
    const int attempts = WrappingAdd(LocalPrefs::GetInt(showAttemptsKey, 0), 1);
    // With FirstShow 2 and NextShow 3, the first request stores 1 and is refused; the second is
    // due, stores 0 and counts an opening. After that it takes three requests.
    const bool isDue = attempts >= (openings == 0 ? settings.FirstShow : settings.NextShow);
    // Requests for earlier units only read the counters, so they are judged by the same attempt
    // number as the last one, which then records it.
    if (lastWindow) {
        LocalPrefs::SetInt(showAttemptsKey, isDue ? 0 : attempts);
        if (isDue) LocalPrefs::SetInt(openCountKey, WrappingAdd(openings, 1));
    }
    return isDue;
}

void MeetingSessionService::InitializeService() {
    TryInitializeService(ShowType::Start);
    TryInitializeService(ShowType::Game);
}

void MeetingSessionService::TryInitializeService(ShowType showType) {
    if (showType != meeting.UsedType) return;
    if (const Meeting::Settings* settings = meeting.GetSettings(showType)) {
        // Replaces a partly used queue with a full one.
        showTypeServices.insert_or_assign(showType, ShowTypeService(showType, meetingType, *settings));
    } else {
        ToolKit::LogFactory::CreateFor<MeetingSessionService>().Warning("Settings for {0} are not available for {1}!!!",
                                                                        EnumName(showType), meeting.ToString());
    }
}

bool MeetingSessionService::IsActual() const {
    // A meeting without any service, such as one whose settings were missing, is not actual.
    return std::ranges::any_of(showTypeServices, [](const auto& entry) { return entry.second.IsActual(); });
}

Unit MeetingSessionService::GetUnit(ShowType showType) {
    const auto found = showTypeServices.find(showType);
    return found != showTypeServices.end() ? found->second.GetUnit() : Unit::None;
}

NullMeetingSessionService& NullMeetingSessionService::Instance() {
    static NullMeetingSessionService instance;
    return instance;
}

}  // namespace Tavo::Plimsy
