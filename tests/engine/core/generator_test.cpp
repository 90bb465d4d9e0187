/*
 * Checks that a generator's body runs no further than the values asked of it, and how it ends. A
 * shared counter shows from outside how far the body has come, and its use count shows whether the
 * body's arguments are still held.
 */
#include "engine/core/generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tavo {
namespace {

Generator<int> CountToTwoThenFail(std::shared_ptr<int> counter) {
    while (*counter < 2) co_yield ++*counter;
    throw std::runtime_error("past two");
}

TEST(Generator, RunsOnDemandAndPassesFailuresOn) {
    const auto counter = std::make_shared<int>(0);
    Generator<int> numbers = CountToTwoThenFail(counter);
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(numbers.Next(), 1);
    EXPECT_EQ(*counter, 1);
    // Collecting the rest resumes after 1, yields 2 and then meets the exception. After that the
    // generator is finished and gives nothing.
    EXPECT_THROW(numbers.ToVector(), std::runtime_error);
    EXPECT_FALSE(numbers.Next());
}

TEST(Generator, AnAbandonedWalkLetsGoOfItsArguments) {
    const auto counter = std::make_shared<int>(0);
    for (const int number : CountToTwoThenFail(counter)) {
        if (number == 1) break;
    }
    EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
}  // namespace Tavo
