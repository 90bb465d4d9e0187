/*
 * Checks that a map keeps its entries in order of insertion while still finding them by key, also
 * after removals and in copies.
 */
#include "engine/core/ordered_map.h"

#include <gmock/gmock.h>

namespace Tavo {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    map.Remove("a");
    map["a"] = 5;
    // Setting c again keeps its place, while a was removed and so returns at the end.
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    map.RemoveIf([](const auto&, int value) { return value == 3; });
    EXPECT_THAT(map.Values(), ElementsAre(4, 5));
    EXPECT_THROW(map.At("b"), std::out_of_range);
    EXPECT_THROW(map.Add("a", 0), std::invalid_argument);
}

TEST(OrderedMap, ACopyLooksUpItsOwnEntries) {
    const OrderedMap<int, int> map{{1, 10}};
    OrderedMap<int, int> copy = map;
    // Had the copy kept looking into the original, this write would change map.
    copy.At(1) = 11;
    EXPECT_EQ(map.At(1), 10);
    EXPECT_THAT(copy.Values(), ElementsAre(11));
}

}  // namespace
}  // namespace Tavo
