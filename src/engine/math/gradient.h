#pragma once

#include <vector>

#include "engine/math/color.h"

namespace Tavo {

/// A gradient's red, green and blue at a time in 0..1; the colour's own alpha is not used.
struct ColorKey {
    Color color = Colors::White;
    float time = 0;

    friend bool operator==(const ColorKey&, const ColorKey&) = default;
};

/// A gradient's opacity at a time in 0..1.
struct AlphaKey {
    float alpha = 1;
    float time = 0;

    friend bool operator==(const AlphaKey&, const AlphaKey&) = default;
};

/// A colour that changes linearly between keys, which may be in any order; opaque white where it has none.
struct Gradient {
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    static Gradient Between(Color from, Color to) { return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}}; }

    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace Tavo
