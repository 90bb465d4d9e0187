#pragma once

#include <array>

#include "engine/scene/component.h"

namespace Tavo {
class Mesh;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Makes its quad show one cell of a square atlas.
class UvQuadMover : public Component {
public:
    static void Describe(Type<UvQuadMover>& type);

    void RecalculateOfUvs(Mesh& mesh) const;
    /// Bottom left, bottom right, top left, top right.
    std::array<Vector2, 4> CalculateUvs() const;

    /// The cell, counted row by row from the bottom left.
    int QuadOrder = 0;
    /// The share of the cell that is shown.
    float UvScale = 0;
    /// Cells along each side.
    int quadsCount = 2;

private:
    void WhenCreated() override;
};

}  // namespace Tavo::Plimsy
