#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gpu/state.h"

namespace Tavo {

/// Landmarks of the drawing order: lower queues are drawn first.
namespace RenderQueues {
constexpr int FromShader = -1;
constexpr int Background = 1000;
constexpr int Opaque = 2000;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueues

/// The type of a shader property.
enum class PropertyKind { Float, Vector, Texture };

/// The text of a shader file, taken apart. docs/rendering.md describes the format.
struct ShaderSource {
    /// One of the names that the file answers to, with the macros that it defines under that name.
    struct Variant {
        std::string name;
        std::vector<std::string> defines;
    };

    /// A value that materials may set.
    struct Property {
        std::string name;
        PropertyKind kind = PropertyKind::Float;
        std::array<float, 4> numbers{};
        /// The stand-in for a missing texture: white, black or clear.
        std::string texture = "white";
        /// The macro that a variant must define to have the property; empty for all variants.
        std::string condition;
    };

    /// One drawing of the geometry.
    struct Pass {
        Blending blending;
        Culling culling = Culling::Off;
        /// Empty for the standard vertex stage.
        std::string vertex;
        std::string fragment;
    };

    std::vector<Variant> variants;
    int queue = RenderQueues::Transparent;
    std::vector<std::pair<std::string, std::string>> tags;
    std::vector<Property> properties;
    /// Code before the first stage, which every fragment stage starts with.
    std::string common;
    std::vector<Pass> passes;
};

/// Answers the text of a file that a shader includes.
using ShaderIncludeReader = std::function<std::string(std::string_view path)>;

/// Throws std::invalid_argument, quoting the line, for a mistake in the directives.
ShaderSource ParseShader(std::string_view text, const ShaderIncludeReader& readInclude = {});

}  // namespace Tavo
