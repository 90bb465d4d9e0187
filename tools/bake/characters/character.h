#pragma once

#include <fmt/format.h>

#include <string>

#include "bake/common/layout.h"

namespace Tavo::Bake {

/// One line of the character list.
struct Character {
    std::string category;
    std::string id;

    std::string Folder() const { return fmt::format("{}{}/{}/", Layout::CharactersFolder, category, id); }
    std::string TemplatePath() const { return Folder() + id; }
};

}  // namespace Tavo::Bake
