/*
 * Maps layer names to numbers, starting with the built-in ones; the transparent comparison lets
 * Named search without building a string.
 */
#include "engine/scene/layer_names.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"

namespace Tavo::Layers {
namespace {

std::map<std::string, int, std::less<>> names = {{"Default", Default}, {"IgnoredByCasts", IgnoredByCasts}, {"UI", UI}};

}  // namespace

// A name that is defined again takes the new number, even a built-in one.
void Define(std::string_view name, int layer) { names.insert_or_assign(std::string(name), layer); }

int Named(std::string_view name) {
    if (const auto found = names.find(name); found != names.end()) return found->second;
    throw std::invalid_argument("No layer is named \"" + std::string(name) + '"');
}

}  // namespace Tavo::Layers
