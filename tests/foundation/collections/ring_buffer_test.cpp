/*
 * Checks a double-ended buffer that can be indexed from either end and can have a fixed size. A
 * long run of random edits is compared with a std::deque, and small cases cover dropped items,
 * refused arguments and the release of removed items.
 */
#include "foundation/collections/ring_buffer.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>

#include "engine/math/random.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;

TEST(RingBuffer, AgreesWithADequeUnderRandomEdits) {
    RandomSource random(1);
    RingBuffer<int> ring;
    std::deque<int> model;
    for (int step = 0; step < 2000; ++step) {
        const int index = random.Range(0, ring.Count() + 1);
        // At index Count there is nothing to remove, so the step must insert. If both draws are
        // uniform, growth and shrinkage balance near 25 items, which keeps the buffer small.
        if (index == ring.Count() || random.Value() < 0.48f) {
            ring.Insert(index, step);
            model.insert(model.begin() + index, step);
        } else {
            // The negative form names the same item: with 5 items, index 3 becomes -2.
            ring.RemoveAt(index - ring.Count());
            model.erase(model.begin() + index);
        }
        if (step % 50 == 0) ring.TrimExcess();
        ASSERT_EQ(ring.ToArray(), std::vector(model.begin(), model.end())) << step;
    }
}

TEST(RingBuffer, AFixedSizeDropsTheOtherEnd) {
    RingBuffer<int> ring(3);
    ring.AddRange(std::vector{1, 2, 3, 4});
    EXPECT_THAT(ring.ToArray(), ElementsAre(2, 3, 4));
    ring.AddFirst(0);
    ring.Insert(1, 7);
    EXPECT_THAT(ring.ToArray(), ElementsAre(0, 7, 2));
    // The new item ends up at the index asked for. Inserting 7 at 1 dropped the last item, but
    // inserting 8 at 2 drops the first, 0, and shifts the rest down.
    ring.Insert(2, 8);
    EXPECT_THAT(ring.ToArray(), ElementsAre(7, 2, 8));

    // Capacity 0 lifts the fixed size, so the next two items push nothing out.
    ring.SetCapacity(0);
    ring.AddRange(std::vector{5, 6});
    EXPECT_THAT(ring.ToArray(), ElementsAre(7, 2, 8, 5, 6));
    EXPECT_EQ(ring.Capacity(), 8);
}

TEST(RingBuffer, RefusesWhatIsNotThere) {
    RingBuffer<int> ring(std::vector{1, 2});
    int tooShort[2];
    EXPECT_EQ(ring[-2], 1);
    EXPECT_THROW(ring[-3], std::out_of_range);
    EXPECT_THROW(ring.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(ring.RemoveFirst(3), std::out_of_range);
    EXPECT_THROW(ring.RemoveLast(-1), std::logic_error);
    EXPECT_THROW(ring.CopyTo(tooShort, 1), std::invalid_argument);
    EXPECT_FALSE(ring.Remove(9));
    // The refused calls above must have changed nothing, so both items are still there.
    EXPECT_EQ(ring.PopLast(), 2);
    EXPECT_EQ(ring.PopFirst(), 1);
    EXPECT_THROW(ring.PopFirst(), std::logic_error);
}

TEST(RingBuffer, ErasingLetsGoOfRemovedItems) {
    for (const bool erase : {true, false}) {
        const auto item = std::make_shared<int>();
        RingBuffer<std::shared_ptr<int>> ring(erase);
        ring.AddLast(item);
        ring.AddFirst(item);
        ring.Clear();
        // Without erasing, the two cleared slots still hold their copies, which makes 3 owners
        // with the local one.
        EXPECT_EQ(item.use_count(), erase ? 1 : 3);
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
