#pragma once

#include <string>

#include "app_flow/characters/category_type.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace Tavo {
class SceneObject;
}

namespace Tavo::Plimsy {

/// Where a state was entered from.
enum class StateId { Logo, GameLoad, Gallery, Draw, Choose, Play, NextDraw };
TAVO_ENUM(StateId, Logo, GameLoad, Gallery, Draw, Choose, Play, NextDraw)

/// How a drawing ended.
enum class GameResultType { None, Finished, NotFinished };
TAVO_ENUM(GameResultType, None, Finished, NotFinished)

/// The character that the choose and draw states are entered with.
struct StatesPayload {
    StateId From = StateId::Logo;
    Plimsy::CategoryType CategoryType = Plimsy::CategoryType::None;
    std::string CharacterId;
    /// That of the character's tile; the screens fade through it.
    Color BackgroundColor;
};

/// The character that the play state is entered with.
struct PlayPayload {
    StateId From = StateId::Logo;
    Plimsy::CategoryType CategoryType = Plimsy::CategoryType::None;
    std::string CharacterId;
    /// The character that has just been coloured; unset when a saved one is to play.
    Ref<SceneObject> DrawnCharacter;
    Color BackgroundColor;
    GameResultType DrawResult = GameResultType::None;
};

/// How the child came to the gallery.
struct GalleryPayload {
    StateId From = StateId::Logo;
    GameResultType GameResult = GameResultType::None;
};

}  // namespace Tavo::Plimsy
