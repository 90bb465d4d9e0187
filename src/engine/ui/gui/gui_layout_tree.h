#pragma once

#include <functional>
#include <vector>

#include "engine/ui/insets.h"

namespace Tavo {

/// The rows, columns and controls of one window or component. The Layout pass records and solves it; the other passes
/// walk it again to learn their rectangles.
class GuiLayoutTree {
public:
    enum class Kind { Control, Row, Column, ScrollView };

    /// A control, or a group of the nodes that follow it.
    struct Node {
        Kind kind = Kind::Control;
        Vector2 minSize{0};
        Insets margin;
        glm::bvec2 stretches{true, false};
        /// For wrapped text.
        std::function<float(float width)> heightFor;
        /// What a scroll view's bars take of its width and height.
        Vector2 bars{0};

        Rect area;
        /// What a scroll view's children need.
        Vector2 contentSize{0};
        std::vector<size_t> children;
    };

    /// Forgets all nodes when `record` is set.
    void Rewind(bool record);
    /// The next node as last solved. A group stays open until CloseGroup.
    Node Next(Node wish);
    void CloseGroup();
    void Solve(const Rect& area);

private:
    float Measure(Node& node, int axis);
    void Place(Node& node, int axis, float start, float size);

    std::vector<Node> nodes;
    std::vector<size_t> openGroups;
    size_t cursor = 0;
    bool recording = false;
};

}  // namespace Tavo
