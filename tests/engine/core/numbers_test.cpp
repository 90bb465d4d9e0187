/*
 * Pins how numbers are read from text and printed back. Parsing ignores surrounding white space
 * but must use up all the rest, and gives nothing when it cannot.
 */
#include "engine/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tavo {
namespace {

TEST(Numbers, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    // Written as a subtraction because 2147483648 does not fit an int before the minus applies.
    EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", " ", "1.0", "12a", "+-1", "1 2", "2147483648", "0x10"})
        EXPECT_FALSE(ParseInt(bad)) << bad;

    const struct {
        const char* text;
        // Too small a number becomes zero, while one too large, such as 1e60, is refused.
        float value;
    } reals[] = {{".5", 0.5f}, {"5.", 5}, {"-1E2", -100}, {"1e-60", 0}, {"-Infinity", -INFINITY}};
    for (const auto& [text, value] : reals) EXPECT_EQ(ParseFloat(text), value) << text;
    for (const char* bad : {"", ".", "1,5", "1f", "1e", "inf", "nan", "1e60"}) EXPECT_FALSE(ParseFloat(bad)) << bad;

    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_FALSE(ParseBool("1"));
}

TEST(Numbers, PrintsSevenAndFifteenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {100, "100"},
        {-0.0f, "0"},
        {1.0f / 3, "0.3333333"},
        {1e-4f, "0.0001"},
        {1e-5f, "1E-05"},
        {12345678, "1.234568E+07"},
        {NAN, "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
    // The sum is slightly above 0.3 in binary; fifteen digits round that away.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(1.0 / 3), "0.333333333333333");
}

}  // namespace
}  // namespace Tavo
