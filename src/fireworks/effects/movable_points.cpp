/*
 * Flattens object positions or line points into one list and writes such a list back in the same
 * order.
 */
#include "fireworks/effects/movable_points.h"

#include "engine/render/line_renderer.h"

namespace Tavo::Plimsy {

MovablePoints::MovablePoints(std::vector<Ref<LineRenderer>> lines) : lines(std::move(lines)) {
    // Read and Write use each line without a check, so empty references must go first.
    std::erase_if(this->lines, [](const Ref<LineRenderer>& line) { return !line; });
}

std::vector<Vector3> MovablePoints::Read() const {
    std::vector<Vector3> positions;
    for (const Ref<Transform>& object : objects) positions.push_back(object->LocalPosition());
    for (const Ref<LineRenderer>& line : lines)
        positions.insert(positions.end(), line->Points().begin(), line->Points().end());
    return positions;
}

// Surplus positions are ignored. If the list is too short, at throws after the earlier points have
// already been written.
void MovablePoints::Write(const std::vector<Vector3>& positions) const {
    std::size_t next = 0;
    for (const Ref<Transform>& object : objects) object->SetLocalPosition(positions.at(next++));
    for (const Ref<LineRenderer>& line : lines) {
        for (int i = 0; i < line->PointCount(); ++i) line->SetPoint(i, positions.at(next++));
    }
}

}  // namespace Tavo::Plimsy
