#pragma once

#include <string>
#include <vector>

#include "bake/characters/outline.h"
#include "engine/math/color.h"

namespace Tavo::Bake {

class SvgFile;

/// How a piece looks in a fireworks show.
struct StarStyle {
    /// Which of the look's star examples it is made of.
    int example = 0;
    float size = 1;
};

/// What zones and details have in common. Positions are in the character's space, where y points up.
struct Piece {
    std::string name;
    /// The piece that this one moves with; empty for the body as a whole.
    std::string parent;
    Vector2 pivot;
    /// Counts from the back, from 0.
    int layer = 0;
    StarStyle stars;
};

/// A piece that the child traces.
struct Zone : Piece {
    /// Closed, and filled by the even-odd rule.
    std::vector<Outline> fills;
    /// In the order and direction of tracing.
    std::vector<Outline> strokes;
    /// Half the width of the strokes.
    float radius = 0;
    Color fillColor;
    Color strokeColor;
    /// Where each bone starts, root first; empty for a zone that does not bend.
    std::vector<Vector2> joints;
};

/// A piece that is shown as it was drawn.
struct Detail : Piece {
    /// Closed; what becomes stars in a fireworks show.
    std::vector<Outline> starLoops;
};

/// A character's picture, taken apart.
struct Artwork {
    std::vector<Zone> zones;
    std::vector<Detail> details;
};

/// Between a page and a character's space, either way.
inline Vector2 Flipped(Vector2 point) { return {point.x, -point.y}; }

/// Throws `ContentError`. docs/characters.md describes the format.
Artwork ReadArtwork(const SvgFile& svg);

}  // namespace Tavo::Bake
