#include <gtest/gtest.h>

#include "events/EventNames.hpp"

// Key frames and their listeners meet on these exact texts.
TEST(EventNames, HoldTheTextsTheFlightsCarry) {
    EXPECT_EQ(EventNames::ANIMATION_COMPLETE, "animationComplete");
    EXPECT_EQ(EventNames::BOUNCE, "bounce");
    EXPECT_EQ(EventNames::HIT_WICKET, "hitStumps");
    EXPECT_EQ(EventNames::REACT_TO_SHOT, "reactToShot");
    EXPECT_EQ(EventNames::SMASH_TV_RIGHT, "smashTvRight");
    EXPECT_EQ(EventNames::SMASH_TV_LEFT, "smashTvLeft");
}
