/*
 * Describes a meeting's fields for JSON and looks up its rules by show type.
 */
#include "services/meeting/meeting.h"

namespace Tavo::ToolKit {

void Meeting::Settings::Describe(Type<Settings>& type) {
    type.Field("MaxShow", &Settings::MaxShow)
        .Field("FirstShow", &Settings::FirstShow)
        .Field("NextShow", &Settings::NextShow)
        .Field("Units", &Settings::Units);
}

void Meeting::Describe(Type<Meeting>& type) {
    type.Field("UsedType", &Meeting::UsedType).Field("Settings", &Meeting::settingsByTypeName);
}

Meeting::Meeting(ShowType usedType, const std::map<ShowType, Settings>& settings) : UsedType(usedType) {
    // The key is the enumerator's name, "Start" for ShowType::Start, as in the JSON. GetSettings
    // must form it the same way.
    for (const auto& [showType, rules] : settings) settingsByTypeName[EnumName(showType)] = rules;
}

// The pointer leads into this meeting's map, so it must not outlive the meeting.
const Meeting::Settings* Meeting::GetSettings(ShowType showType) const {
    const auto found = settingsByTypeName.find(EnumName(showType));
    return found == settingsByTypeName.end() ? nullptr : &found->second;
}

std::string Meeting::ToString() const { return ToJson(*this).Print(); }

}  // namespace Tavo::ToolKit
