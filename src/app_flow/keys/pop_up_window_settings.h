#pragma once

#include <map>
#include <optional>

#include "engine/core/enum_info.h"

namespace Tavo::Plimsy {

/// Whether the app was first started with this version or an earlier one.
enum class UserType { New, Old };
TAVO_ENUM(UserType, New, Old)

/// What is counted towards a pop-up: games or starts of the app.
enum class UsedType { Game = 1, Start = 2 };
TAVO_ENUM(UsedType, Game, Start)

/// At which count a pop-up first shows, and how often at most.
struct PopUpShowSettings {
    int FirstShow = 0;
    int MaxShow = 0;

    bool operator==(const PopUpShowSettings&) const = default;
};

/// The rule for one kind of user.
struct PopUpUserSettings {
    Plimsy::UsedType UsedType{};
    std::map<Plimsy::UsedType, PopUpShowSettings> ShowSettings;

    bool operator==(const PopUpUserSettings&) const = default;
};

/// When the older front end shows its new-pack pop-up.
struct PopUpWindowSettings {
    std::map<UserType, PopUpUserSettings> UserSettings;

    bool operator==(const PopUpWindowSettings&) const = default;
};

namespace RemoteDataExtensions {

PopUpWindowSettings DefaultPopUpMenu();
/// The default until the remote configuration is ready; from then on its settings, if it has any. Throws
/// `FormatError` for a text that does not parse.
std::optional<PopUpWindowSettings> GetNewPackPopUpMenu();

}  // namespace RemoteDataExtensions

}  // namespace Tavo::Plimsy
