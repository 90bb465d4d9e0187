/*
 * Cuts a mesh into walks over neighbouring triangles and rebuilds the triangles from them.
 * Deconstruct pairs the corners across shared edges, then starts walks until no triangle is
 * unvisited; the walks share the visited flags. Reconstruct replays the sequence and codes without
 * any adjacency, so it must queue and take branches in the same first-in, first-out order as
 * WalkComponent. Winding survives the round trip, but the corner that a triangle starts with may
 * change.
 */
#include "visual_toolkit/packed_mesh/tri_spanner.h"

#include <map>
#include <queue>
#include <stdexcept>

#include "engine/core/bytes.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSpanner {
namespace {

// Both stay within the triangle: for corner 4 the next is 5 and the previous 3, for corner 5 they
// are 3 and 4.
int Next(int corner) { return corner - corner % 3 + (corner + 1) % 3; }
int Previous(int corner) { return corner - corner % 3 + (corner + 2) % 3; }

/// The vertex sequence and the codes of one component.
struct Walk {
    std::vector<int> vertices;
    std::vector<int> codes;
};

Walk WalkComponent(int corner, std::span<const int> triangles, std::span<const int> adjacency,
                   std::vector<bool>& visited) {
    struct Branch {
        std::size_t codeIndex;
        int corner;
    };
    std::queue<Branch> branches;
    Walk walk{{triangles[Next(corner)], triangles[Previous(corner)]}, {}};

    const auto isOpen = [&](int other) { return other != NoCorner && !visited[other / 3]; };
    // A branch is dropped when its triangle is already taken, and clearing the bit keeps
    // Reconstruct from queueing it. The queue is therefore empty when a walk ends, which is how
    // Reconstruct knows that a new one begins.
    const auto takeBranch = [&] {
        while (!branches.empty()) {
            const Branch branch = branches.front();
            branches.pop();
            if (isOpen(branch.corner)) return branch.corner;
            walk.codes[branch.codeIndex] &= ~AcrossCb;  // another path came by first
        }
        return NoCorner;
    };

    while (corner != NoCorner) {
        walk.vertices.push_back(triangles[corner]);
        // Marked before the neighbours are tested, so that a degenerate triangle cannot lead to
        // itself.
        visited[corner / 3] = true;

        const int beyondAc = adjacency[Previous(corner)];
        const int beyondCb = adjacency[Next(corner)];
        const bool acOpen = isOpen(beyondAc);
        const bool cbOpen = isOpen(beyondCb);
        if (acOpen && cbOpen) branches.push({walk.codes.size(), beyondCb});
        walk.codes.push_back((acOpen ? AcrossAc : 0) | (cbOpen ? AcrossCb : 0));
        corner = acOpen ? beyondAc : cbOpen ? beyondCb : takeBranch();
    }
    return walk;
}

}  // namespace

std::vector<int> BuildAdjacency(std::span<const int> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("The last triangle is not complete");
    std::vector<int> adjacency(triangles.size(), NoCorner);
    std::map<std::pair<int, int>, int> cornerOfEdge;
    for (int corner = 0; corner < std::ssize(triangles); ++corner) {
        const int from = triangles[Next(corner)];
        const int to = triangles[Previous(corner)];
        // Neighbours that face the same way use their shared edge in opposite directions: the
        // triangles 0, 1, 2 and 2, 1, 3 pair the corners 0 and 5. A third triangle or a flipped
        // neighbour repeats a direction.
        if (!cornerOfEdge.try_emplace({from, to}, corner).second) throw std::invalid_argument("Mesh is non-manifold!");

        const auto reverse = cornerOfEdge.find({to, from});
        if (reverse == cornerOfEdge.end() || reverse->second == corner) continue;
        adjacency[corner] = reverse->second;
        adjacency[reverse->second] = corner;
    }
    return adjacency;
}

// A walk does not look across its starting edge, so a border is preferred, with nothing beyond it.
int FindStartEdge(std::span<const int> adjacency, const std::vector<bool>& visited) {
    int start = NoCorner;
    for (int triangle = 0; triangle < std::ssize(adjacency) / 3; ++triangle) {
        if (visited.at(triangle)) continue;
        start = 3 * triangle;
        for (int corner = start; corner < start + 3; ++corner) {
            if (adjacency[corner] == NoCorner) return corner;
        }
    }
    return start;
}

void Deconstruct(std::span<const int> triangles, ComponentCallback callback) {
    const std::vector<int> adjacency = BuildAdjacency(triangles);
    std::vector<bool> visited(triangles.size() / 3);
    for (int start; (start = FindStartEdge(adjacency, visited)) != NoCorner;) {
        const Walk walk = WalkComponent(start, triangles, adjacency, visited);
        // The callback's spans point into this walk and end with it.
        callback(walk.vertices, walk.codes);
    }
}

std::vector<std::uint16_t> Reconstruct(std::span<const std::uint16_t> vq, std::span<const int> hq, int count) {
    if (count < 0 || count > std::ssize(hq)) throw FormatError("The codes end before the triangles do");
    auto unread = vq.begin();
    const auto nextVertex = [&] {
        if (unread == vq.end()) throw FormatError("The vertex sequence ends before the triangles do");
        return *unread++;
    };

    using Edge = std::pair<std::uint16_t, std::uint16_t>;
    std::queue<Edge> branches;
    const auto startPath = [&] {
        // Braces fix the order of the two reads, a before b.
        if (branches.empty()) return Edge{nextVertex(), nextVertex()};
        const Edge oldest = branches.front();
        branches.pop();
        return oldest;
    };

    std::vector<std::uint16_t> triangles;
    triangles.reserve(3 * static_cast<std::size_t>(count));
    Edge edge;
    bool onPath = false;
    // The vertices 0, 1, 2, 3 with the codes 2, 0 give (0, 1, 2) and then, across the edge (0, 2),
    // the triangle (0, 2, 3).
    for (const int code : hq.first(count)) {
        const auto [a, b] = onPath ? edge : startPath();
        const std::uint16_t c = nextVertex();
        triangles.insert(triangles.end(), {a, b, c});

        if (code == (AcrossAc | AcrossCb)) branches.emplace(c, b);
        edge = (code & AcrossAc) != 0 ? Edge(a, c) : Edge(c, b);
        onPath = code != 0;
    }
    return triangles;
}

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSpanner
