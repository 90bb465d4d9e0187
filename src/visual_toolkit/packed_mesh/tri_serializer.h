#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/generator.h"
#include "engine/render/mesh.h"

/// Writes and reads the triangle block of a packed mesh; docs/visual-toolkit.md has its layout.
namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSerializer {

/// Three vertex numbers for each triangle. Throws FormatError for a damaged block.
std::vector<std::uint16_t> Read(ByteReader& bytes);

/// Writes the block with the vertices numbered in order of first use, and answers how many are used. `idRemap` has an
/// entry for each vertex, and receives its new number or -1.
///
/// Throws std::logic_error, with nothing written, for a mesh that is not manifold or that the format cannot hold.
int Write(std::ostream& stream, std::span<const int> triangles, std::span<int> idRemap);

/// A triangle block, and the vertex data in the order of its numbers.
struct PackedTriangles {
    Bytes block;
    std::vector<Vector3> vertices;
    std::vector<BoneWeight> boneWeights;
};

PackedTriangles TrisToBytes(const std::vector<Vector3>& vertices, std::span<const int> triangles,
                            const std::vector<BoneWeight>& boneWeights = {});

/// Puts per-vertex data into the new order, dropping what is unused. Without a map it stays as it is.
template <class T>
std::vector<T> Remap(const std::vector<T>& source, std::span<const int> idRemap, int count) {
    if (idRemap.empty()) return source;
    std::vector<T> reordered(count);
    for (std::size_t i = 0; i < idRemap.size(); ++i) {
        if (idRemap[i] >= 0) reordered.at(idRemap[i]) = source.at(i);
    }
    return reordered;
}

/// The bits needed to tell `count` values apart; at least 1.
int RangeBits(int count);

Generator<std::vector<int>> GetSubmeshes(Ref<Mesh> mesh);
void SetSubmeshes(Mesh& mesh, std::span<const std::vector<int>> lists);

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSerializer
