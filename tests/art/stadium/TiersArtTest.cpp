/*
 * Checks the banner between the stadium's tiers: its strip, its texts and the loop of its scroll.
 * Both helpers reach the texts through numbered holders, and they read a clip as it stands, so a
 * test must choose the frame before calling them. There is no fixture, so each test registers the
 * art itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Art.hpp"
#include "art/SymbolKit.hpp"
#include "config/StadiumPlaces.hpp"

namespace {
namespace SP = StadiumPlaces;

// Goes down two levels, from the holder numbered from 1 to the text field inside it.
TextField& textIn(DisplayObjectContainer& clip, int holder) {
    auto& h = SymbolKit::child<DisplayObjectContainer>(clip, "textField" + std::to_string(holder));
    return SymbolKit::child<TextField>(h, "textField");
}

// Sorted, so that callers compare the places taken and not which holder takes them. It expects
// four holders, as the scrolling clip has.
std::vector<double> holderPositions(MovieClip& clip) {
    std::vector<double> xs;
    for (int i = 1; i <= 4; ++i) xs.push_back(SymbolKit::child(clip, "textField" + std::to_string(i)).x());
    std::sort(xs.begin(), xs.end());
    return xs;
}
}  // namespace

TEST(TiersArt, TheBannerHasItsStripAndTextFieldsOnTheRibbonBetweenTheTiers) {
    Art::registerAll();
    auto base = SymbolLibrary::createClip("AnimatedTiersBase");
    EXPECT_EQ(base->totalFrames(), 1);
    const Rectangle strip = base->getBounds(base.get());
    // The clip's origin is the design centre, so the design coordinates are shifted by it.
    EXPECT_DOUBLE_EQ(strip.y, SP::bannerTop - SP::designCentre.y);
    EXPECT_DOUBLE_EQ(strip.bottom(), SP::bannerBottom - SP::designCentre.y);
    EXPECT_LE(strip.x, -SP::designCentre.x - 100);
    EXPECT_GE(strip.right(), SP::designCentre.x + 100);

    auto still = SymbolLibrary::createClip("AnimatedTiersStatic");
    EXPECT_EQ(still->totalFrames(), 1);
    auto scrolling = SymbolLibrary::createClip("AnimatedTiersAnimation");
    for (auto [clip, holders] : {std::pair{still.get(), 2}, std::pair{scrolling.get(), 4}})
        for (int i = 1; i <= holders; ++i) {
            TextField& t = textIn(*clip, i);
            t.setText("RIZOR ODEVU DEZIROD");
            // The longest text fits one line and sits on the strip.
            const double oneLine = [&] {
                // Copies the size and boldness of the field, so a single letter gives the height
                // of one line in the same type.
                TextField probe;
                probe.setSize(t.size());
                probe.setBold(t.bold());
                probe.setText("R");
                return probe.textHeight();
            }();
            EXPECT_DOUBLE_EQ(t.textHeight(), oneLine) << clip->symbolName << " " << i;
            const double top = t.y(), bottom = t.y() + t.textHeight();
            EXPECT_GE(top, strip.y - 1);
            EXPECT_LE(bottom, strip.bottom() + 1);
        }
}

TEST(TiersArt, TheScrollLoopsWithoutASeam) {
    Art::registerAll();
    auto scrolling = SymbolLibrary::createClip("AnimatedTiersAnimation");
    const int last = scrolling->totalFrames();
    // Stops here on a short clip: with a single frame, first and last would match without proving
    // a loop.
    ASSERT_GT(last, 10);
    scrolling->gotoAndStop(1);
    const std::vector<double> first = holderPositions(*scrolling);
    scrolling->gotoAndStop(last);
    const std::vector<double> end = holderPositions(*scrolling);
    // The last frame shows the texts where the first does (each moved on by one place).
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(end[i], first[i], 1e-9);
    // In between they move left, a little each frame.
    scrolling->gotoAndStop(2);
    const std::vector<double> second = holderPositions(*scrolling);
    // Positive when the texts move left: from 300 to 296 would give 4. The small step keeps the
    // sorted order, so index 1 is the same text in both lists.
    const double step = first[1] - second[1];
    EXPECT_GT(step, 0.5);
    EXPECT_LT(step, 12);
    // Evenly spaced across the whole strip, margins included.
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NEAR(first[i] - first[i - 1], first[1] - first[0], 1e-9);
    // Four spacings make one cycle, which must span the 728 width plus 100 on either side, so
    // neighbours stand at least 232 apart.
    EXPECT_GE(4 * (first[1] - first[0]), 728 + 200);
}
