#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tavo {
class LineRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Local positions that an effect can read and write as one list: those of some objects, or the points of some lines.
class MovablePoints {
public:
    explicit MovablePoints(std::vector<Ref<Transform>> objects) : objects(std::move(objects)) {}
    /// Leaves out the lines that are missing.
    explicit MovablePoints(std::vector<Ref<LineRenderer>> lines);

    std::vector<Vector3> Read() const;
    /// Throws when there are more points than positions.
    void Write(const std::vector<Vector3>& positions) const;

private:
    std::vector<Ref<Transform>> objects;
    std::vector<Ref<LineRenderer>> lines;
};

}  // namespace Tavo::Plimsy
