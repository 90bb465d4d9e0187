#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/function_ref.h"

/// Turns a list of triangles into a walk across their shared edges, and back.
///
/// A connected component starts with an edge (a, b). Each triangle adds one vertex, its apex c, and a code of two bits
/// that says across which of its other edges the walk goes on. Triangle t has the corners 3t to 3t + 2, and a corner
/// also names the edge opposite it.
namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSpanner {

// The bits of a code. With both, the edge (c, b) waits in a queue until a path ends with neither.
inline constexpr int AcrossAc = 2;
inline constexpr int AcrossCb = 1;

inline constexpr int NoCorner = -1;

/// For each corner, the one that faces it across its edge; `NoCorner` on a border. Throws std::invalid_argument when an
/// edge is used twice in one direction.
std::vector<int> BuildAdjacency(std::span<const int> triangles);

/// The first unvisited corner that faces a border, else one of the last unvisited triangle, else `NoCorner`.
int FindStartEdge(std::span<const int> adjacency, const std::vector<bool>& visited);

using ComponentCallback = FunctionRef<void(std::span<const int> vertexList, std::span<const int> codeList)>;

/// Calls back once for each component.
void Deconstruct(std::span<const int> triangles, ComponentCallback callback);

/// The `count` triangles of the vertex sequence `vq` and the codes `hq`. Throws FormatError when either is too short.
std::vector<std::uint16_t> Reconstruct(std::span<const std::uint16_t> vq, std::span<const int> hq, int count);

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSpanner
