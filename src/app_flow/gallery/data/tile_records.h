#pragma once

#include <string>

#include "app_flow/gallery/data/gallery_types.h"
#include "app_flow/navigation/module_exit_type.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Tavo {
class SceneObject;
class Sprite;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// One badge of a tile.
struct BadgeDto {
    BadgeType Type = BadgeType::None;
    Ref<SceneObject> Preset;
    Ref<Sprite> Icon;
    Vector3 Position{0};
};

using BadgeSet = OrderedMap<BadgeType, BadgeDto>;
/// The template of each type of badge.
using BadgePresets = OrderedMap<BadgeType, Ref<SceneObject>>;

/// What a category's tile shows.
struct CategoryScrollObjectDto {
    Plimsy::CategoryType CategoryType = Plimsy::CategoryType::Free;
    /// In the category carousel.
    int Index = 0;
    Ref<SceneObject> Preset;
    Vector2 ObjectPosition{0};
    std::string Term;
    Color BackgroundColor = Colors::Clear;
    bool IsNew = false;
    bool IsComingSoon = false;
    BadgeSet Badges;
};

/// What a tile of the character carousel shows.
struct CharacterScrollObjectDto {
    /// Empty for a cross-promotion.
    std::string Id;
    /// In the character carousel.
    int Index = 0;
    ScrollObjectType ObjectType = ScrollObjectType::Character;
    Plimsy::CategoryType CategoryType = Plimsy::CategoryType::Free;
    Plimsy::BackgroundType BackgroundType = Plimsy::BackgroundType::None;
    Ref<SceneObject> Preset;
    Vector3 ScrollPosition{0};
    Vector3 ScrollScale{1};
    Color FrameColor = Colors::Clear;
    /// Also the colour that the gallery fades to, and that the next screen starts with.
    Color BackgroundColor = Colors::Clear;
    Color DrawColor = Colors::Clear;
    bool IsNew = false;
    /// Whether a painting of it is saved. That is looked up only when its tile is tapped.
    bool IsDraw = false;
    bool IsComingSoon = false;
    BadgeSet Badges;
};

/// How the gallery ends: where to go, and with which tile, if any.
struct GalleryResultArgs {
    Plimsy::ModuleExitType ModuleExitType = Plimsy::ModuleExitType::None;
    Ref<CharacterScrollObjectDto> ObjectDto;
};

}  // namespace Tavo::Plimsy
