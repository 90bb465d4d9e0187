#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Tavo::Bake {

/// A mistake in content, told as "file: field: reason".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view field, std::string_view reason)
        : std::runtime_error(fmt::format("{}: {}: {}", file, field, reason)) {}
};

}  // namespace Tavo::Bake
