#pragma once

#include <vector>

#include "bake/characters/character.h"
#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// Wraps each character for the older front end ("Legacy/Stock/<id>"), and stocks its main scene with the wrappers
/// ("Legacy/StockedMain").
Job LegacyStockJob(const Sources& sources, const std::vector<Character>& characters);

}  // namespace Tavo::Bake
