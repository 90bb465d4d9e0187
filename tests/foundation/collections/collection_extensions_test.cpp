/*
 * Checks slicing, filling, sorted search and minimum search on small vectors with hand-worked
 * results. Indices may be negative and then count from the end. The searches take a comparison
 * that returns a difference, here std::minus. An unsuccessful search is expected to give -1, while
 * a start index past the data throws.
 */
#include "foundation/collections/collection_extensions.h"

#include <gmock/gmock.h>

#include <optional>

namespace Tavo::ToolKit::CollectionExtensions {
namespace {

using testing::ElementsAre;

TEST(CollectionExtensions, CountsNegativeIndicesFromTheEnd) {
    std::vector list{1, 2, 3, 4, 5};
    EXPECT_THAT(Slice(list, 1, -1), ElementsAre(2, 3, 4));
    // -9 lies before the first item, so it acts as 0 instead of throwing.
    EXPECT_THAT(Slice(list, -9, 1), ElementsAre(1));
    EXPECT_TRUE(IsNullOrEmpty(Slice(list, 3, 1)));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::vector<int>>()));
    Fill(list, 0, -2);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 0, 0));
}

TEST(CollectionExtensions, SearchesSortedLists) {
    const std::vector list{1, 3, 5};
    const struct {
        int key, found, place;
    } cases[] = {{0, -1, 0}, {3, 1, 1}, {4, -1, 2}, {5, 2, 2}, {9, -1, 3}};
    for (const auto& [key, found, place] : cases) {
        EXPECT_EQ(BinarySearch(list, key, std::minus()), found) << key;
        EXPECT_EQ(InsertionSearch(list, key, std::minus()), place) << key;
    }
    EXPECT_EQ(BinarySearch(list, 5, std::minus(), 0, 1), -1);
    EXPECT_THROW(InsertionSearch(list, 1, std::minus(), 3), std::out_of_range);
}

TEST(CollectionExtensions, FindsGlobalAndLocalMinima) {
    const std::identity itself;
    const std::vector<float> hills{NAN, 5, 3, NAN, 4, 1, 0};
    EXPECT_EQ(FindMinimum(hills, itself), (Minimum{6, 0}));
    // With false the search ends at the first rise: after 5, 3 and a skipped NAN comes 4, so 3
    // wins over the later 1.
    EXPECT_EQ(FindMinimum(hills, itself, 0, 6, false), (Minimum{2, 3}));
    EXPECT_EQ(FindMinimum(hills, itself, 4, 0), (Minimum{2, 3}));
    // From index 2 both ends hold 1 at equal distance, and the later one wins.
    EXPECT_EQ(FindMinimum(std::vector{1, 2, 3, 2, 1}, 2, itself), (Minimum{4, 1}));
    EXPECT_EQ(FindMinimum(std::vector{1, 3, 2, 1}, 1, itself), (Minimum{0, 1}));
    EXPECT_EQ(FindMinimum(std::vector<int>(), 1, itself).index, -1);
}

}  // namespace
}  // namespace Tavo::ToolKit::CollectionExtensions
