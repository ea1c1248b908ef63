/*
 * Checks two shop buttons against one shared typed suite, then the number formatter by itself. The
 * fixture puts a button on a real stage, so presses travel through the stage's pointer handling to
 * the button and show in its highlight. The balance figure is read back as text under a locale
 * name that does not exist. The formatter is given hand-made locales, one that groups digits and
 * one that throws, and must leave the global locale alone.
 */
#include "display/shop/CoinsBalanceButton.hpp"
#include "display/shop/ModifyLevelButton.hpp"
#include "display/shop/formatCoins.hpp"

#include "platform/display/Stage.hpp"
#include "art/Art.hpp"
#include "config/ScreenSize.hpp"
#include "support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// A language that groups by threes with a dot.
struct DotGroups : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // The character's value, 3, is the group size, and the last size given repeats, so 1234567
    // splits into 1, 234 and 567.
    std::string do_grouping() const override { return "\3"; }
};

// A language whose number format fails as it is used.
struct BrokenNumbers : std::num_put<char> {
    // Both signed widths throw, so the failure comes whether the number is passed on as long or as
    // long long.
    iter_type do_put(iter_type, std::ios_base&, char, long) const override { throw std::runtime_error("broken"); }
    iter_type do_put(iter_type, std::ios_base&, char, long long) const override {
        throw std::runtime_error("broken");
    }
};

template <typename Button>
class CoinsFaceButtonTest : public ::testing::Test {
protected:
    CoinsFaceButtonTest() {
        stage.addChild(button.get());
        button->setX(640);
        button->setY(360);
        button->setScaleX(screen.scale);
        button->setScaleY(screen.scale);
    }
    Rectangle bounds() const { return button->getBounds(&stage); }

    ScreenSize screen{1280, 720};
    // Members initialise in declaration order, so this runs registerAll before the button below is
    // built.
    bool artRegistered = (Art::registerAll(), true);
    Stage stage{1280, 720};
    std::unique_ptr<Button> button = std::make_unique<Button>();
};

using Buttons = ::testing::Types<ModifyLevelButton, CoinsBalanceButton>;
TYPED_TEST_SUITE(CoinsFaceButtonTest, Buttons);

}  // namespace

TYPED_TEST(CoinsFaceButtonTest, ShowsItsHighlightOnlyWhilePressed) {
    auto& highlight = this->button->highlight();
    EXPECT_FALSE(highlight.visible());
    const Rectangle r = this->bounds();
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    this->stage.handlePointerDown(x, y);
    EXPECT_TRUE(highlight.visible());
    this->stage.handlePointerUp(x, y);
    EXPECT_FALSE(highlight.visible());

    this->stage.handlePointerDown(x, y);
    // The pointer leaves the button while still down: 50 units beyond its top left corner the
    // highlight must go out without a release.
    this->stage.handlePointerMove(r.x - 50, r.y - 50);
    EXPECT_FALSE(highlight.visible());
}

TYPED_TEST(CoinsFaceButtonTest, ABrokenDeviceLanguageStillShowsTheBalanceInDigits) {
    ScopedEnvironment language("LC_ALL", "xx_NOWHERE.UTF-8");
    this->button->setCoins(12345);
    EXPECT_EQ(this->button->coinsText(), "12345");
    // A negative balance is shown as zero, not with a minus sign.
    this->button->setCoins(-20);
    EXPECT_EQ(this->button->coinsText(), "0");
}

TEST(FormatCoins, WritesTheLanguagesGroupingAndFallsBackToDigits) {
    // The locale owns the facet made with new and deletes it with its last copy.
    const std::locale dots(std::locale::classic(), new DotGroups);
    EXPECT_EQ(formatCoins(1234567, dots), "1.234.567");
    EXPECT_EQ(formatCoins(999, dots), "999");
    EXPECT_EQ(formatCoins(-5, dots), "0");
    const std::locale broken(std::locale::classic(), new BrokenNumbers);
    EXPECT_EQ(formatCoins(1234567, broken), "1234567");
    // The language's own format, without a global locale being changed.
    const std::string before = std::locale().name();
    formatCoins(42);
    EXPECT_EQ(std::locale().name(), before);
}
