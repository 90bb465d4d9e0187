#include "engine/scene/layer_names.h"

#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"

namespace Tavo::Layers {

int Named(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "IgnoredByCasts") return IgnoredByCasts;
    if (name == "UI") return UI;
    throw std::invalid_argument("No layer is named \"" + std::string(name) + '"');
}

}  // namespace Tavo::Layers
