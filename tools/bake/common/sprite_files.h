#pragma once

#include <string>

#include "bake/common/bakery.h"
#include "bake/common/svg_file.h"

namespace Tavo::Bake {

/// How an area of a page becomes a sprite whose units are the page's.
struct SpriteCut {
    Rect area;
    Vector2 pivot;
    /// Pixels a unit.
    float scale = 1;
    /// The left, bottom, right and top margins that slicing keeps, in units.
    Vector4 border;
    /// The one element to show; empty for all.
    std::string id;
};

/// The whole page, as the root's data-scale, data-pivot and data-border attributes ask.
SpriteCut WholePage(const SvgFile& svg);

/// Adds the files that load as the sprite `path`.
void AddSprite(Products& products, const std::string& path, const SvgFile& svg, const SpriteCut& cut);

/// Adds the files that load as the texture `path`.
void AddTexture(Products& products, const std::string& path, const Picture& picture, const Json& settings);

}  // namespace Tavo::Bake
