/*
 * Checks how contour metadata is stored and refused, how a text of path numbers is parsed and how
 * texture records compare. One byte array, Stored, serves both metadata tests: the first decodes
 * it and encodes it again, the second cuts it short or inflates its counts. The other two tests
 * stand alone.
 */
#include "drawing/contour/contour_metadata.h"

#include <gtest/gtest.h>

#include "drawing/contour/texture_asset_info.h"
#include "engine/core/codec.h"

namespace Tavo::ToolKit {
namespace {

const Bytes Stored = {
    5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0x3F,                          // totals and radius
    2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x40, 1,    0, 0, 0x80,        // a map of 2 by 1
    1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,    3,    0, 0, 0,           // one point
    1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3F,  // one looped path of one point
};

TEST(ContourMetadata, ReadsAndWritesTheStoredBytes) {
    const ContourMetadata metadata = ContourMetadata::FromBytes(Stored);
    EXPECT_EQ(std::tuple(metadata.TotalWeight, metadata.TotalCount, metadata.AverageRadius), std::tuple(5, 2, 0.5f));
    EXPECT_EQ(metadata.RefMap.value()(1, 0), ContourRefMap::BIT_NB0 | 1);
    EXPECT_EQ(metadata.Points, (std::vector<ContourPoint>{{1, 0, 3}}));
    EXPECT_EQ(metadata.PaintPaths, (std::vector<PaintPath>{{{Vector2(0.25f, 1)}, true}}));
    EXPECT_EQ(metadata.ToBytes(), Stored);

    // Empty metadata still takes 28 bytes: 12 for totals and radius, 8 for a map of 0 by 0, which
    // reads back as no map, and 4 for each of the two list counts.
    EXPECT_EQ(ContourMetadata().ToBytes(), Bytes(28));
    EXPECT_FALSE(ContourMetadata::FromBytes(Bytes(28)).RefMap);
}

TEST(ContourMetadata, RefusesDamagedData) {
    for (std::size_t length = 0; length < Stored.size(); ++length) {
        EXPECT_THROW(ContourMetadata::FromBytes(ByteSpan(Stored).first(length)), FormatError) << length;
    }
    // Numbers are little-endian, so 0x7F here turns a count of 1 or 2 into more than two billion:
    // map width, map height, points, paths, points of the path. That must end in FormatError, not
    // in a failed allocation.
    for (const int topByteOfACount : {15, 19, 31, 47, 52}) {
        Bytes huge = Stored;
        huge[topByteOfACount] = 0x7F;
        EXPECT_THROW(ContourMetadata::FromBytes(huge), FormatError) << topByteOfACount;
    }
}

TEST(PaintPathOrder, YieldsSignedNumbersOfExistingPaths) {
    const struct {
        const char* order;
        std::vector<int> numbers;
    } cases[] = {
        {"3,-1,2", {3, -1, 2}}, {"0 26 --2 -+4", {2, -4}},          {"2-3", {-23}},
        {"-,1", {1}},           {"99999999999999999999997,1", {1}}, {"", {}},
    };
    // With 25 paths, 0 and 26 are dropped. Two minuses cancel, and a minus between digits negates
    // the joined number, so 2-3 gives -23. A lone minus does not carry over the comma.
    for (const auto& [order, numbers] : cases) EXPECT_EQ(ParsePaintPathOrder(order, 25), numbers) << order;
}

TEST(TextureAssetInfo, EqualRecordsHashAlikeAndTheRecordedSizeTellsOthersApart) {
    const auto recorded = [](const char* size) {
        return FromJson<TextureAssetInfo>(
            Json::Parse(std::string(R"({"_tex": {"guid": "4f2a"}, "_texID": "4f2a", "_size": )") + size + "}"));
    };
    const std::hash<TextureAssetInfo> hash;
    EXPECT_EQ(recorded("[64, 32]"), recorded("[64, 32]"));
    EXPECT_EQ(hash(recorded("[64, 32]")), hash(recorded("[64, 32]")));
    for (const char* other : {"[32, 64]", "[64, 33]", "[0, 0]"}) {
        EXPECT_FALSE(recorded("[64, 32]") == recorded(other)) << other;
        EXPECT_NE(hash(recorded("[64, 32]")), hash(recorded(other))) << other;
    }
    EXPECT_EQ(hash(TextureAssetInfo()), hash(TextureAssetInfo(nullptr)));
}

}  // namespace
}  // namespace Tavo::ToolKit
