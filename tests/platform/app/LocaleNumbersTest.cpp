#include "platform/app/LocaleNumbers.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <optional>
#include <string>

namespace {

// A language that groups by threes with a dot.
struct DotGroups : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(LocaleNumbers, WritesTheLanguagesGroupingSeparators) {
    const std::locale dots(std::locale::classic(), new DotGroups);
    EXPECT_EQ(LocaleNumbers::format(1234567, dots), "1.234.567");
    EXPECT_EQ(LocaleNumbers::format(999, dots), "999");
    EXPECT_EQ(LocaleNumbers::format(0, dots), "0");
    EXPECT_EQ(LocaleNumbers::format(4294967295LL, std::locale::classic()), "4294967295");
}

// Puts an environment variable back as it was.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvironmentGuard() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LocaleNumbers, ADeviceLanguageTheLibraryCannotLoadWritesPlainDigits) {
    EnvironmentGuard guard("LC_ALL");
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(LocaleNumbers::format(12345), "12345");
}

}  // namespace
