/*
 * Answers three questions about a ball: which strokes a delivery id allows and what each does to
 * the ball, which timing slot a press falls in, and which flights can follow a stroke. The stroke
 * rows are constants over shared name lists, and a table of pointers filled at compile time leads
 * from an id or a "hit_" name to its row. The stroke names in the rows serve again as keys of
 * shotResults. Separately, timingSlot yields the index that resultOfSlot and scoreOfSlot read. The
 * functions change no state.
 */
#include "config/Strokes.hpp"

#include <cmath>
#include <utility>

namespace {

using Names = std::span<const std::string_view>;

// Stroke lists, each shared by the rows that play it.
constexpr std::array<std::string_view, 1> STANCE{"Stance"};
// Apart from "Stance", the names in these lists must be spelled exactly as the keys of
// shotResults, or the flights of a stroke are not found.
constexpr std::array<std::string_view, 1> SWAB{"Swab0"};
constexpr std::array<std::string_view, 1> SWEEP{"Sweep0"};
constexpr std::array<std::string_view, 1> OFFDRIVE{"Offdrive0"};
constexpr std::array<std::string_view, 1> PULL{"Pull0"};
constexpr std::array<std::string_view, 1> CUT{"Cut0"};
constexpr std::array<std::string_view, 1> HOOK{"Hook0"};
// With two names getRandomShot splits its draw in half: 0.4 gives 2 × 0.4 = 0.8, index 0,
// "Offdrive0"; 0.6 gives 1.2, index 1, "Sweep0".
constexpr std::array<std::string_view, 2> OFFDRIVE_SWEEP{"Offdrive0", "Sweep0"};
constexpr std::array<std::string_view, 2> GLANCE_SWAB{"Glance0", "Swab0"};

constexpr auto BAT = ShotOutcome::BALL_HITS_BAT;
constexpr auto MISS = ShotOutcome::BALL_MISSES;
constexpr auto BODY = ShotOutcome::BALL_HITS_BODY;
constexpr auto HEAD = ShotOutcome::BALL_HITS_HEAD;

// The order of the three entries is that of SHOT_LEFT, SHOT_RIGHT and SHOT_NONE, which index the
// row. A ShotOutcome keeps only a span, so the lists passed in must have static storage, as those
// above do.
constexpr Strokes::StrokeRow row(Names left, std::int32_t leftOutcome, Names right, std::int32_t rightOutcome,
                                 std::int32_t noShotOutcome) {
    return {ShotOutcome{left, leftOutcome}, ShotOutcome{right, rightOutcome}, ShotOutcome{STANCE, noShotOutcome}};
}

}  // namespace

// The third digit decides much of a row. With 3 there, the left stroke misses, the right one meets
// the bat and no shot is a miss. With 2, the left stroke meets the bat, while the right one and no
// shot vary from row to row: in 1122 a ball left alone hits the body, in 1123 it misses.
constexpr Strokes::StrokeRow Strokes::hit_1121 = row(SWAB, BAT, OFFDRIVE_SWEEP, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1122 = row(SWAB, BAT, SWEEP, BAT, BODY);
constexpr Strokes::StrokeRow Strokes::hit_1123 = row(SWAB, BAT, SWEEP, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1131 = row(SWAB, MISS, OFFDRIVE, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1133 = row(SWAB, MISS, OFFDRIVE_SWEEP, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1221 = row(PULL, BAT, CUT, BODY, BODY);
constexpr Strokes::StrokeRow Strokes::hit_1222 = row(PULL, BAT, CUT, BODY, BODY);
constexpr Strokes::StrokeRow Strokes::hit_1223 = row(PULL, BAT, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1231 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1232 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_1233 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_2122 = row(SWAB, BAT, OFFDRIVE, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_2132 = row(SWAB, MISS, OFFDRIVE, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_2222 = row(PULL, BAT, CUT, BODY, BODY);
constexpr Strokes::StrokeRow Strokes::hit_2232 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3022 = row(PULL, BAT, CUT, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3032 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3121 = row(GLANCE_SWAB, BAT, OFFDRIVE, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3122 = row(GLANCE_SWAB, BAT, OFFDRIVE, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3123 = row(GLANCE_SWAB, BAT, OFFDRIVE, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3132 = row(GLANCE_SWAB, MISS, OFFDRIVE, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3133 = row(GLANCE_SWAB, MISS, OFFDRIVE, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3221 = row(PULL, BAT, CUT, BODY, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3222 = row(PULL, BAT, CUT, BODY, BODY);
constexpr Strokes::StrokeRow Strokes::hit_3223 = row(PULL, BAT, CUT, BODY, BODY);
constexpr Strokes::StrokeRow Strokes::hit_3232 = row(PULL, MISS, CUT, BAT, MISS);
constexpr Strokes::StrokeRow Strokes::hit_3233 = row(PULL, MISS, CUT, BAT, MISS);
// The rows of second digit 3 are the only ones with the hook and the only ones where the ball can
// hit the head: on the right stroke and with no shot at all.
constexpr Strokes::StrokeRow Strokes::hit_3321 = row(HOOK, BAT, CUT, HEAD, HEAD);
constexpr Strokes::StrokeRow Strokes::hit_3322 = row(HOOK, BAT, CUT, HEAD, HEAD);

namespace {

// Every digit of a bowled id is 0 to 3, so four base-4 digits index the rows.
constexpr int rowIndex(int pace, int length, int line, int swing) {
    return ((pace * 4 + length) * 4 + line) * 4 + swing;
}

// Entries start as null and only the ids listed here are filled, so a lookup of any other id gives
// nullptr. A new row has to be added to this list too: left out, it still compiles but hitRow
// never finds it.
constexpr std::array<const Strokes::StrokeRow*, 256> ROWS_BY_DIGITS = [] {
    std::array<const Strokes::StrokeRow*, 256> rows{};
    const std::pair<int, const Strokes::StrokeRow*> named[] = {
        {1121, &Strokes::hit_1121}, {1122, &Strokes::hit_1122}, {1123, &Strokes::hit_1123},
        {1131, &Strokes::hit_1131}, {1133, &Strokes::hit_1133}, {1221, &Strokes::hit_1221},
        {1222, &Strokes::hit_1222}, {1223, &Strokes::hit_1223}, {1231, &Strokes::hit_1231},
        {1232, &Strokes::hit_1232}, {1233, &Strokes::hit_1233}, {2122, &Strokes::hit_2122},
        {2132, &Strokes::hit_2132}, {2222, &Strokes::hit_2222}, {2232, &Strokes::hit_2232},
        {3022, &Strokes::hit_3022}, {3032, &Strokes::hit_3032}, {3121, &Strokes::hit_3121},
        {3122, &Strokes::hit_3122}, {3123, &Strokes::hit_3123}, {3132, &Strokes::hit_3132},
        {3133, &Strokes::hit_3133}, {3221, &Strokes::hit_3221}, {3222, &Strokes::hit_3222},
        {3223, &Strokes::hit_3223}, {3232, &Strokes::hit_3232}, {3233, &Strokes::hit_3233},
        {3321, &Strokes::hit_3321}, {3322, &Strokes::hit_3322},
    };
    // Splits the decimal id into its digits: 3022 becomes 3, 0, 2, 2 and goes to ((3 × 4 + 0) × 4
    // + 2) × 4 + 2 = 202.
    for (const auto& [id, stroke] : named)
        rows[rowIndex(id / 1000, id / 100 % 10, id / 10 % 10, id % 10)] = stroke;
    return rows;
}();

// Both hitRow overloads end here, so a name and an id with the same digits give the same pointer.
const Strokes::StrokeRow* rowOfDigits(int pace, int length, int line, int swing) {
    // The check must come before rowIndex, because a larger digit would spill into its neighbour:
    // 1, 1, 1, 7 gives 91, the entry of 1123.
    for (int digit : {pace, length, line, swing})
        if (digit < 0 || digit > 3) return nullptr;
    return ROWS_BY_DIGITS[rowIndex(pace, length, line, swing)];
}

// Flights after the bat, per stroke and runs.
constexpr std::array<std::string_view, 1> CUT_EDGE{"CutEdge2"};
constexpr std::array<std::string_view, 3> CUT_TWO{"CutTwo0", "CutTwo1", "CutTwo2"};
constexpr std::array<std::string_view, 1> CUT_THREE{"CutThree2"};
constexpr std::array<std::string_view, 3> CUT_FOUR{"CutFour0", "CutFour1", "CutFour2"};
constexpr std::array<std::string_view, 3> CUT_SIX{"CutSix0", "CutSix1", "CutSix2"};

constexpr std::array<std::string_view, 1> GLANCE_EDGE{"GlanceEdge1"};
constexpr std::array<std::string_view, 3> GLANCE_TWO{"GlanceTwo0", "GlanceTwo1", "GlanceTwo2"};
// A position in a list is not the number in the name: index 1 here is "GlanceThree2". The lists
// differ in length as well, so a choice has to go by the size of the span.
constexpr std::array<std::string_view, 2> GLANCE_THREE{"GlanceThree0", "GlanceThree2"};
constexpr std::array<std::string_view, 3> GLANCE_FOUR{"GlanceFour0", "GlanceFour1", "GlanceFour2"};
constexpr std::array<std::string_view, 3> GLANCE_SIX{"GlanceSix0", "GlanceSix1", "GlanceSix2"};

constexpr std::array<std::string_view, 3> HOOK_EDGE{"HookEdge0", "HookEdge1", "HookEdge2"};
constexpr std::array<std::string_view, 3> HOOK_TWO{"HookTwo0", "HookTwo1", "HookTwo2"};
constexpr std::array<std::string_view, 2> HOOK_THREE{"HookThree1", "HookThree2"};
constexpr std::array<std::string_view, 3> HOOK_FOUR{"HookFour0", "HookFour1", "HookFour2"};
constexpr std::array<std::string_view, 3> HOOK_SIX{"HookSix0", "HookSix1", "HookSix2"};

constexpr std::array<std::string_view, 2> OFFDRIVE_EDGE{"OffdriveEdge0", "OffdriveEdge2"};
constexpr std::array<std::string_view, 3> OFFDRIVE_TWO{"OffdriveTwo0", "OffdriveTwo1", "OffdriveTwo2"};
constexpr std::array<std::string_view, 2> OFFDRIVE_THREE{"OffdriveThree1", "OffdriveThree2"};
constexpr std::array<std::string_view, 3> OFFDRIVE_FOUR{"OffdriveFour0", "OffdriveFour1", "OffdriveFour2"};
constexpr std::array<std::string_view, 3> OFFDRIVE_SIX{"OffdriveSix0", "OffdriveSix1", "OffdriveSix2"};

constexpr std::array<std::string_view, 1> PULL_EDGE{"PullEdge1"};
constexpr std::array<std::string_view, 3> PULL_TWO{"PullTwo0", "PullTwo1", "PullTwo2"};
constexpr std::array<std::string_view, 1> PULL_THREE{"PullThree1"};
constexpr std::array<std::string_view, 2> PULL_FOUR{"PullFour1", "PullFour2"};
constexpr std::array<std::string_view, 3> PULL_SIX{"PullSix0", "PullSix1", "PullSix2"};

constexpr std::array<std::string_view, 1> SWAB_EDGE{"SwabEdge1"};
constexpr std::array<std::string_view, 3> SWAB_TWO{"SwabTwo0", "SwabTwo1", "SwabTwo2"};
constexpr std::array<std::string_view, 2> SWAB_THREE{"SwabThree0", "SwabThree2"};
constexpr std::array<std::string_view, 3> SWAB_FOUR{"SwabFour0", "SwabFour1", "SwabFour2"};
constexpr std::array<std::string_view, 3> SWAB_SIX{"SwabSix0", "SwabSix1", "SwabSix2"};

constexpr std::array<std::string_view, 1> SWEEP_EDGE{"SweepEdge2"};
constexpr std::array<std::string_view, 3> SWEEP_TWO{"SweepTwo0", "SweepTwo1", "SweepTwo2"};
constexpr std::array<std::string_view, 3> SWEEP_THREE{"SweepThree0", "SweepThree1", "SweepThree2"};
constexpr std::array<std::string_view, 3> SWEEP_FOUR{"SweepFour0", "SweepFour1", "SweepFour2"};
constexpr std::array<std::string_view, 3> SWEEP_SIX{"SweepSix0", "SweepSix1", "SweepSix2"};

// Puts each list at the index equal to its runs, with the edge at 0. The parameters share one
// type, so two swapped arguments would compile and give the wrong flights.
constexpr Strokes::ShotResultCells cells(Names edge, Names two, Names three, Names four, Names six) {
    return {edge, Names{}, two, three, four, Names{}, six};
}

}  // namespace

// "Stance" has no entry, and needs none for a bat hit: no row above gives BALL_HITS_BAT when no
// shot is played. A lookup must therefore allow for a missing key.
const std::unordered_map<std::string_view, Strokes::ShotResultCells> Strokes::shotResults{
    {"Cut0", cells(CUT_EDGE, CUT_TWO, CUT_THREE, CUT_FOUR, CUT_SIX)},
    {"Glance0", cells(GLANCE_EDGE, GLANCE_TWO, GLANCE_THREE, GLANCE_FOUR, GLANCE_SIX)},
    {"Hook0", cells(HOOK_EDGE, HOOK_TWO, HOOK_THREE, HOOK_FOUR, HOOK_SIX)},
    {"Offdrive0", cells(OFFDRIVE_EDGE, OFFDRIVE_TWO, OFFDRIVE_THREE, OFFDRIVE_FOUR, OFFDRIVE_SIX)},
    {"Pull0", cells(PULL_EDGE, PULL_TWO, PULL_THREE, PULL_FOUR, PULL_SIX)},
    {"Swab0", cells(SWAB_EDGE, SWAB_TWO, SWAB_THREE, SWAB_FOUR, SWAB_SIX)},
    {"Sweep0", cells(SWEEP_EDGE, SWEEP_TWO, SWEEP_THREE, SWEEP_FOUR, SWEEP_SIX)},
};

const Strokes::StrokeRow* Strokes::hitRow(std::string_view name) {
    constexpr std::string_view prefix = "hit_";
    // The length is tested first so that the four reads below stay inside the name; "hit_112" and
    // "hit_11210" both give nullptr.
    if (name.size() != prefix.size() + 4 || !name.starts_with(prefix)) return nullptr;
    // A character that is no digit comes out below 0 or above 9, which rowOfDigits turns away just
    // like 4 to 9.
    const auto digit = [&](std::size_t i) { return name[prefix.size() + i] - '0'; };
    return rowOfDigits(digit(0), digit(1), digit(2), digit(3));
}

const Strokes::StrokeRow* Strokes::hitRow(std::int32_t deliveryId) {
    // Keeps to four-digit ids, as the name form does. Ids such as 4121 pass here and are refused
    // by their digits in rowOfDigits.
    if (deliveryId < 1000 || deliveryId > 9999) return nullptr;
    return rowOfDigits(deliveryId / 1000, deliveryId / 100 % 10, deliveryId / 10 % 10, deliveryId % 10);
}

// A press 0.1 s after the window opens gives 28.8 × 0.1 = 2.88, slot 3, which HIT_RESULT_ARRAY
// reads as "Three". One 0.01 s before it gives −0.288, which still rounds to slot 0; 0.05 s before
// gives −1.44, slot −1, outside the tables.
std::int32_t Strokes::timingSlot(double ballTimePassed, double ballEntersHitWindow) {
    const double frames = FAST_FRAME_RATE * (ballTimePassed - ballEntersHitWindow);
    // Far outside the window (or no time at all): a slot no table holds, with no
    // overflowing conversion.
    constexpr double limit = 1e6;
    // NaN fails every comparison, so the negated form sends it here instead of on to the integer
    // conversion, which is undefined for it.
    if (!(frames > -limit)) return -static_cast<std::int32_t>(limit);
    if (!(frames < limit)) return static_cast<std::int32_t>(limit);
    const double whole = std::floor(frames);
    // frames − whole is exact, so a half goes up however large the slot.
    return static_cast<std::int32_t>(whole) + (frames - whole >= 0.5 ? 1 : 0);
}

std::string_view Strokes::resultOfSlot(const HitResultArray& results, std::int32_t slot) {
    if (slot < 0 || slot >= static_cast<std::int32_t>(results.size())) return RESULT_MISS;
    return results[static_cast<std::size_t>(slot)];
}

// Runs have their own table because they do not follow from the result: slot 1 is an edge in both
// HIT_RESULT_ARRAY and NOSTUMPS_HIT_RESULT_ARRAY, but scores 0 in the first pair and 2 in the
// second. Pass the score table that belongs to the result table in use.
std::int32_t Strokes::scoreOfSlot(const HitScoreArray& scores, std::int32_t slot) {
    if (slot < 0 || slot >= static_cast<std::int32_t>(scores.size())) return 0;
    return scores[static_cast<std::size_t>(slot)];
}
