#pragma once

#include "engine/core/enum_info.h"

namespace Tavo::Plimsy {

/// The categories of characters. Their names are parts of preference keys.
enum class CategoryType {
    Free,
    Fireworks,
    Cuties,
    Pets,
    Magical,
    Toys,
    Forest,
    FirstDraw,
    FairyKitties,
    DancingAnimals,
    MusicalAnimals,
    Fairies,
    Farm,
    Animals,
    None,
};
TAVO_ENUM(CategoryType, Free, Fireworks, Cuties, Pets, Magical, Toys, Forest, FirstDraw, FairyKitties, DancingAnimals,
          MusicalAnimals, Fairies, Farm, Animals, None)

}  // namespace Tavo::Plimsy
