/*
 * Decodes one packed mesh in a single forward pass over its bytes and hands the result over as a
 * new Mesh. The header settles the gradient mode, the coordinate accuracy and the bind poses,
 * which decide what fields follow. After the counts and the gradient table come the parts, whose
 * vertices, UVs and weights fill the shared arrays from currIndex on. No field is labelled, so the
 * order of the reads is the format itself. A reader serves for one mesh, since its arrays are
 * moved out at the end.
 */
#include "visual_toolkit/packed_mesh/packed_mesh_reader.h"

#include <cmath>
#include <numeric>

#include "visual_toolkit/packed_mesh/bit_packing.h"
#include "visual_toolkit/packed_mesh/tri_serializer.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor {
namespace {

constexpr int AccuracyFlag = 0x80;
constexpr int SkinnedFlag = 0x40;
constexpr int GradientModeMask = 0x03;
// Part origins are stored in eighths, so a signed 16-bit value reaches from -4096 to 4095.875.
constexpr float OriginStep = 0.125f;
constexpr float DepthsPerUnit = 100;
constexpr float WeightStep = 1.0f / 255;

/// Which gradients a mesh can have. The number is also that of its UV sets, and the width of a part's type.
enum class GradientMode { None, Linear, LinearOrRadial };
enum class GradientType { Plain, Linear, Radial, Reserved };

/// A part's gradient: which one it is, and the map from the mesh's plane into its own.
struct GradientFrame {
    GradientType type = GradientType::Plain;
    float index = 0;
    Vector2 center{0};
    /// Zero for a part without a gradient, and for axes that span nothing.
    glm::mat2 toGradient{0};

    Vector2 At(Vector2 point) const { return toGradient * (point - center); }
};

/// Measures along the axis, which has the length 1 afterwards.
glm::mat2 ProjectionOnto(Vector2 axis) {
    // Dividing by the squared length puts the end of the axis at 1: for (4, 0), a point 2 units
    // along gives 0.5. A zero axis stays zero instead of dividing by zero.
    const Vector2 scaled = axis == Vector2(0) ? axis : axis / SquaredLength(axis);
    return {scaled.x, 0, scaled.y, 0};
}

// Maps r to (1, 0) and u to (0, 1). With r = (2, 0) and u = (0, 4) the determinant is 8, and the
// point (2, 4) lands on (1, 1). Parallel axes give the zero matrix.
glm::mat2 Inverse2x2(Vector2 r, Vector2 u) {
    const float determinant = Cross(r, u);
    return determinant == 0 ? glm::mat2(0) : glm::mat2(u.y, -r.y, -u.x, r.x) / determinant;
}

/// One pass over the bytes of one mesh.
class PackedMeshReader {
public:
    explicit PackedMeshReader(ByteSpan data) : bytes(data) {}

    Ref<Mesh> Read() {
        ReadHeader();
        const int vertexCount = ReadCount16(bytes);
        const int partCount = ReadCount16(bytes);
        vertices.resize(vertexCount);
        for (int set = 0; set < static_cast<int>(mode); ++set) uvs[set].resize(vertexCount);
        if (skinned) boneWeights.resize(vertexCount);

        for (GradientFrame& gradient : ReadGradientTable(partCount)) ReadMeshPart(gradient);
        return TakeMesh();
    }

private:
    int ReadByte() { return bytes.Read<std::uint8_t>(); }
    // Braces evaluate from left to right, so x is read before y.
    Vector2 ReadPair() { return {bytes.Read<std::int16_t>(), bytes.Read<std::int16_t>()}; }

    void ReadHeader() {
        const int flags = ReadByte();
        // The mode is also the loop bound over uvs, which has two sets, so 3 must not get through.
        if ((flags & GradientModeMask) == GradientModeMask) throw FormatError("The gradient mode is unknown");
        mode = static_cast<GradientMode>(flags & GradientModeMask);
        accuracy = (flags & AccuracyFlag) != 0 ? ReadByte() : 0;
        skinned = (flags & SkinnedFlag) != 0;
        if (skinned) ReadBindPoses();
    }

    // Just x and y of the columns 0, 1 and 3 are stored; the rest stays as in the identity.
    void ReadBindPoses() {
        bindPoses.resize(ReadByte(), Matrix4(1));
        for (Matrix4& pose : bindPoses) {
            for (const int column : {0, 1, 3}) {
                pose[column].x = bytes.Read<float>();
                pose[column].y = bytes.Read<float>();
            }
        }
    }

    // Types take one bit in Linear mode and two in LinearOrRadial, so Reserved can occur only in
    // the latter. Without gradients nothing is read and the parts stay Plain.
    std::vector<GradientFrame> ReadGradientTable(int partCount) {
        std::vector<GradientFrame> gradients(partCount);
        if (mode == GradientMode::None) return gradients;

        const std::vector<int> types = UnpackBits(bytes, static_cast<int>(mode), partCount);
        const int indexWidth = ReadByte();
        if (indexWidth == 0 && partCount > 0) throw FormatError("The gradient indices have no width");
        const std::vector<int> indices = UnpackBits(bytes, indexWidth, partCount);
        for (int part = 0; part < partCount; ++part) {
            gradients[part] = {static_cast<GradientType>(types[part]), static_cast<float>(indices[part])};
        }
        return gradients;
    }

    void ReadMeshPart(GradientFrame& gradient) {
        const float z = -static_cast<float>(ReadByte()) / DepthsPerUnit;
        const int count = ReadCount16(bytes);
        if (count > std::ssize(vertices) - currIndex) throw FormatError("The parts have more vertices than the mesh");

        ReadGradientFrame(gradient);
        UnpackToVertex(std::span(vertices).subspan(currIndex, count), z);
        for (int i = currIndex; i < currIndex + count; ++i) SetUvs(i, gradient);
        if (skinned) ReadBoneWeights(std::span(boneWeights).subspan(currIndex, count));

        for (const int local : TriSerializer::Read(bytes)) {
            if (local >= count) throw FormatError("A triangle names a vertex outside its part");
            triangles.push_back(currIndex + local);
        }
        currIndex += count;
    }

    // Plain parts store no frame. Reserved ones take two pairs like radial ones, which keeps the
    // reads that follow in step.
    void ReadGradientFrame(GradientFrame& gradient) {
        if (gradient.type == GradientType::Plain) return;
        gradient.center = ReadPair();
        const Vector2 axis = ReadPair();
        gradient.toGradient =
            gradient.type == GradientType::Linear ? ProjectionOnto(axis) : Inverse2x2(axis, ReadPair());
    }

    // The stored widths leave out the fractional bits, hence the sums. With an accuracy of 2 a
    // stored 13 means 13 / 4 = 3.25, and an origin of 8 adds 1, giving 4.25.
    void UnpackToVertex(std::span<Vector3> part, float z) {
        const Vector2 origin = ReadPair() * OriginStep;
        const int xWidth = ReadByte() + accuracy;
        const int yWidth = ReadByte() + accuracy;
        const std::vector<int> xs = UnpackBits(bytes, xWidth, static_cast<int>(part.size()));
        const std::vector<int> ys = UnpackBits(bytes, yWidth, static_cast<int>(part.size()));

        const float mult = std::ldexp(1.0f, -accuracy);
        for (std::size_t i = 0; i < part.size(); ++i) part[i] = {Vector2(xs[i], ys[i]) * mult + origin, z};
    }

    // Needs the part's vertices already unpacked. In LinearOrRadial mode the second set starts
    // with -1 for plain, 0 for linear and 1 for radial.
    void SetUvs(int vertex, const GradientFrame& gradient) {
        const Vector2 place = gradient.At(vertices[vertex]);
        if (mode == GradientMode::Linear) {
            uvs[0][vertex] = {place.x, gradient.index};
        } else if (mode == GradientMode::LinearOrRadial && gradient.type != GradientType::Reserved) {
            uvs[0][vertex] = place;
            uvs[1][vertex] = {static_cast<int>(gradient.type) - 1, gradient.index};
        }
    }

    void ReadBoneWeights(std::span<BoneWeight> part) {
        const int count = static_cast<int>(part.size());
        const int boneCount = static_cast<int>(bindPoses.size());
        // Two bits give the last used slot, so a vertex has one to four bones. Starting the sum at
        // count turns slots into numbers of bones: the slots 0, 2 and 1 need 3 + 3 = 6.
        const std::vector<int> lastSlots = UnpackBits(bytes, 2, count);
        const std::vector<int> bones = UnpackBits(bytes, TriSerializer::RangeBits(boneCount),
                                                  std::accumulate(lastSlots.begin(), lastSlots.end(), count));
        // Bit widths round up: 5 bones take 3 bits, which could also name 5 to 7.
        if (std::ranges::any_of(bones, [&](int bone) { return bone >= boneCount; })) {
            throw FormatError("A vertex names a bone that does not exist");
        }

        auto nextBone = bones.begin();
        for (int i = 0; i < count; ++i) {
            const int last = lastSlots[i];
            for (int slot = 0; slot <= last; ++slot) part[i].bones[slot] = *nextBone++;
            ReadWeights(part[i], last);
        }
    }

    /// The last weight is what the others leave.
    void ReadWeights(BoneWeight& vertex, int last) {
        // Bytes 51 and 102 become 0.2 and 0.4, which leaves 0.4 for the third bone. A single bone
        // reads no byte and gets 1.
        for (int slot = 0; slot < last; ++slot) vertex.weights[slot] = static_cast<float>(ReadByte()) * WeightStep;
        vertex.weights[last] = 1;
        for (int slot = last - 1; slot >= 0; --slot) vertex.weights[last] -= vertex.weights[slot];
    }

    Ref<Mesh> TakeMesh() {
        Ref<Mesh> mesh = New<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->SetUvs(0, std::move(uvs[0]));
        mesh->SetUvs(1, std::move(uvs[1]));
        mesh->SetBoneWeights(std::move(boneWeights));
        mesh->SetBindPoses(std::move(bindPoses));
        return mesh;
    }

    ByteReader bytes;
    GradientMode mode = GradientMode::None;
    /// The fractional bits of every coordinate.
    int accuracy = 0;
    bool skinned = false;
    /// The first vertex of the part that is being read.
    int currIndex = 0;

    std::vector<Vector3> vertices;
    std::array<std::vector<Vector2>, 2> uvs;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses;
};

}  // namespace

Ref<Mesh> ReadPackedMesh(ByteSpan data) { return PackedMeshReader(data).Read(); }

}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
