#pragma once

#include <string_view>

#include "app_flow/characters/category_type.h"
#include "app_flow/common/toolkit.h"
#include "engine/core/enum_info.h"

namespace Tavo::Plimsy {

/// The shapes that lie behind a character in its tile.
enum class BackgroundType { None = 0, SimpleCircle = 1, CircleWithFrame = 2, RectangleWithFrame = 3 };
TAVO_ENUM(BackgroundType, None, SimpleCircle, CircleWithFrame, RectangleWithFrame)

/// The marks that a tile can wear.
enum class BadgeType { None = 0, Common = 1, NewPack = 3, NewApp = 4, ComingSoon = 5 };
TAVO_ENUM(BadgeType, None, Common, NewPack, NewApp, ComingSoon)

/// What a tile stands for.
enum class ScrollObjectType { Category = 0, Character = 1, CrossPromo = 2 };
TAVO_ENUM(ScrollObjectType, Category, Character, CrossPromo)

/// The prefixes under which the three badge assets are registered.
namespace StaticDataKeys {
inline constexpr std::string_view CategoryDataKey = "Category";
inline constexpr std::string_view CharacterDataKey = "Character";
inline constexpr std::string_view CrossPromoDataKey = "CrossPromo";
}  // namespace StaticDataKeys

}  // namespace Tavo::Plimsy
