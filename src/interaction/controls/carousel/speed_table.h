#pragma once

#include <vector>

#include "engine/math/curve.h"

namespace Tavo::ToolKit {

/// The way covered under a speed curve, tabulated so that a frame of a move costs one look-up.
class SpeedTable {
public:
    /// The time between two entries.
    static constexpr float DiscretizationStep = 0.01f;

    explicit SpeedTable(const Curve& speed = {});

    /// The last entry that a move reads.
    int MaxIndex() const { return static_cast<int>(covered.size()) - 3; }
    /// The share of the whole way that lies behind at an entry, which is clamped to the table. Under a curve without
    /// area all of it does, so that the move is a jump.
    float ShareAt(int index) const;

private:
    std::vector<float> covered;
    float total = 0;
};

}  // namespace Tavo::ToolKit
