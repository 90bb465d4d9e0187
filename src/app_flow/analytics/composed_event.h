#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tavo::Plimsy {

/// An event as a composer builds it. Nothing receives it.
struct ComposedEvent {
    std::string key;
    std::vector<std::pair<std::string, std::string>> parameters;
};

}  // namespace Tavo::Plimsy
