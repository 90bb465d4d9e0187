/*
 * Registers the asset type that holds the shipped meetings.
 */
#include "app_flow/meeting/register.h"

#include "app_flow/meeting/meeting_system_data.h"

namespace Tavo::Plimsy {

void RegisterMeeting() { RegisterTypes<MeetingSystemDataHolder>(); }

}  // namespace Tavo::Plimsy
