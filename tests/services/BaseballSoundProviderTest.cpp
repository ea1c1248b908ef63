#include "services/BaseballSoundProvider.hpp"

#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> ALL{"BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts", "BaseballTrumpets",
                                "BaseballHotDog"};

// Random draws that pick the first, the last, the middle, or stray to the edges of [0, 1).
const std::vector<std::vector<double>> DRAWS = {
    {0.0}, {0.999999}, {0.5}, {0.3, 0.9, 0.1, 0.7, 0.5}, {0.99, 0.0, 0.99, 0.0, 0.99}, {1.0, -0.5, 2.0, 0.2, 0.4}};

}  // namespace

TEST(BaseballSoundProvider, EachCycleOfFiveGivesEveryTuneOnce) {
    for (const auto& draws : DRAWS) {
        ScriptedRandom random(draws);
        BaseballSoundProvider provider{random};
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::multiset<std::string> drawn;
            for (int i = 0; i < 5; ++i) drawn.insert(provider.getSound());
            EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), ALL) << "cycle " << cycle;
            EXPECT_EQ(drawn.size(), 5u);
            EXPECT_EQ(provider.length, 5);
        }
    }
}

TEST(BaseballSoundProvider, DrawsByPositionAmongThoseLeft) {
    ScriptedRandom random({0.0});
    BaseballSoundProvider provider{random};
    // Always the front: it is moved behind those left, so the order rotates.
    EXPECT_EQ(provider.getSound(), "BaseballCottoncandy");
    EXPECT_EQ(provider.getSound(), "BaseballHotDog");
    EXPECT_EQ(provider.getSound(), "BaseballTrumpets");
    EXPECT_EQ(provider.getSound(), "BaseballPeanuts");
    EXPECT_EQ(provider.getSound(), "BaseballOrgan");
    // A new cycle starts from the list as the last one left it: the sixth may
    // repeat the fifth.
    EXPECT_EQ(provider.getSound(), "BaseballOrgan");
}
