/*
 * Checks how whole numbers are written with a language's digit grouping, and as plain digits where
 * the language cannot be loaded.
 */
#include "platform/app/LocaleNumbers.hpp"
#include "support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <locale>
#include <string>

namespace {

// A language that groups by threes with a dot.
struct DotGroups : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The one byte has the value 3, and the last group size repeats, so 1234567 splits into 1, 234
    // and 567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(LocaleNumbers, WritesTheLanguagesGroupingSeparators) {
    // The locale takes ownership of the facet and deletes it.
    const std::locale dots(std::locale::classic(), new DotGroups);
    EXPECT_EQ(LocaleNumbers::format(1234567, dots), "1.234.567");
    EXPECT_EQ(LocaleNumbers::format(999, dots), "999");
    EXPECT_EQ(LocaleNumbers::format(0, dots), "0");
    EXPECT_EQ(LocaleNumbers::format(4294967295LL, std::locale::classic()), "4294967295");
}

TEST(LocaleNumbers, ADeviceLanguageTheLibraryCannotLoadWritesPlainDigits) {
    ScopedEnvironment language("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(LocaleNumbers::format(12345), "12345");
}

}  // namespace
