#pragma once

#include <deque>
#include <map>
#include <string>

#include "app_flow/meeting/meeting_system_data.h"

namespace Tavo::Plimsy {

/// The queue of one meeting's units for one show type, and the stored counters that say when the next is due.
class ShowTypeService {
public:
    ShowTypeService(ShowType showType, MeetingType meetingType, Meeting::Settings rules);

    /// Whether it may still open.
    bool IsActual() const;
    /// Takes the first unit when it is due.
    Unit GetUnit();

private:
    /// Only a request for the queue's last unit is counted.
    bool CanDisplayedNow(bool lastWindow) const;

    Meeting::Settings settings;
    /// Keys of the local preferences: the requests since the last opening, and the openings.
    std::string showAttemptsKey;
    std::string openCountKey;
    std::deque<Unit> unitsQ;
};

/// Hands out the units of one meeting.
class IMeetingSessionService {
public:
    virtual ~IMeetingSessionService() = default;

    virtual MeetingType GetMeetingType() const = 0;
    /// Fills the queues anew.
    virtual void InitializeService() = 0;
    virtual bool IsActual() const = 0;
    virtual Unit GetUnit(ShowType showType) = 0;
};

/// The service of a real meeting.
class MeetingSessionService : public IMeetingSessionService {
public:
    MeetingSessionService(MeetingType type, Meeting rules) : meetingType(type), meeting(std::move(rules)) {}

    MeetingType GetMeetingType() const override { return meetingType; }
    void InitializeService() override;
    bool IsActual() const override;
    Unit GetUnit(ShowType showType) override;

    /// Does nothing for a show type that the meeting is not used for.
    void TryInitializeService(ShowType showType);

private:
    MeetingType meetingType;
    Meeting meeting;
    std::map<ShowType, ShowTypeService> showTypeServices;
};

/// Stands in when no meeting may open any more.
class NullMeetingSessionService : public IMeetingSessionService {
public:
    static NullMeetingSessionService& Instance();

    MeetingType GetMeetingType() const override { return MeetingType::None; }
    void InitializeService() override {}
    bool IsActual() const override { return true; }
    Unit GetUnit(ShowType) override { return Unit::None; }
};

}  // namespace Tavo::Plimsy
