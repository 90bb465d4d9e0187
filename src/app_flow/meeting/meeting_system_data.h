#pragma once

#include <map>
#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "foundation/collections/serializable_dictionary.h"
#include "interaction/data/data_contracts.h"
#include "services/keys/analytics_key.h"
#include "services/meeting/meeting.h"

namespace Tavo::Plimsy {

/// The meetings of the app. Their names are parts of preference keys.
enum class MeetingType { None, MeetingFirst, Meeting };
TAVO_ENUM(MeetingType, None, MeetingFirst, Meeting)

/// A meeting's rules for one show type, as content gives them.
struct ShowTypeData {
    static void Describe(Type<ShowTypeData>& type);

    ShowType showType = ShowType::None;
    int maxShow = 0;
    int firstShow = 0;
    int nextShow = 0;
    std::vector<Unit> units;
};

/// One meeting, as content gives it.
struct MeetingSettingsData {
    static void Describe(Type<MeetingSettingsData>& type);

    ShowType usedType = ShowType::None;
    std::vector<ShowTypeData> showTypeData;
};

using MeetingSettingsDictionary = SerializableDictionaryBase<MeetingType, MeetingSettingsData>;

/// The meetings that ship with the app.
class MeetingSystemDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<MeetingSystemDataHolder>& type);

    MeetingSettingsDictionary meetingSettings;
};

/// The meetings at run time, each of which the remote configuration can replace.
class MeetingSystemEntity : public IEntity {
public:
    static inline const VrkAnalyticsKey MeetingKey{"pu", "Meeting"};
    static inline const VrkAnalyticsKey MeetingFirstKey{"pu", "MeetingFirst"};

    explicit MeetingSystemEntity(const Ref<MeetingSystemDataHolder>& holder);

    const std::map<MeetingType, Meeting>& MeetingsByMeetingType() const { return meetingsByMeetingType; }
    void UpdateRemote() override;

private:
    void ReadRemote(MeetingType meetingType, const AnalyticsKey& key);

    std::map<MeetingType, Meeting> meetingsByMeetingType;
};

}  // namespace Tavo::Plimsy
