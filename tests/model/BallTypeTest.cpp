/*
 * Checks BallType as a set of kinds that can be held together, added, removed and queried
 * independently, with the plain ball standing for no kind at all.
 */
#include "model/BallType.hpp"

#include <gtest/gtest.h>

TEST(BallTypeTest, PlainBallIsNeverAKind) {
    BallType ballType;
    EXPECT_FALSE(ballType.isA(BallType::PLAIN_BALL));
    // Kinds can be joined with | and added in one call. Even with all five set, asking for the
    // plain ball stays false.
    ballType.add(BallType::GOLDEN_BALL | BallType::GOLF_BALL | BallType::BASEBALL | BallType::INVISI_BALL |
                 BallType::SUPER_BALL);
    EXPECT_FALSE(ballType.isA(BallType::PLAIN_BALL));
}

TEST(BallTypeTest, KindsAreAddedAndRemovedOneByOne) {
    BallType ballType;
    ballType.add(BallType::GOLDEN_BALL);
    ballType.add(BallType::SUPER_BALL);
    EXPECT_TRUE(ballType.isA(BallType::GOLDEN_BALL));
    EXPECT_TRUE(ballType.isA(BallType::SUPER_BALL));
    EXPECT_FALSE(ballType.isA(BallType::GOLF_BALL));

    ballType.remove(BallType::SUPER_BALL);
    EXPECT_TRUE(ballType.isA(BallType::GOLDEN_BALL));
    EXPECT_FALSE(ballType.isA(BallType::SUPER_BALL));

    // Taking out a kind that is not there changes nothing.
    ballType.remove(BallType::BASEBALL);
    EXPECT_TRUE(ballType.isA(BallType::GOLDEN_BALL));

    ballType.clear();
    for (int kind : {BallType::GOLDEN_BALL, BallType::GOLF_BALL, BallType::BASEBALL, BallType::INVISI_BALL,
                     BallType::SUPER_BALL})
        EXPECT_FALSE(ballType.isA(kind)) << kind;
}

TEST(BallTypeTest, KindsAreSeparateBits) {
    // Tries all 25 pairs, with a new BallType for each kind added. If two kinds shared a bit,
    // adding one would make isA true for the other as well.
    const int kinds[] = {BallType::GOLDEN_BALL, BallType::GOLF_BALL, BallType::BASEBALL, BallType::INVISI_BALL,
                         BallType::SUPER_BALL};
    for (int kind : kinds) {
        BallType ballType;
        ballType.add(kind);
        for (int other : kinds) EXPECT_EQ(ballType.isA(other), other == kind) << kind << " vs " << other;
    }
}
