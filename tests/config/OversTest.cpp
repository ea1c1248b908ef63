/*
 * Checks the table of overs against a second copy written out by hand: pace, features and the
 * delivery sets for ordinary and sixth balls. Sets are compared by address as well as by content,
 * because the level rows and the baseball check tell them apart by identity, not by the ids
 * inside. Further tests cover how the over index cycles past the end of the table, how a random
 * value picks an id from a set, and that each bowled id has a row in the stroke table.
 */
#include "config/Overs.hpp"

#include "config/Strokes.hpp"
#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using Set = std::span<const std::int32_t>;
using F = FeatureClass;

// Expected contents of one over. The level counts from 1, so its entry in Overs::OVERS is at level
// - 1. The spans only point at the lists behind the Overs sets, which keeps the address comparison
// in same() meaningful.
struct Row {
    int level;
    int pace;
    Set deliveries;
    Set sixthBall;
    std::vector<FeatureClass> features;
};

// True only for the very same list: sets with equal ids at different addresses count as different,
// so a row that names the wrong set fails even if the ids happen to match.
bool same(Set a, Set b) { return a.data() == b.data() && a.size() == b.size(); }

// These copy the spans, not the ids, so data() still yields the address that the table's own sets
// have.
const Set MEDIUM = Overs::DELIVERIES_MEDIUM, MEDIUM_D = Overs::DELIVERIES_MEDIUM_DIFFICULT,
          FAST = Overs::DELIVERIES_FAST, FAST_S = Overs::DELIVERIES_FAST_STRAIGHT,
          FAST_D = Overs::DELIVERIES_FAST_DIFFICULT, SLOW = Overs::DELIVERIES_SLOW,
          SLOW_S = Overs::DELIVERIES_SLOW_STRAIGHT, SLOW_D = Overs::DELIVERIES_SLOW_DIFFICULT,
          ALL = Overs::DELIVERIES_ALL, ALL_S = Overs::DELIVERIES_ALL_STRAIGHT, BASE = Overs::DELIVERIES_BASEBALL;

// Every level of the table, sets by identity.
const std::vector<Row> LEVELS = {
    {1, 2, MEDIUM, MEDIUM, {F::ShowPraco, F::EasyShots}},
    {2, 3, FAST_S, FAST_S, {F::NoStumps, F::EasyShots}},
    {3, 1, SLOW_S, SLOW_S, {F::GoldenBalls}},
    {4, 2, MEDIUM, MEDIUM, {F::SuperSixthBall}},
    {5, 3, BASE, BASE, {F::Baseballs}},
    {6, 2, MEDIUM, MEDIUM, {F::EvilEye}},
    {7, 1, SLOW, SLOW_S, {F::SuperSixthBall}},
    {8, 3, FAST, FAST_S, {F::GlowBalls}},
    {9, 0, ALL, ALL_S, {F::HiddenSpeedIndicators}},
    {10, 3, FAST, FAST_S, {F::SuperSixthBall}},
    {11, 1, SLOW, SLOW_S, {F::GlareLighting}},
    {12, 2, MEDIUM, MEDIUM, {F::GolfBalls}},
    {13, 1, SLOW, SLOW_S, {F::SuperSixthBall}},
    {14, 2, MEDIUM, MEDIUM, {F::InvisiBalls}},
    {15, 0, ALL, ALL_S, {F::HiddenSpeedIndicators}},
    {16, 2, MEDIUM, MEDIUM, {F::SuperSixthBall}},
    {17, 1, SLOW, SLOW_S, {F::BigStumps}},
    {18, 3, FAST, FAST_S, {F::GoldenBalls}},
    {19, 2, MEDIUM, MEDIUM, {F::SuperSixthBall}},
    {20, 3, BASE, BASE, {F::Baseballs}},
    {21, 2, MEDIUM, MEDIUM, {F::EvilEye}},
    {22, 1, SLOW, SLOW_S, {F::SuperSixthBall}},
    {23, 3, FAST, FAST_S, {F::GlowBalls}},
    {24, 0, ALL, ALL_S, {F::HiddenSpeedIndicators}},
    {25, 3, FAST, FAST_S, {F::SuperSixthBall}},
    {26, 1, SLOW, SLOW_S, {F::GlareLighting}},
    {27, 2, MEDIUM, MEDIUM, {F::GolfBalls}},
    {28, 1, SLOW, SLOW_S, {F::SuperSixthBall}},
    {29, 2, MEDIUM, MEDIUM, {F::InvisiBalls}},
    {30, 0, ALL, ALL_S, {F::HiddenSpeedIndicators}},
    {31, 2, MEDIUM, MEDIUM, {F::SuperSixthBall}},
    {32, 1, SLOW, SLOW_S, {F::BigStumps}},
    {33, 3, FAST, FAST_S, {F::GoldenBalls}},
    {34, 2, MEDIUM_D, MEDIUM_D, {F::SuperSixthBall}},
    {35, 3, BASE, BASE, {F::Baseballs}},
    {36, 2, MEDIUM_D, MEDIUM_D, {F::EvilEye}},
    {37, 1, SLOW_D, SLOW_D, {F::SuperSixthBall}},
    {38, 3, FAST_D, FAST_D, {F::GlowBalls}},
    {39, 0, ALL, ALL, {F::HiddenSpeedIndicators}},
    {40, 3, FAST_D, FAST_D, {F::SuperSixthBall}},
    {41, 1, SLOW_D, SLOW_D, {F::GlareLighting}},
    {42, 2, MEDIUM_D, MEDIUM_D, {F::GolfBalls}},
    {43, 1, SLOW_D, SLOW_D, {F::SuperSixthBall}},
    {44, 2, MEDIUM_D, MEDIUM_D, {F::InvisiBalls}},
    {45, 0, ALL, ALL, {F::HiddenSpeedIndicators}},
    {46, 2, MEDIUM_D, MEDIUM_D, {F::SuperSixthBall}},
    {47, 1, SLOW_D, SLOW_D, {F::BigStumps}},
    {48, 3, FAST_D, FAST_D, {F::GoldenBalls}},
};

// Copied into a vector so that EXPECT_EQ can compare element by element, order included.
std::vector<FeatureClass> features(const Over& over) { return {over.features.begin(), over.features.end()}; }

}  // namespace

TEST(OversTest, EveryLevelOfTheTable) {
    // Has to stop the test on a mismatch: the loop below indexes OVERS by the levels listed here,
    // and a shorter table would be read past its end.
    ASSERT_EQ(Overs::OVERS.size(), LEVELS.size());
    for (const Row& row : LEVELS) {
        const Over& over = Overs::OVERS[row.level - 1];
        EXPECT_EQ(over.pace, row.pace) << row.level;
        EXPECT_TRUE(same(over.deliveries, row.deliveries)) << row.level;
        EXPECT_TRUE(same(over.sixthBallDeliveries, row.sixthBall)) << row.level;
        EXPECT_EQ(features(over), row.features) << row.level;
    }
}

TEST(OversTest, SecondCycleIsTheFirstInEveryField) {
    // Levels 4 to 18 recur 15 levels later as 19 to 33: level 5 at index 4 is matched with level
    // 20 at index 19. Level 34 is the first to leave the pattern, as it moves to the difficult
    // medium set.
    for (int level = 4; level <= 18; ++level) {
        const Over& first = Overs::OVERS[level - 1];
        const Over& again = Overs::OVERS[level + 15 - 1];
        EXPECT_EQ(first.pace, again.pace) << level;
        EXPECT_TRUE(same(first.deliveries, again.deliveries)) << level;
        EXPECT_TRUE(same(first.sixthBallDeliveries, again.sixthBallDeliveries)) << level;
        // Compares addresses, so both levels must share one feature list; an equal list stored a
        // second time would fail.
        EXPECT_EQ(first.features.data(), again.features.data()) << level;
    }
}

TEST(OversTest, SetsHoldTheirIds) {
    // Repeated ids act as weights and must be kept. The difficult fast set has 13 entries for 8
    // ids: 3121, 3123 and 3133 appear once and the other five twice, so 3221 has 2 chances in 13.
    const std::vector<std::pair<Set, std::vector<std::int32_t>>> sets = {
        {FAST, {3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322}},
        {FAST_S, {3122, 3132, 3222, 3232, 3322}},
        {FAST_D, {3121, 3123, 3133, 3221, 3223, 3233, 3321, 3322, 3221, 3223, 3233, 3321, 3322}},
        {MEDIUM, {2122, 2132, 2222, 2232}},
        {MEDIUM_D, {2122, 2132, 2222, 2232, 2222, 2122}},
        {SLOW, {1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233}},
        {SLOW_S, {1122, 1222, 1232}},
        {SLOW_D, {1121, 1123, 1131, 1133, 1221, 1223, 1231, 1233, 1221, 1223, 1231, 1233}},
        {ALL_S, {1122, 1222, 1232, 2122, 2132, 2222, 2232, 3122, 3132, 3222, 3232, 3322}},
        {BASE, {3022, 3032}},
    };
    for (std::size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(std::vector<std::int32_t>(sets[i].first.begin(), sets[i].first.end()), sets[i].second) << i;

    // Each set is its own list, whatever it holds.
    std::set<const std::int32_t*> lists{ALL.data()};
    for (const auto& [set, ids] : sets) lists.insert(set.data());
    // The ten sets above plus ALL must give 11 addresses. If two of them shared a list, the
    // identity checks could no longer tell them apart.
    EXPECT_EQ(lists.size(), sets.size() + 1);

    // ALL is the slow, medium and fast sets joined in that order, 11 + 4 + 12 = 27 ids; the
    // baseball ids are left out.
    std::vector<std::int32_t> all(SLOW.begin(), SLOW.end());
    all.insert(all.end(), MEDIUM.begin(), MEDIUM.end());
    all.insert(all.end(), FAST.begin(), FAST.end());
    EXPECT_EQ(std::vector<std::int32_t>(ALL.begin(), ALL.end()), all);
}

TEST(OversTest, EveryIdTheTableBowlsHasAStrokeRow) {
    std::set<std::int32_t> bowled;
    const auto collect = [&](const Over& over) {
        bowled.insert(over.deliveries.begin(), over.deliveries.end());
        bowled.insert(over.sixthBallDeliveries.begin(), over.sixthBallDeliveries.end());
    };
    for (const Over& over : Overs::OVERS) collect(over);
    collect(Overs::SUPER_SIXTY_SECS);
    collect(Overs::SUPER_SIXTY_SECS_HARD);
    // The 27 ids of the full set plus the baseball ids 3022 and 3032; the straight and difficult
    // sets add no new ones.
    EXPECT_EQ(bowled.size(), 29u);
    for (std::int32_t id : bowled) EXPECT_NE(Strokes::hitRow(id), nullptr) << id;
}

TEST(OversTest, RowsPastTheLastCycleThroughTheLastFifteen) {
    // Counts up to 47 are the index itself; from 48 on it is 33 + (overs - 48) % 15. So 62 gives
    // 33 + 14 = 47, 63 wraps to 33, and 15007 past 48 leaves 7, hence 40. The negative count goes
    // to the first over.
    const std::pair<int, int> cases[] = {{0, 0},   {3, 3},   {47, 47}, {48, 33}, {49, 34},
                                         {62, 47}, {63, 33}, {64, 34}, {77, 47}, {78, 33},
                                         {48 + 15 * 1000 + 7, 40}, {-1, 0}};
    for (const auto& [overs, index] : cases) {
        EXPECT_EQ(Overs::overIndex(overs), index) << overs;
        // Compares addresses, so getOver has to return a reference into the table, not to a copy.
        EXPECT_EQ(&Overs::getOver(overs), &Overs::OVERS[index]) << overs;
    }
    EXPECT_EQ(Overs::OVER_REPEAT_BACK, 15);
}

TEST(OversTest, OnlyBaseballOversHoldTheBaseballSet) {
    for (const Row& row : LEVELS) {
        const Over& over = Overs::OVERS[row.level - 1];
        const bool baseball = over.deliveries.data() == Overs::DELIVERIES_BASEBALL.data();
        EXPECT_EQ(baseball, row.level == 5 || row.level == 20 || row.level == 35) << row.level;
    }
}

// Both bonus overs use one set for the ordinary and the sixth-ball draw. The hard one differs in
// taking the whole fast set instead of the straight one.
TEST(OversTest, BonusOvers) {
    EXPECT_EQ(Overs::SUPER_SIXTY_SECS.pace, 3);
    EXPECT_TRUE(same(Overs::SUPER_SIXTY_SECS.deliveries, FAST_S));
    EXPECT_TRUE(same(Overs::SUPER_SIXTY_SECS.sixthBallDeliveries, FAST_S));
    EXPECT_EQ(features(Overs::SUPER_SIXTY_SECS), std::vector<FeatureClass>{F::SixtySeconds});
    EXPECT_EQ(Overs::SUPER_SIXTY_SECS_HARD.pace, 3);
    EXPECT_TRUE(same(Overs::SUPER_SIXTY_SECS_HARD.deliveries, FAST));
    EXPECT_TRUE(same(Overs::SUPER_SIXTY_SECS_HARD.sixthBallDeliveries, FAST));
    EXPECT_EQ(features(Overs::SUPER_SIXTY_SECS_HARD), std::vector<FeatureClass>{F::SixtySeconds});
}

TEST(OversTest, DrawsAreWholePartOfCountTimesR) {
    // Level 38 draws from the 13 difficult fast ids.
    const Over& over = Overs::OVERS[37];
    // The index is the whole part of 13 * r: 0.5 gives 6.5, so entry 6, which is 3321. The two
    // cases around 3 / 13 pin the step from entry 2 to entry 3, where an r just below still draws
    // 3133.
    const std::pair<double, std::int32_t> cases[] = {
        {0.0, 3121}, {0.9999999, 3322}, {3.0 / 13, 3221}, {3.0 / 13 - 1e-9, 3133}, {0.5, 3321}};
    for (const auto& [r, id] : cases) {
        ScriptedRandom random({r});
        EXPECT_EQ(over.getRandomDelivery(random), id) << r;
        // The same id is expected because level 38 has one set for both draws.
        EXPECT_EQ(over.getRandomSuperSixthDelivery(random), id) << r;
    }
}

TEST(OversTest, SixthBallSetIsItsOwnDraw) {
    // 0.99 picks the last entry of either slow set: 0.99 * 11 = 10.89 gives entry 10, 1233, and
    // 0.99 * 3 = 2.97 gives entry 2, 1232.
    ScriptedRandom random({0.99});
    // Level 7: slow over, sixth ball from the slow straight set.
    EXPECT_EQ(Overs::OVERS[6].getRandomDelivery(random), 1233);
    EXPECT_EQ(Overs::OVERS[6].getRandomSuperSixthDelivery(random), 1232);
    // Level 8's ordinary draw comes from the whole fast set.
    EXPECT_EQ(Overs::OVERS[7].getRandomDelivery(random), 3322);
}

TEST(OversTest, StrayRandomValuesStillDrawAnId) {
    const Over& over = Overs::OVERS[0];
    // These lie outside the range from 0 to just under 1. With four ids, 1.0 would give index 4,
    // one past the end, and -0.5 would give -2; the draw has to land on the first or last id
    // instead.
    for (double r : {-0.5, 1.0, 7.0}) {
        ScriptedRandom random({r});
        const std::int32_t id = over.getRandomDelivery(random);
        EXPECT_TRUE(id == Overs::DELIVERIES_MEDIUM.front() || id == Overs::DELIVERIES_MEDIUM.back()) << r;
    }
}
