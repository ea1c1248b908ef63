/*
 * Checks that withCommas groups digits in threes up to the largest 32-bit value, and still uses
 * commas after another C locale is requested.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "engine/format/withCommas.hpp"

namespace {
TEST(WithCommas, GroupsOfThreeFromTheRight) {
    struct Case {
        std::uint32_t value;
        const char* text;
    };
    // 999 and 1000 straddle the first comma; 100000 must not begin with one.
    for (Case c : {Case{0, "0"}, Case{12, "12"}, Case{999, "999"}, Case{1000, "1,000"}, Case{100000, "100,000"},
                   Case{1234567, "1,234,567"}, Case{4294967295u, "4,294,967,295"}})
        EXPECT_EQ(withCommas(c.value), c.text) << c.value;
}

TEST(WithCommas, TheSameInEveryLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::locale::global(std::locale::classic());
    EXPECT_EQ(withCommas(1234567), "1,234,567");
}
}  // namespace
