/*
 * Finds the outlines of a mesh from its triangles. CountsSides feeds the directed edges of each
 * triangle to OpenEdges, where an edge and its reverse cancel out, and TakeLoop chains those left
 * over into loops. The slots decide the order of the loops, and WalkLines numbers a part's lines
 * by it, so a change to how slots are given out changes which border a number means.
 */
#include "fireworks/stars/sides_calculator.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/render/mesh.h"

namespace Tavo::Plimsy {
namespace {

/// The edges whose reverse has not come yet. A new edge takes the slot that was freed last.
class OpenEdges {
public:
    // Triangles 0 1 2 and 0 2 3 share a side: 2 to 0 takes slot 2, 0 to 2 then frees it, and 2 to
    // 3 takes it over. An edge that comes again in the same direction keeps its slot.
    void Add(BorderEdge edge) {
        if (const auto reverse = slotOf.find({edge.to, edge.from}); reverse != slotOf.end()) {
            Remove(reverse);
        } else if (!slotOf.contains(edge)) {
            slotOf[edge] = TakeSlot();
        }
    }

    std::vector<BorderEdge> InSlotOrder() const {
        std::vector<BorderEdge> edges;
        for (const auto& [edge, slot] : slotOf) edges.push_back(edge);
        std::ranges::sort(edges, {}, [this](BorderEdge edge) { return slotOf.at(edge); });
        return edges;
    }

private:
    void Remove(std::map<BorderEdge, int>::iterator entry) {
        freeSlots.push_back(entry->second);
        slotOf.erase(entry);
        // With no edge open, the freed slots are forgotten and numbering starts at 0 again.
        if (slotOf.empty()) *this = {};
    }

    int TakeSlot() {
        if (freeSlots.empty()) return slotCount++;
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }

    std::map<BorderEdge, int> slotOf;
    std::vector<int> freeSlots;
    int slotCount = 0;
};

/// Moves the first edge, and those that follow on from it, out of the list.
BorderLoop TakeLoop(std::vector<BorderEdge>& edges) {
    BorderLoop loop;
    // The search starts afresh from the copy in `loop`, as erasing makes `next` invalid. The loop
    // ends when no edge left starts where the last one ended.
    for (auto next = edges.begin(); next != edges.end();
         next = std::ranges::find(edges, loop.back().to, &BorderEdge::from)) {
        loop.push_back(*next);
        edges.erase(next);
    }
    return loop;
}

}  // namespace

std::vector<BorderLoop> SidesCalculator::CountsSides(const Mesh& mesh) {
    const std::vector<int> indices = mesh.Triangles();
    OpenEdges open;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        for (std::size_t side = 0; side < 3; ++side) open.Add({indices[first + side], indices[first + (side + 1) % 3]});
    }

    std::vector<BorderLoop> loops;
    // TakeLoop removes at least one edge from a list that is not empty, so this comes to an end.
    for (std::vector<BorderEdge> edges = open.InSlotOrder(); !edges.empty();) loops.push_back(TakeLoop(edges));
    return loops;
}

}  // namespace Tavo::Plimsy
