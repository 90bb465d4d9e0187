/*
 * Builds the run-time meetings from the shipped content, then lets remote values replace them. The
 * constructor converts each content entry into a Meeting; UpdateRemote later overwrites single
 * entries of the same map. MeetingSystemModel copies the meetings when it is made, so a remote
 * update reaches only models made after it.
 */
#include "app_flow/meeting/meeting_system_data.h"

#include "app_flow/keys/remote_utility.h"

namespace Tavo::Plimsy {

void ShowTypeData::Describe(Type<ShowTypeData>& type) {
    type.Field("showType", &ShowTypeData::showType)
        .Field("maxShow", &ShowTypeData::maxShow)
        .Field("firstShow", &ShowTypeData::firstShow)
        .Field("nextShow", &ShowTypeData::nextShow)
        .Field("units", &ShowTypeData::units);
}

void MeetingSettingsData::Describe(Type<MeetingSettingsData>& type) {
    type.Field("usedType", &MeetingSettingsData::usedType).Field("showTypeData", &MeetingSettingsData::showTypeData);
}

void MeetingSystemDataHolder::Describe(Type<MeetingSystemDataHolder>& type) {
    type.Field("meetingSettings", &MeetingSystemDataHolder::meetingSettings);
}

MeetingSystemEntity::MeetingSystemEntity(const Ref<MeetingSystemDataHolder>& holder) {
    for (const auto& [meetingType, data] : holder->meetingSettings) {
        std::map<ShowType, Meeting::Settings> settings;
        for (const ShowTypeData& rules : data.showTypeData) {
            // Values are matched by position, so their order matters. If content lists a show type
            // twice, the later entry wins.
            settings[rules.showType] = {rules.maxShow, rules.firstShow, rules.nextShow, rules.units};
        }
        meetingsByMeetingType[meetingType] = Meeting(data.usedType, settings);
    }
}

void MeetingSystemEntity::UpdateRemote() {
    ReadRemote(MeetingType::Meeting, MeetingKey);
    ReadRemote(MeetingType::MeetingFirst, MeetingFirstKey);
}

void MeetingSystemEntity::ReadRemote(MeetingType meetingType, const AnalyticsKey& key) {
    // Reading into a separate object means that a failed read leaves the present meeting intact. A
    // successful one replaces it whole; nothing is merged.
    if (Meeting remote; RemoteUtility::InitializeClass(key, remote)) meetingsByMeetingType[meetingType] = remote;
}

}  // namespace Tavo::Plimsy
