/*
 * Packs triangle lists into a bit-packed block and unpacks them again. Write has TriSpanner walk
 * the mesh, renumbers the vertices by first use and stores the steps between successive numbers;
 * Read adds the steps up and lets TriSpanner::Reconstruct replay the walk. Both must agree on the
 * layout: counts, flags, offset, run length, codes, then steps. Since the numbering changes,
 * per-vertex data must go through the same idRemap, as in TrisToBytes.
 */
#include "visual_toolkit/packed_mesh/tri_serializer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <sstream>

#include "visual_toolkit/packed_mesh/bit_packing.h"
#include "visual_toolkit/packed_mesh/tri_spanner.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSerializer {
namespace {

constexpr int WidthMask = 0x1f;
constexpr int IdentityFlag = 0x20;
constexpr int CodeWidth = 2;
/// The sequence always begins 0, 1, 2, which is not stored.
constexpr int ImpliedIds = 3;
/// A block without deltas has the offset 2.
constexpr int IdMinWithoutDeltas = -1;

/// The walk over all components, in the new vertex numbers.
struct Traversal {
    std::vector<int> sequence;
    std::vector<int> codes;
    int vertexCount = 0;
};

// Rejects bad vertices before they can index idRemap. Numbers are given out by first use, so the
// vertices 7, 4, 9, 4 become 0, 1, 2, 1; those left at -1 are in no triangle.
Traversal Traverse(std::span<const int> triangles, std::span<int> idRemap) {
    if (std::ranges::any_of(triangles, [&](int vertex) { return vertex < 0 || vertex >= std::ssize(idRemap); })) {
        throw std::out_of_range("A triangle names a vertex that does not exist");
    }
    std::ranges::fill(idRemap, -1);
    Traversal traversal;
    TriSpanner::Deconstruct(triangles, [&](std::span<const int> vertices, std::span<const int> codes) {
        traversal.codes.insert(traversal.codes.end(), codes.begin(), codes.end());
        for (const int vertex : vertices) {
            if (idRemap[vertex] < 0) idRemap[vertex] = traversal.vertexCount++;
            traversal.sequence.push_back(idRemap[vertex]);
        }
    });
    return traversal;
}

std::vector<int> DeltasOf(const std::vector<int>& sequence) {
    std::vector<int> deltas;
    for (std::size_t i = ImpliedIds; i < sequence.size(); ++i) deltas.push_back(sequence[i] - sequence[i - 1]);
    return deltas;
}

// Reader and writer both derive the offset's size from the width, so the block needs no flag for
// it.
int OffsetBits(int deltaWidth) { return deltaWidth <= 8 ? 8 : 16; }

/// The value, which must fit a byte or a signed 16-bit field.
int Fitting(std::ptrdiff_t value, int bits) {
    const int largest = bits == 8 ? std::numeric_limits<std::uint8_t>::max() : std::numeric_limits<std::int16_t>::max();
    if (value > largest) throw std::length_error("The mesh is too large for one triangle block");
    return static_cast<int>(value);
}

}  // namespace

std::vector<std::uint16_t> Read(ByteReader& bytes) {
    const int triangleCount = ReadCount16(bytes);
    const int idCount = ReadCount16(bytes);
    const int flags = bytes.Read<std::uint8_t>();
    const int width = flags & WidthMask;
    const int idMin = 1 - (OffsetBits(width) == 8 ? bytes.Read<std::uint8_t>() : bytes.Read<std::int16_t>());
    // The run counts the leading steps of exactly 1, which are not stored; with the identity flag
    // that is all of them.
    const int leadingRun = (flags & IdentityFlag) != 0 ? idCount : ReadCount16(bytes);
    // A lone triangle takes three sequence entries, the most that a triangle can need.
    if (leadingRun > idCount || idCount > 3 * triangleCount) throw FormatError("A triangle block's counts disagree");

    const std::vector<int> codes = UnpackBits(bytes, CodeWidth, triangleCount);
    std::vector<std::uint16_t> sequence(ImpliedIds + leadingRun);
    std::iota(sequence.begin(), sequence.end(), std::uint16_t{0});
    for (const int stored : UnpackBits(bytes, width, idCount - leadingRun)) {
        sequence.push_back(static_cast<std::uint16_t>(sequence.back() + idMin + stored));
    }
    return TriSpanner::Reconstruct(sequence, codes, triangleCount);
}

int Write(std::ostream& stream, std::span<const int> triangles, std::span<int> idRemap) {
    const Traversal traversal = Traverse(triangles, idRemap);
    const std::vector<int> deltas = DeltasOf(traversal.sequence);
    const int idMin = deltas.empty() ? IdMinWithoutDeltas : std::ranges::min(deltas);
    const int idMax = deltas.empty() ? IdMinWithoutDeltas : std::ranges::max(deltas);
    // After the implied 0, 1, 2 the next number is at most 3, so the first step is at most 1 and
    // the offset cannot be negative.
    if (idMin > 1) throw std::logic_error("id_min <= 1 assumption failed!");
    // A repeat among the first three would contradict the implied 0, 1, 2.
    if (!traversal.sequence.empty() && traversal.sequence[2] != 2) {
        throw std::invalid_argument("The first triangle needs three different vertices");
    }

    // Steps of 1, -2 and 3 span six values, so the width is 3 and the offset is 1 + 2 = 3. The
    // first 1 goes into the leading run; the others are stored as 0 and 5.
    const int width = RangeBits(idMax - idMin + 1);
    const int triangleCount = Fitting(std::ssize(traversal.codes), 16);
    const int idCount = Fitting(std::ssize(deltas), 16);
    const int offset = Fitting(1 - idMin, OffsetBits(width));
    const auto firstStored = std::ranges::find_if(deltas, [](int delta) { return delta != 1; });
    const bool identity = firstStored == deltas.end();

    BitWriter writer(stream);
    writer.Write(triangleCount, 16);
    writer.Write(idCount, 16);
    writer.Write(identity ? width | IdentityFlag : width, 8);
    writer.Write(offset, OffsetBits(width));
    if (!identity) writer.Write(static_cast<int>(firstStored - deltas.begin()), 16);
    for (const int code : traversal.codes) writer.Write(code, CodeWidth);
    writer.Flush();
    for (const int delta : std::span(firstStored, deltas.end())) writer.Write(delta - idMin, width);
    writer.Flush();
    return traversal.vertexCount;
}

PackedTriangles TrisToBytes(const std::vector<Vector3>& vertices, std::span<const int> triangles,
                            const std::vector<BoneWeight>& boneWeights) {
    std::ostringstream stream;
    std::vector<int> idRemap(vertices.size());
    // Must run before the remaps below, which use the map and the count it produces.
    const int count = Write(stream, triangles, idRemap);
    const ByteSpan block = AsBytes(stream.view());
    // Empty weights stay empty, since Remap would look for an entry for each used vertex.
    return {Bytes(block.begin(), block.end()), Remap(vertices, idRemap, count),
            boneWeights.empty() ? boneWeights : Remap(boneWeights, idRemap, count)};
}

// The width of the largest value, count - 1: 5 values need 3 bits, 256 need 8 and 257 need 9.
int RangeBits(int count) { return count <= 2 ? 1 : static_cast<int>(std::bit_width(static_cast<unsigned>(count - 1))); }

// The Ref is taken by value, so that the suspended coroutine keeps the mesh alive.
Generator<std::vector<int>> GetSubmeshes(Ref<Mesh> mesh) {
    for (int i = 0; i < mesh->SubMeshCount(); ++i) co_yield mesh->Indices(i);
}

void SetSubmeshes(Mesh& mesh, std::span<const std::vector<int>> lists) {
    mesh.SetSubMeshCount(static_cast<int>(lists.size()));
    for (int i = 0; i < std::ssize(lists); ++i) mesh.SetIndices(i, lists[i]);
}

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor::TriSerializer
