/*
 * Exercises the packed mesh format from single bits up to drawn pixels. Hand-built byte strings go
 * through ReadPackedMesh and the resulting vertices, UV sets and bone data are compared with
 * values worked out by hand, while triangle blocks are also written by TriSerializer and read
 * back. Damaged or unstorable input must end in the expected exception. The last fixture loads the
 * same bytes as content through BytesLinkContainer and checks that meshes, materials and textures
 * are shared between objects and released with their last user. Wedge and OneTriangle serve as the
 * common sample data, so a change to their layout shifts the byte indices that the damage cases
 * patch.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "engine/render/mesh_renderer.h"
#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/packed_mesh/bit_packing.h"
#include "visual_toolkit/packed_mesh/mesh_components.h"
#include "visual_toolkit/packed_mesh/mesh_unparser.h"
#include "visual_toolkit/packed_mesh/packed_mesh_reader.h"
#include "visual_toolkit/packed_mesh/tri_serializer.h"

namespace Tavo::ToolKit::SvgComponentsAndCompressor {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Triangle = std::array<int, 3>;

Bytes Join(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// Works on its own copy, so patching Wedge for one case leaves the constant intact for the next.
// An index past the end throws from at() instead of damaging memory.
Bytes With(Bytes bytes, std::size_t index, std::uint8_t value) {
    bytes.at(index) = value;
    return bytes;
}

// Must stay above Wedge, which copies it while the constants of this file are initialised in
// order. The leading 1 is the triangle count, low byte first.
const Bytes OneTriangle{1, 0, 0, 0, 0x21, 2, 0};
/// The corners (0, 0), (0, 40) and (100, 0).
const Bytes Wedge = Join({{0, 3, 0, 1, 0}, {0, 3, 0}, {0, 0, 0, 0, 8, 8}, {0, 0, 100}, {0, 40, 0}, OneTriangle});

/// Three bones, and one triangle whose vertices have one, two and three of them.
Bytes Skinned(std::uint8_t lastBones = 0b1001) {
    // Six floats per bone, numbered 0 to 17, so bone 1 gets 6 to 11 and a mixed-up order shows in
    // the transformed point.
    ByteWriter poses;
    for (int i = 0; i < 18; ++i) poses.Write<float>(static_cast<float>(i));
    // Two-bit fields are read from the lowest bits on. 0b100100 gives 0, 1, 2, which is the number
    // of bones per vertex less one. The bone indices follow as 2 for the first vertex, 1 and 0 for
    // the second, and 0 plus the two in lastBones for the third: 0b1001 gives 1 and 2. The last
    // weight of a vertex is not stored but is the rest up to 1, so 255 makes 1 and 0, while 51 and
    // 102 make 0.2, 0.4 and 0.4.
    return Join({{0x40, 3},
                 poses.Take(),
                 {3, 0, 1, 0},
                 {0, 3, 0, 0, 0, 0, 0, 0, 0},
                 {0b100100},
                 {0b00'00'01'10, lastBones},
                 {255, 51, 102},
                 OneTriangle});
}

/// Each triangle turned so that its lowest vertex comes first, in sorted order.
std::vector<Triangle> Canonical(const std::vector<int>& list) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < list.size(); i += 3) {
        Triangle& triangle = triangles.emplace_back(Triangle{list[i], list[i + 1], list[i + 2]});
        // Turning keeps the winding, so 5 3 9 becomes 3 9 5, and a triangle that came back flipped
        // would still compare as different.
        std::ranges::rotate(triangle, std::ranges::min_element(triangle));
    }
    std::ranges::sort(triangles);
    return triangles;
}

/// A shuffled grid with holes; closed to a torus, it may have no border at all.
std::vector<int> RandomManifold(std::mt19937& random, int side, bool closed, double holes) {
    std::vector<int> names(side * side);
    std::iota(names.begin(), names.end(), 0);
    std::ranges::shuffle(names, random);
    // Both coordinates wrap around, which joins the last row and column to the first when the grid
    // is closed. An open grid stops one cell earlier and never wraps.
    const auto at = [&](int x, int y) { return names[y % side * side + x % side]; };

    std::vector<Triangle> triangles;
    const int cells = closed ? side : side - 1;
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            std::array quad{at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)};
            // The starting corner decides which diagonal splits the cell. Both halves run along
            // that diagonal in opposite directions, so the shared edge stays valid whichever
            // corner comes first.
            std::ranges::rotate(quad, quad.begin() + random() % 4);
            for (const Triangle& half : {Triangle{quad[0], quad[1], quad[2]}, Triangle{quad[0], quad[2], quad[3]}}) {
                // Each half is dropped on its own, so a cell can lose one triangle and keep the
                // other, which gives ragged borders.
                if (!std::bernoulli_distribution(holes)(random)) triangles.push_back(half);
            }
        }
    }
    std::ranges::shuffle(triangles, random);
    std::vector<int> list;
    for (const Triangle& triangle : triangles) list.insert(list.end(), triangle.begin(), triangle.end());
    return list;
}

TEST(BitWriter, PacksFromTheLowestBitOn) {
    std::ostringstream stream;
    BitWriter writer(stream);
    writer.Write(true);
    writer.Write(-1, 0);
    writer.Write(-2, 32);
    writer.Write(0xf2, 2);
    EXPECT_THROW(writer.Write(0, 33), std::out_of_range);
    writer.Close();
    // The bits are a 1, nothing for the zero width, then 0 and thirty-one ones for -2, then 0 and
    // 1 for the low two bits of 0xf2. That makes 35 bits in five bytes: 0xfd, three times 0xff,
    // and 0x05 with its upper bits zero. The refused 33-bit write leaves no trace.
    EXPECT_EQ(stream.str(), "\xfd\xff\xff\xff\x05");
    EXPECT_THROW(writer.Write(true), std::logic_error);
}

TEST(TriangleBlock, HasAFixedLayout) {
    // The block does not depend on the original vertex numbers: 5 3 9 gives the same bytes as the
    // sample triangle, because the serializer renumbers vertices and returns them in the new order
    // beside the block.
    const struct {
        std::vector<int> triangles;
        Bytes block;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0x21, 2}},
        {{5, 3, 9}, OneTriangle},
        {{0, 1, 2, 3, 4, 5}, {2, 0, 3, 0, 0x21, 0, 0}},
        // The sequence 0 1 2, 3 4 2: two deltas of 1 are left out, and -2 is stored as 0.
        {{0, 1, 2, 0, 3, 4}, {2, 0, 3, 0, 2, 3, 2, 0, 0, 0}},
    };
    for (const auto& [triangles, block] : cases) {
        EXPECT_EQ(TriSerializer::TrisToBytes(std::vector<Vector3>(10), triangles).block, block);
    }
}

TEST(TriangleBlock, RandomManifoldMeshesSurviveWritingAndReading) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // Sides run from 3 to 30. Even rounds are closed and the hole rate cycles from 0 to 0.6,
        // so round 0 is a torus without any border.
        const int side = 3 + round % 28;
        const std::vector<int> triangles = RandomManifold(random, side, round % 2 == 0, round % 5 * 0.15);
        std::vector<Vector3> vertices(side * side);
        // The x coordinate carries the original vertex number, which lets the decoded triangles be
        // traced back after the writer has reordered the vertices.
        for (int i = 0; i < std::ssize(vertices); ++i) vertices[i].x = static_cast<float>(i);

        const auto packed = TriSerializer::TrisToBytes(vertices, triangles);
        ByteReader reader(packed.block);
        std::vector<int> decoded;
        for (const int vertex : TriSerializer::Read(reader)) decoded.push_back(ToInt(packed.vertices.at(vertex).x));
        ASSERT_EQ(Canonical(decoded), Canonical(triangles)) << "round " << round;
        // Parts follow each other directly in a packed mesh, so the reader has to stop exactly at
        // the end of the block.
        ASSERT_EQ(reader.Remaining(), 0u);
    }
}

TEST(TriangleBlock, WriterRefusesWhatItCannotStore) {
    std::mt19937 random(1);
    // In order: the edge from 0 to 1 used twice in the same direction, an edge shared by three
    // triangles, a repeated corner, an index beyond the 16900 entries of idRemap, and a list that
    // is not a multiple of three. The last is a well-formed torus like those that pass above, but
    // with 2 x 130 x 130 = 33800 triangles it is refused for its size.
    const std::vector<int> cases[] = {
        {0, 1, 2, 0, 1, 3},
        {0, 1, 2, 1, 0, 3, 1, 0, 4},
        {0, 1, 1},
        {0, 1, 99999},
        {0, 1},
        RandomManifold(random, 130, true, 0),
    };
    for (const std::vector<int>& triangles : cases) {
        std::ostringstream stream;
        std::vector<int> idRemap(130 * 130);
        EXPECT_THROW(TriSerializer::Write(stream, triangles, idRemap), std::logic_error) << triangles.size();
        // Refusal has to come before the first byte is written, so a failed call cannot leave half
        // a block in the stream.
        EXPECT_EQ(stream.str(), "");
    }
}

TEST(PackedMesh, UnpacksPartsWithAccuracyAndGradients) {
    // Accuracy 1; a plain, a linear and a radial part with the gradients 1, 2 and 3.
    const Bytes header{0x82, 1, 9, 0, 3, 0, 0b100100, 2, 0b111001};
    // Accuracy 1 adds one fractional bit to the width of 3, so each value takes four bits and
    // counts halves: the x nibbles 0, 4, 8 mean 0, 2, 4. The ones in the upper half of 0xf8 and
    // 0xf0 are padding that the reader must ignore.
    const Bytes corners{0, 0, 0, 0, 3, 3, 0x40, 0xf8, 0x80, 0xf0};  // (0, 0), (2, 4), (4, 0)
    // The offsets -4 and 16 count eighths here, giving (-0.5, 2). The x values 0, 1, 6 in three
    // bits and the y values 0, 1, 0 in one bit are halves, so the third vertex lands at (-0.5 + 3,
    // 2).
    const Bytes shifted{0xfc, 0xff, 16, 0, 2, 0, 0b10'001'000, 0b1, 0b010};
    const Ref<Mesh> mesh = ReadPackedMesh(Join({header,
                                                {50, 3, 0},
                                                shifted,
                                                OneTriangle,
                                                {0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0},
                                                corners,
                                                OneTriangle,
                                                {0, 3, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 4, 0},
                                                corners,
                                                OneTriangle}));

    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(mesh->Vertices()[1], Vector3(0, 2.5f, -0.5f));
    EXPECT_EQ(mesh->Vertices()[2], Vector3(2.5f, 2, -0.5f));
    // The second set holds the kind of the part, from -1 for plain to 1 for radial, and its
    // gradient index. The first holds the position in the gradient's own axes: x = 4 along an axis
    // of length 2 gives 2, and the radial vertex (2, 4) equals the second axis, hence (0, 1).
    const struct {
        int vertex;
        Vector2 uv, uv1;
    } cases[] = {{1, {0, 0}, {-1, 1}}, {5, {2, 0}, {0, 2}}, {7, {0, 1}, {1, 3}}, {8, {2, 0}, {1, 3}}};
    for (const auto& [vertex, uv, uv1] : cases) {
        EXPECT_EQ(mesh->Uvs(0)[vertex], uv) << vertex;
        EXPECT_EQ(mesh->Uvs(1)[vertex], uv1) << vertex;
    }
}

TEST(PackedMesh, WithoutRadialGradientsTheIndexSharesTheFirstUvSet) {
    // One linear part with the gradient 5, along (2, 0) from (20, 0).
    const Ref<Mesh> mesh = ReadPackedMesh(Join({{1, 3, 0, 1, 0, 1, 3, 5},
                                                {0, 3, 0, 20, 0, 0, 0, 2, 0, 0, 0},
                                                {0, 0, 0, 0, 8, 8, 0, 0, 100, 0, 40, 0},
                                                OneTriangle}));
    // The position is the distance from the start over the axis length: (0 - 20) / 2 = -10 and
    // (100 - 20) / 2 = 40. The index 5 takes the free second component, so no second set is
    // needed.
    EXPECT_THAT(mesh->Uvs(0), ElementsAre(Vector2(-10, 5), Vector2(-10, 5), Vector2(40, 5)));
    EXPECT_TRUE(mesh->Uvs(1).empty());
}

TEST(InstanceMeshMirror, MovesTheMirrorIntoTheMeshWithoutMovingAVertex) {
    TestHost host;
    const auto object = SceneObject::Create();
    const auto filter = object->AddComponent<MeshFilter>();
    filter->SetSharedMesh(ReadPackedMesh(Wedge));
    object->AddComponent<InstanceMeshMirror>()->MirrorMeshTransform();
    EXPECT_EQ(filter->SharedMesh()->Vertices()[2], Vector3(-100, 0, 0));
    EXPECT_EQ(object->transform().TransformPoint(filter->SharedMesh()->Vertices()[2]), Vector3(100, 0, 0));
}

TEST(PackedMesh, UnpacksSkinning) {
    const Ref<Mesh> mesh = ReadPackedMesh(Skinned());
    // The six floats are three columns of two, so x is 6 * 1 + 8 * 10 + 10 and y is 7 * 1 + 9 * 10
    // + 11, while z passes through.
    EXPECT_EQ(MultiplyPoint(mesh->BindPoses().at(1), {1, 10, 3}), Vector3(6 + 80 + 10, 7 + 90 + 11, 3));
    EXPECT_EQ(mesh->BoneWeights()[0], (BoneWeight{{2, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(mesh->BoneWeights()[1], (BoneWeight{{1, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_THAT(mesh->BoneWeights()[2].bones, ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(mesh->BoneWeights()[2].weights,
                testing::Pointwise(testing::FloatNear(1e-6f), {0.2f, 0.4f, 0.4f, 0.0f}));
    EXPECT_TRUE(mesh->Uvs(0).empty());
}

TEST(PackedMesh, RefusesDamagedData) {
    const struct {
        const char* damage;
        Bytes data;
    } cases[] = {
        {"gradient mode 3", With(Wedge, 0, 3)},
        {"negative vertex count", With(Wedge, 2, 0x80)},
        {"a part larger than the mesh", With(Wedge, 1, 2)},
        {"25-bit coordinates", Join({With(Wedge, 12, 25), Bytes(40)})},
        {"too short a vertex sequence", With(Wedge, 20, 2)},
        {"a triangle outside its part", With(With(Wedge, 20, 2), 22, 3)},
        {"gradient indices without width", {1, 0, 0, 1, 0, 0, 0}},
        {"a bone that does not exist", Skinned(0b1101)},
    };
    for (const auto& [damage, data] : cases) EXPECT_THROW(ReadPackedMesh(data), FormatError) << damage;

    // Whatever is cut off or changed, nothing worse happens.
    const Bytes sound = Skinned();
    // Each shortened copy must be refused. A changed byte may still give a readable mesh, so there
    // both outcomes pass, but an exception of another type escapes the catch and fails the test.
    for (std::size_t i = 0; i < sound.size(); ++i) {
        EXPECT_THROW(ReadPackedMesh(ByteSpan(sound).first(i)), FormatError) << i;
        for (const int value : {0, 1, 0x1f, 0x7f, 0xff}) {
            try {
                ReadPackedMesh(With(sound, i, static_cast<std::uint8_t>(value)));
            } catch (const FormatError&) {
            }
        }
    }
}

class PackedMeshCache : public testing::Test {
protected:
    Ref<SceneObject> Show(const std::string& settings, Vector2 position = {}) {
        return host.Spawn(fmt::format(R"({{"position": [{}, {}], "components": {{
            "MeshRenderer": {{"material": {{"type": "Material", "shader": "Sprites/Default", "values": {{"_Color": "#ff0000"}}}}}},
            "BytesLinkContainer": {{ {} }}}}}})",
                                      position.x, position.y, settings));
    }
    static Ref<Mesh> MeshOf(const Ref<SceneObject>& object) { return object->GetComponent<MeshFilter>()->SharedMesh(); }
    // The extra frame gives the host time to carry out the destruction before the caller looks at
    // what is left.
    void Remove(const Ref<SceneObject>& object) {
        Destroy(object);
        host.Step();
    }

    // The content is written before the host starts, so both assets exist by the time an object
    // links to them.
    TestHost host{{.graphics = true, .width = 480, .height = 160, .beforeStart = [](TestHost& starting) {
                       starting.WriteContent("wedge.bytes", AsText(Wedge));
                       starting.WriteContent("bad.bytes", AsText(With(Wedge, 0, 3)));
                   }}};
};

TEST_F(PackedMeshCache, DrawsPlainMirroredAndBakedVariants) {
    AddPixelCamera();
    Show(R"("link": "wedge")", {130, 100});
    Show(R"("link": "wedge", "mirror": true)", {110, 100});
    Show(R"("link": "wedge", "render": true, "optimalAngle": 30)", {130, 20});
    Show(R"("link": "wedge", "render": true, "mirror": true)", {110, 20});
    host.Step();
    Screenshot("packed_meshes");

    // Each pair meets around x = 120, one wedge running right from 130 and the mirrored one left
    // from 110. At 15 from the middle the wedge is 5 in and 38 high, so 30 up is red. At 85 it is
    // 75 in and 10 high, so 4 up is red and 30 up is background.
    for (const int y : {20, 100}) {
        for (const int side : {-1, 1}) {
            EXPECT_TRUE(LooksLike(ScreenPixel(120 + side * 15, y + 30), Colors::Red)) << y << " " << side;
            EXPECT_TRUE(LooksLike(ScreenPixel(120 + side * 85, y + 4), Colors::Red)) << y << " " << side;
            EXPECT_TRUE(LooksLike(ScreenPixel(120 + side * 85, y + 30), Colors::Black)) << y << " " << side;
        }
    }
}

TEST_F(PackedMeshCache, SharesUntilTheLastUserGoes) {
    const auto first = Show(R"("link": "wedge")");
    const auto second = Show(R"("link": "wedge")");
    const auto baked = Show(R"("link": "wedge", "render": true)");
    const auto twin = Show(R"("link": "wedge", "render": true, "mirror": true)");
    const Ref<Mesh> mesh = MeshOf(first);
    const Ref<Material> material = baked->GetComponent<Renderer>()->SharedMaterial();
    const Ref<Texture> texture = material->MainTexture();
    EXPECT_EQ(MeshOf(second), mesh);
    EXPECT_EQ(twin->GetComponent<Renderer>()->SharedMaterial(), material);
    EXPECT_EQ(texture->Size(), Vector2(100, 40));
    // The mirrored twin shares the material but has a quad of its own, with the winding that a
    // mirrored object needs.
    EXPECT_THAT(MeshOf(twin)->Triangles(), ElementsAre(0, 2, 1, 0, 3, 2));

    Remove(first);
    Remove(baked);
    EXPECT_TRUE(mesh && material && texture);
    Remove(second);
    Remove(twin);
    // A Ref held here does not keep its object alive. It turns false once the object is destroyed,
    // which is how the release is observed.
    EXPECT_FALSE(mesh || material || texture);
    EXPECT_TRUE(MeshUnParser::UnPackedMeshes().empty());
}

TEST_F(PackedMeshCache, LetsGoOfWhatItMadeOnceTheAssetHasGone) {
    const auto plain = Show(R"("link": "wedge")");
    const auto baked = Show(R"("link": "wedge", "render": true)");
    const Ref<Mesh> mesh = MeshOf(plain);
    const Ref<Material> material = baked->GetComponent<Renderer>()->SharedMaterial();
    const Ref<Texture> texture = material->MainTexture();

    // The asset goes before its users, so releasing the shared objects must not depend on looking
    // the asset up again.
    Destroy(plain->GetComponent<BytesLinkContainer>()->link);
    host.Step();
    Remove(plain);
    Remove(baked);
    EXPECT_FALSE(mesh || material || texture);
    EXPECT_TRUE(MeshUnParser::UnPackedMeshes().empty());
}

TEST_F(PackedMeshCache, KeepsNothingForAMissingOrBadAsset) {
    host.ExpectError("link is empty");
    host.ExpectError("gradient mode");
    for (const char* settings : {"", R"("link": "bad", "mirror": true)", R"("link": "bad", "render": true)"}) {
        // A failed load must stop before a MeshFilter is added, and must not leave an entry in the
        // cache either.
        EXPECT_FALSE(Show(settings)->GetComponent<MeshFilter>()) << settings;
    }
    EXPECT_TRUE(MeshUnParser::UnPackedMeshes().empty());
}

}  // namespace
}  // namespace Tavo::ToolKit::SvgComponentsAndCompressor
