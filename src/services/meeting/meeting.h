#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace Tavo::ToolKit {

/// The moments at which a meeting can be shown.
enum class ShowType { None = 0, Start = 1, Game = 2, Time = 4 };
TAVO_ENUM(ShowType, None, Start, Game, Time)

/// What a meeting can consist of.
enum class Unit { None, Manual, Questionnaire };
TAVO_ENUM(Unit, None, Manual, Questionnaire)

/// When and how often the app greets the child with something extra. As JSON:
/// `{"UsedType": "Start", "Settings": {"Start": {"MaxShow": 2, "FirstShow": 3, "NextShow": 2, "Units": ["Manual"]}}}`.
class Meeting {
public:
    /// The rules for one show type.
    struct Settings {
        static void Describe(Type<Settings>& type);

        /// How often it opens at most, and after how many requests it does the first and each further time.
        int MaxShow = 0;
        int FirstShow = 0;
        int NextShow = 0;
        std::vector<Unit> Units;
    };

    static void Describe(Type<Meeting>& type);

    Meeting() = default;
    Meeting(ShowType usedType, const std::map<ShowType, Settings>& settings);

    /// Null when the meeting has no rules for that show type.
    const Settings* GetSettings(ShowType showType) const;
    std::string ToString() const;

    ShowType UsedType = ShowType::None;

private:
    std::map<std::string, Settings> settingsByTypeName;
};

}  // namespace Tavo::ToolKit
