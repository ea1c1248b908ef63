/*
 * Checks the tables that turn a press into a result. A press time becomes a slot through
 * timingSlot, the slot selects a result and its runs in one of seven table pairs, and the delivery
 * id with the chosen side selects a stroke and an outcome through hitRow. For a ball that hits the
 * bat, shotResults then lists the flights for that stroke and number of runs. The expected values
 * are written out here, and the tests also cover what happens outside each table: late or absurd
 * times, unknown ids and malformed names.
 */
#include "config/Strokes.hpp"

#include "support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// The delivery ids that the tests below walk through. The tens digit gives the line, 2 or 3, on
// which the expected bat side depends.
constexpr int BOWLED_IDS[] = {1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232,
                              1233, 2122, 2132, 2222, 2232, 3022, 3032, 3121, 3122, 3123,
                              3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322};

// Holds pointers rather than copies, so the tests can compare the addresses of the real tables as
// well as their contents.
struct Pair {
    const char* name;
    const Strokes::HitResultArray* results;
    const Strokes::HitScoreArray* scores;
};

const Pair PAIRS[] = {
    {"HIT_", &Strokes::HIT_RESULT_ARRAY, &Strokes::HIT_SCORE_ARRAY},
    {"EASY_", &Strokes::EASY_HIT_RESULT_ARRAY, &Strokes::EASY_HIT_SCORE_ARRAY},
    {"NOSTUMPS_", &Strokes::NOSTUMPS_HIT_RESULT_ARRAY, &Strokes::NOSTUMPS_HIT_SCORE_ARRAY},
    {"NOSTUMPS_EASY_", &Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, &Strokes::NOSTUMPS_EASY_HIT_SCORE_ARRAY},
    {"GOLF_", &Strokes::GOLF_HIT_RESULT_ARRAY, &Strokes::GOLF_HIT_SCORE_ARRAY},
    {"SUPERBAT_", &Strokes::SUPERBAT_HIT_RESULT_ARRAY, &Strokes::SUPERBAT_HIT_SCORE_ARRAY},
    {"SUPERBAT_EASY_", &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY, &Strokes::SUPERBAT_EASY_HIT_SCORE_ARRAY},
};

// Gives one comma-separated string, so a single comparison checks the names, their number and
// their order; an empty list gives an empty string.
std::string joined(std::span<const std::string_view> names) {
    std::string out;
    for (auto name : names) out += (out.empty() ? "" : ",") + std::string(name);
    return out;
}

}  // namespace

// Slot per pair as "result/runs", slots 0 to 10.
TEST(StrokesTest, TimingTablesHoldTheirSlots) {
    // Rows follow the order of PAIRS and are matched by position, so a new pair needs its row at
    // the same place. The plain and no-stumps rows differ only in the runs for an edge, 0 against
    // 2, while their results are equal.
    const std::vector<std::string> expected = {
        "Miss/0 Edge/0 Two/2 Three/3 Four/4 Six/6 Four/4 Three/3 Two/2 Edge/0 Miss/0",
        "Edge/0 Two/2 Three/3 Four/4 Six/6 Six/6 Six/6 Four/4 Three/3 Two/2 Edge/0",
        "Miss/0 Edge/2 Two/2 Three/3 Four/4 Six/6 Four/4 Three/3 Two/2 Edge/2 Miss/0",
        "Edge/2 Two/2 Three/3 Four/4 Six/6 Six/6 Six/6 Four/4 Three/3 Two/2 Edge/2",
        "Miss/0 Miss/0 Edge/0 Four/4 Six/6 Six/6 Six/6 Four/4 Edge/0 Miss/0 Miss/0",
        "Edge/0 Two/2 Three/3 Four/4 Six/6 Six/6 Six/6 Four/4 Three/3 Two/2 Edge/0",
        "Two/2 Three/3 Four/4 Six/6 Six/6 Six/6 Six/6 Six/6 Four/4 Three/3 Two/2",
    };
    for (std::size_t p = 0; p < std::size(PAIRS); ++p) {
        std::string row;
        for (int slot = 0; slot < 11; ++slot)
            row += (slot ? " " : "") + std::string(Strokes::resultOfSlot(*PAIRS[p].results, slot)) + "/" +
                   std::to_string(Strokes::scoreOfSlot(*PAIRS[p].scores, slot));
        EXPECT_EQ(row, expected[p]) << PAIRS[p].name;
    }
}

TEST(StrokesTest, SlotFiveIsASixAndSlotsOutsideTheTableMissInEveryPair) {
    for (const auto& pair : PAIRS) {
        EXPECT_EQ(Strokes::resultOfSlot(*pair.results, 5), Strokes::RESULT_SIX) << pair.name;
        EXPECT_EQ(Strokes::scoreOfSlot(*pair.scores, 5), 6) << pair.name;
        // Slots 0 to 10 are the table; -1 and 11 are the nearest ones outside it. They must be
        // caught before any indexing, since late and early presses do produce such slots.
        for (int slot : {-1, 11, -30, 12, 13, 20}) {
            EXPECT_EQ(Strokes::resultOfSlot(*pair.results, slot), Strokes::RESULT_MISS) << pair.name << slot;
            EXPECT_EQ(Strokes::scoreOfSlot(*pair.scores, slot), 0) << pair.name << slot;
        }
    }
}

// The modifiers tell the pair in force by identity, so equal tables must stay
// separate objects.
TEST(StrokesTest, EveryTimingTableIsItsOwnObject) {
    // Addresses are kept as const void* so that result and score tables, which have different
    // types, fit into one set. Seven pairs must give 14 different addresses.
    std::set<const void*> tables;
    for (const auto& pair : PAIRS) {
        tables.insert(pair.results);
        tables.insert(pair.scores);
    }
    EXPECT_EQ(tables.size(), 2 * std::size(PAIRS));

    // Here == compares contents. These tables are equal slot by slot, which is why the address
    // check above matters: merging two of them would change no result but would make the pairs
    // indistinguishable.
    EXPECT_EQ(Strokes::NOSTUMPS_HIT_RESULT_ARRAY, Strokes::HIT_RESULT_ARRAY);
    EXPECT_EQ(Strokes::SUPERBAT_HIT_RESULT_ARRAY, Strokes::EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, Strokes::EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(Strokes::SUPERBAT_HIT_SCORE_ARRAY, Strokes::EASY_HIT_SCORE_ARRAY);
}

TEST(StrokesTest, PressTimesGiveTheirSlots) {
    // Slots are counted at 48 * 0.6 = 28.8 per second, so one slot lasts about 0.0347 seconds.
    const double slotLength = 1 / (48 * 0.6);
    for (int pace = 1; pace <= 3; ++pace) {
        const double window = Strokes::HIT_START_ARRAY[pace][0];
        for (int slot = -3; slot <= 13; ++slot) {
            const double centre = window + slot * slotLength;
            EXPECT_EQ(Strokes::timingSlot(centre, window), slot) << pace << " centre " << slot;
            // Slot n is centred on window + n slot lengths and reaches half a length to either
            // side, so 0.49 of a length early or late must not change it.
            EXPECT_EQ(Strokes::timingSlot(centre - 0.49 * slotLength, window), slot) << pace << " early " << slot;
            EXPECT_EQ(Strokes::timingSlot(centre + 0.49 * slotLength, window), slot) << pace << " late " << slot;
        }
        // Half a slot before the window opens is still slot 0; a shade earlier is -1.
        EXPECT_EQ(Strokes::timingSlot(window - 0.5 * slotLength + 1e-12, window), 0) << pace;
        // The tiny margins keep rounding errors in the times from deciding the case. Just past
        // -0.5 slots rounds to 0, just short of it to -1.
        EXPECT_EQ(Strokes::timingSlot(window - 0.5 * slotLength - 1e-9, window), -1) << pace;
    }
}

TEST(StrokesTest, PressJustBeforeAFastBallArrivesIsTooLate) {
    const double window = Strokes::HIT_START_ARRAY[3][0];
    const double atBat = window + Strokes::HIT_START_ARRAY[3][1];
    // The last value is 2.4 slots before the ball arrives. For it to round to slot 11 or later,
    // the bat has to be at least 12.9 slots after the start of the window.
    for (double before : {0.01, 0.05, 2.4 / 28.8}) {
        const int slot = Strokes::timingSlot(atBat - before, window);
        EXPECT_GE(slot, 11) << before;
        // This table has no miss in slots 0 to 10, so a miss here can only come from the slot
        // being outside the table.
        EXPECT_EQ(Strokes::resultOfSlot(Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY, slot), Strokes::RESULT_MISS);
    }
}

TEST(StrokesTest, TimingSlotHalvesGoUp) {
    // With the window at 0, frames / rate gives the product back exactly.
    const double rate = 48 * 0.6;
    // The slot is the floor of frames + 0.5, so negative halves go up too: -1.5 gives -1 and -0.5
    // gives 0, where rounding away from zero would give -2 and -1.
    const std::pair<double, int> cases[] = {{0.5, 1}, {1.5, 2}, {-0.5, 0}, {-1.5, -1}, {4.5, 5}, {10.5, 11}};
    for (const auto& [frames, slot] : cases) {
        // Guards the cases themselves: if the product were off by one bit, rounding error and not
        // the rule for halves would decide the slot.
        ASSERT_EQ(rate * (frames / rate), frames);
        EXPECT_EQ(Strokes::timingSlot(frames / rate, 0), slot) << frames;
    }
}

TEST(StrokesTest, TimesFarFromTheWindowMissWithoutOverflow) {
    // 1e12 seconds is 2.88e13 slots, more than a 32-bit int holds, and NaN has no integer value.
    // Converting either directly to int is undefined, so timingSlot has to deal with them first.
    for (double time : {1e12, -1e12, std::nan("")}) {
        const int slot = Strokes::timingSlot(time, 0.38);
        // Which slot comes back is left open; it only has to lie outside 0 to 10, where the tables
        // give a miss.
        EXPECT_TRUE(slot < 0 || slot > 10) << time;
    }
}

TEST(StrokesTest, PressingTheSideOfTheLineHitsTheBatForEveryBowledId) {
    for (int id : BOWLED_IDS) {
        const Strokes::StrokeRow* row = Strokes::hitRow("hit_" + std::to_string(id));
        ASSERT_NE(row, nullptr) << id;
        // The tens digit: 1131 / 10 = 113, and 113 % 10 = 3, so the right side has to hit the bat;
        // 1121 gives 2 and the left side.
        const int line = id / 10 % 10;
        const int side = line == 2 ? Strokes::SHOT_LEFT : Strokes::SHOT_RIGHT;
        EXPECT_EQ((*row)[side].outcome, ShotOutcome::BALL_HITS_BAT) << id;
    }
}

TEST(StrokesTest, StrokeRowsAsBowled) {
    // One row of the stroke table: the shots for each side as joined() writes them, the outcome of
    // each side, and the outcome when no side is pressed. For 3321, left is a Hook0 that hits the
    // bat, while right or no press ends in a hit on the head.
    struct Expected {
        int id;
        const char* left;
        int leftOutcome;
        const char* right;
        int rightOutcome;
        int noShotOutcome;
    };
    constexpr int BAT = ShotOutcome::BALL_HITS_BAT, MISS = ShotOutcome::BALL_MISSES,
                  BODY = ShotOutcome::BALL_HITS_BODY, HEAD = ShotOutcome::BALL_HITS_HEAD;
    const Expected rows[] = {
        {1121, "Swab0", BAT, "Offdrive0,Sweep0", BAT, MISS},    {1122, "Swab0", BAT, "Sweep0", BAT, BODY},
        {1123, "Swab0", BAT, "Sweep0", BAT, MISS},              {1131, "Swab0", MISS, "Offdrive0", BAT, MISS},
        {1133, "Swab0", MISS, "Offdrive0,Sweep0", BAT, MISS},   {1221, "Pull0", BAT, "Cut0", BODY, BODY},
        {1222, "Pull0", BAT, "Cut0", BODY, BODY},               {1223, "Pull0", BAT, "Cut0", BAT, MISS},
        {1231, "Pull0", MISS, "Cut0", BAT, MISS},               {1232, "Pull0", MISS, "Cut0", BAT, MISS},
        {1233, "Pull0", MISS, "Cut0", BAT, MISS},               {2122, "Swab0", BAT, "Offdrive0", BODY, MISS},
        {2132, "Swab0", MISS, "Offdrive0", BAT, MISS},          {2222, "Pull0", BAT, "Cut0", BODY, BODY},
        {2232, "Pull0", MISS, "Cut0", BAT, MISS},               {3022, "Pull0", BAT, "Cut0", BODY, MISS},
        {3032, "Pull0", MISS, "Cut0", BAT, MISS},               {3121, "Glance0,Swab0", BAT, "Offdrive0", BODY, MISS},
        {3122, "Glance0,Swab0", BAT, "Offdrive0", BODY, MISS},  {3123, "Glance0,Swab0", BAT, "Offdrive0", BODY, MISS},
        {3132, "Glance0,Swab0", MISS, "Offdrive0", BAT, MISS},  {3133, "Glance0,Swab0", MISS, "Offdrive0", BAT, MISS},
        {3221, "Pull0", BAT, "Cut0", BODY, MISS},               {3222, "Pull0", BAT, "Cut0", BODY, BODY},
        {3223, "Pull0", BAT, "Cut0", BODY, BODY},               {3232, "Pull0", MISS, "Cut0", BAT, MISS},
        {3233, "Pull0", MISS, "Cut0", BAT, MISS},               {3321, "Hook0", BAT, "Cut0", HEAD, HEAD},
        {3322, "Hook0", BAT, "Cut0", HEAD, HEAD},
    };
    // Keeps this list as long as BOWLED_IDS, so that an id added there is not forgotten here.
    ASSERT_EQ(std::size(rows), std::size(BOWLED_IDS));
    for (const auto& e : rows) {
        const Strokes::StrokeRow* row = Strokes::hitRow(e.id);
        ASSERT_NE(row, nullptr) << e.id;
        // Lookup by number and by name must end at the same object, not merely at equal rows.
        EXPECT_EQ(row, Strokes::hitRow("hit_" + std::to_string(e.id))) << e.id;
        EXPECT_EQ(joined((*row)[Strokes::SHOT_LEFT].shots), e.left) << e.id;
        EXPECT_EQ((*row)[Strokes::SHOT_LEFT].outcome, e.leftOutcome) << e.id;
        EXPECT_EQ(joined((*row)[Strokes::SHOT_RIGHT].shots), e.right) << e.id;
        EXPECT_EQ((*row)[Strokes::SHOT_RIGHT].outcome, e.rightOutcome) << e.id;
        EXPECT_EQ(joined((*row)[Strokes::SHOT_NONE].shots), "Stance") << e.id;
        EXPECT_EQ((*row)[Strokes::SHOT_NONE].outcome, e.noShotOutcome) << e.id;
    }
    EXPECT_EQ(Strokes::hitRow(3321), &Strokes::hit_3321);
}

TEST(StrokesTest, NoRowForOtherNames) {
    // Each name breaks one part of the pattern: an id without a row, too few or too many digits,
    // another prefix, a letter among the digits, or capitals.
    for (std::string_view name : {"hit_1124", "hit_4121", "hit_112", "hit_11211", "C_1121", "bounce1121", "",
                                  "hit_11a1", "HIT_1121", "hit_0000"})
        EXPECT_EQ(Strokes::hitRow(name), nullptr) << name;
    // -1121 and 11210 contain a valid id, so dropping the sign or cutting to four digits would
    // wrongly find a row.
    for (int id : {0, -1121, 1124, 9999, 11210}) EXPECT_EQ(Strokes::hitRow(id), nullptr) << id;
}

TEST(StrokesTest, RandomShotIsDrawnByWholePartOfCountTimesR) {
    // One value is used per draw, in this order. With two shots the index is the whole part of 2 *
    // r: 0.49 gives 0.98, so entry 0, and 0.5 gives exactly 1, so entry 1.
    ScriptedRandom random({0.0, 0.49, 0.5, 0.999999});
    const ShotOutcome& right = Strokes::hit_1121[Strokes::SHOT_RIGHT];
    EXPECT_EQ(right.getRandomShot(random), "Offdrive0");
    EXPECT_EQ(right.getRandomShot(random), "Offdrive0");
    EXPECT_EQ(right.getRandomShot(random), "Sweep0");
    EXPECT_EQ(right.getRandomShot(random), "Sweep0");
}

// The rows are fixed at compile time: no ball leaves anything in them for
// the next one, whatever the order of the games in a process.
static_assert(std::is_const_v<decltype(Strokes::hit_1121)>);
// The pointer type is stripped first because the const that matters is on the row pointed to;
// decltype does not call hitRow.
static_assert(std::is_const_v<std::remove_pointer_t<decltype(Strokes::hitRow(1121))>>);

TEST(StrokesTest, ShotResultsNameEveryFlightAfterTheBatOnce) {
    std::set<std::string_view> names;
    std::size_t count = 0;
    for (const auto& [stroke, cells] : Strokes::shotResults) {
        // Cells are indexed by runs, 0 to 6. No slot scores 1 or 5, so those two cells stay empty
        // while the other five must have at least one flight to draw.
        EXPECT_TRUE(cells[1].empty()) << stroke;
        EXPECT_TRUE(cells[5].empty()) << stroke;
        for (int runs : {0, 2, 3, 4, 6}) {
            EXPECT_FALSE(cells[runs].empty()) << stroke << " " << runs;
            for (auto name : cells[runs]) {
                // Drops the last character of the stroke, so "Pull0" gives the prefix "Pull" that
                // "PullFour1" has to start with.
                EXPECT_TRUE(name.starts_with(stroke.substr(0, stroke.size() - 1))) << name;
                names.insert(name);
                ++count;
            }
        }
    }
    EXPECT_EQ(Strokes::shotResults.size(), 7u);
    EXPECT_EQ(count, 85u);
    // The set drops duplicates and the counter does not, so both being 85 proves that no flight is
    // listed twice.
    EXPECT_EQ(names.size(), 85u);
}

TEST(StrokesTest, EveryStrokeThatCanHitHasFlights) {
    for (int id : BOWLED_IDS) {
        for (const ShotOutcome& entry : *Strokes::hitRow(id)) {
            // Only strokes that reach the bat need flights after it. The Cut0 of 1221 ends on the
            // body and is skipped there, but 1223 hits the bat with Cut0, so that stroke is
            // checked after all.
            if (entry.outcome != ShotOutcome::BALL_HITS_BAT) continue;
            for (auto shot : entry.shots) EXPECT_TRUE(Strokes::shotResults.contains(shot)) << id << shot;
        }
    }
}

TEST(StrokesTest, ShotResultCellsByRuns) {
    const auto& pull = Strokes::shotResults.at("Pull0");
    // The index is the number of runs, not a position among the filled cells: pull[4] holds the
    // flights for a four.
    EXPECT_EQ(joined(pull[4]), "PullFour1,PullFour2");
    EXPECT_EQ(joined(Strokes::shotResults.at("Hook0")[0]), "HookEdge0,HookEdge1,HookEdge2");
    // Numbers in the flight names need not start at 0: the only three for this stroke is
    // CutThree2.
    EXPECT_EQ(joined(Strokes::shotResults.at("Cut0")[3]), "CutThree2");
    EXPECT_EQ(joined(Strokes::shotResults.at("Sweep0")[6]), "SweepSix0,SweepSix1,SweepSix2");
}
