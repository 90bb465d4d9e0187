/*
 * Records nodes in call order in one flat list, then hands them out in the same order with their
 * rectangles. A recording runs from Rewind(true) through Next and CloseGroup to Solve;
 * Rewind(false) starts a replay. Solve handles one axis at a time, with Measure adding sizes up
 * from the children and Place sharing space down from the root.
 */
#include "engine/ui/gui/gui_layout_tree.h"

#include <stdexcept>

namespace Tavo {
namespace {

// Only a row runs along x; columns and scroll views both run along y.
bool RunsAlong(const GuiLayoutTree::Node& group, int axis) {
    return (group.kind == GuiLayoutTree::Kind::Row) == (axis == 0);
}

}  // namespace

void GuiLayoutTree::Rewind(bool record) {
    recording = record;
    // Node 0 is the root column, which no caller asked for, so replay starts behind it.
    cursor = 1;
    if (!record) return;
    nodes.assign(1, {.kind = Kind::Column});
    openGroups.assign(1, 0);
}

GuiLayoutTree::Node GuiLayoutTree::Next(Node wish) {
    if (!recording) return cursor < nodes.size() ? nodes[cursor++] : Node{};
    // Children are kept as indices because the vector may move its nodes as it grows.
    nodes[openGroups.back()].children.push_back(nodes.size());
    if (wish.kind != Kind::Control) openGroups.push_back(nodes.size());
    nodes.push_back(std::move(wish));
    return {};
}

void GuiLayoutTree::CloseGroup() {
    if (!recording) return;
    if (openGroups.size() == 1) throw std::logic_error("A GUI layout group is ended that was not begun");
    openGroups.pop_back();
}

void GuiLayoutTree::Solve(const Rect& area) {
    // Widths come first, since the height of wrapped text depends on them.
    for (int axis = 0; axis < 2; ++axis) {
        Measure(nodes.front(), axis);
        Place(nodes.front(), axis, area.Min()[axis], area.Size()[axis]);
    }
}

float GuiLayoutTree::Measure(Node& node, int axis) {
    if (axis == 1 && node.heightFor) node.minSize.y = node.heightFor(node.area.width);
    for (const size_t index : node.children) {
        const float child = Measure(nodes[index], axis);
        float& needed = node.contentSize[axis];
        // This adds to the size already stored, so a recording can be solved only once.
        needed = RunsAlong(node, axis) ? needed + child : std::max(needed, child);
        if (nodes[index].stretches[axis]) node.stretches[axis] = true;
    }
    if (node.kind == Kind::Row || node.kind == Kind::Column) node.minSize[axis] = node.contentSize[axis];
    return node.minSize[axis] + node.margin.Total()[axis];
}

void GuiLayoutTree::Place(Node& node, int axis, float start, float size) {
    (axis == 0 ? node.area.x : node.area.y) = start;
    (axis == 0 ? node.area.width : node.area.height) = size;
    if (node.kind == Kind::ScrollView) {
        // Children of a scroll view are placed in content coordinates, from 0, and get at least
        // the room they need, even beyond the view.
        start = 0;
        size = std::max(size - node.bars[axis], node.contentSize[axis]);
    }
    const auto takers = std::ranges::count_if(node.children, [&](size_t i) { return nodes[i].stretches[axis]; });
    // Spare room is split evenly: size 100 with content of 60 and two takers gives each 20 more.
    // Without takers the divisor is 1.
    const float share = std::max(0.0f, size - node.contentSize[axis]) / std::max(1.0f, static_cast<float>(takers));

    for (const size_t index : node.children) {
        Node& child = nodes[index];
        const float margins = child.margin.Total()[axis];
        float extent = child.minSize[axis];
        if (child.stretches[axis]) extent = RunsAlong(node, axis) ? extent + share : std::max(extent, size - margins);
        Place(child, axis, start + (axis == 0 ? child.margin.left : child.margin.top), extent);
        if (RunsAlong(node, axis)) start += extent + margins;
    }
}

}  // namespace Tavo
