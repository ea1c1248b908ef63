/*
 * Checks the key-frame flights of the ball after a stroke or a blow against one table of
 * expectations, AFTER_BAT. All tests but the one for the televisions walk that table and fetch
 * each timeline by the row's name through flight. The first test ties every row to its timeline
 * frame by frame; the later ones look across rows at totals, extreme positions and widths, and the
 * direction of travel. Each test keeps its tallies in local variables, so none needs another to
 * have run before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "config/FlightTestSupport.hpp"
#include "config/Timelines.hpp"
#include "events/EventNames.hpp"

using namespace flighttest;

namespace {

// Key numbers become seconds as k / RATE, and keyOf takes the same rate to turn a frame's time
// back into its key number.
constexpr double RATE = Timelines::SLOW_FRAME_RATE;

// One expected flight. Every frame position in a row is a key number, not an index into the
// timeline; the two differ once a row skips keys, as in "0-5,19", where key 19 is the seventh
// frame, index 6.
struct AfterBat {
    const char* name;
    // Ranges and single keys joined by commas, as parseKeys reads them: "0-5,19" stands for the
    // seven keys 0 to 5 and 19.
    const char* keys;
    int react;            // -1: none
    const char* other;    // "" or the event name
    // Read only when other is not empty; the 0 in the remaining rows is a filler and not key 0.
    int otherK;
    const char* ballNaN;  // "none", "all" or a range
    // Takes the same forms as ballNaN. A range may span keys the flight lacks, such as "5-19"
    // beside "0-5,19", because only the flight's own keys are ever looked up in it.
    const char* shadowNaN;
};

// A new flight needs more than a row here. The totals in the tests below (87 rows, 34 reactions at
// key 19, 30 separate final frames, the flights per stroke and so on) are counted over this table
// and have to move with it.
const AfterBat AFTER_BAT[] = {
    {"BlowBody", "0-36", -1, "", 0, "none", "all"},
    {"BlowSkull", "0-9", -1, "", 0, "none", "all"},
    {"CutEdge2", "0-5,19", 19, "hitStumps", 1, "5-19", "5-19"},
    {"CutFour0", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"CutFour1", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"CutFour2", "0-8,19", 19, "", 0, "8-19", "8-19"},
    {"CutSix0", "0-9,19", 19, "", 0, "9-19", "9-19"},
    {"CutSix1", "0-8,19", 19, "", 0, "8-19", "8-19"},
    {"CutSix2", "0-9,19", 19, "", 0, "9-19", "all"},
    {"CutThree2", "0-21,34", 34, "", 0, "12-34", "21-34"},
    {"CutTwo0", "0-26", 20, "", 0, "none", "7-26"},
    {"CutTwo1", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"CutTwo2", "0-25", 19, "", 0, "7-25", "none"},
    {"GlanceEdge1", "0-19", 19, "hitStumps", 1, "none", "all"},
    {"GlanceFour0", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"GlanceFour1", "0-47", 36, "", 0, "none", "13-47"},
    {"GlanceFour2", "0-29", 29, "", 0, "none", "13-29"},
    {"GlanceSix0", "0-9,19", 19, "", 0, "9-19", "all"},
    {"GlanceSix1", "0-42", 23, "", 0, "none", "28-42"},
    {"GlanceSix2", "0-47", 20, "", 0, "none", "28-47"},
    {"GlanceThree0", "0-72", 56, "", 0, "10-31", "none"},
    {"GlanceThree2", "0-21", 21, "", 0, "none", "all"},
    {"GlanceTwo0", "0-27", 27, "", 0, "none", "all"},
    {"GlanceTwo1", "0-61", 37, "", 0, "none", "all"},
    {"GlanceTwo2", "0-47", 39, "", 0, "none", "all"},
    {"HookEdge0", "0-85", 68, "hitStumps", 59, "5-49", "78-85"},
    {"HookEdge1", "0-16,19", 19, "hitStumps", 2, "16-19", "3-19"},
    {"HookEdge2", "0-31", 21, "hitStumps", 2, "none", "all"},
    {"HookFour0", "0-20", 20, "", 0, "none", "13-20"},
    {"HookFour1", "0-49", 27, "", 0, "none", "17-49"},
    {"HookFour2", "0-66", 32, "", 0, "none", "20-66"},
    {"HookSix0", "0-9,19", 19, "", 0, "9-19", "all"},
    {"HookSix1", "0-42", 35, "", 0, "none", "none"},
    {"HookSix2", "0-101", 27, "", 0, "none", "51-101"},
    {"HookThree1", "0-78", 52, "", 0, "none", "16-78"},
    {"HookThree2", "0-13,19", 19, "", 0, "13-19", "13-19"},
    {"HookTwo0", "0-64", 60, "", 0, "5-33", "61-64"},
    {"HookTwo1", "0-62", 55, "", 0, "none", "all"},
    {"HookTwo2", "0-21", 21, "", 0, "none", "all"},
    {"OffdriveEdge0", "0-10,19", 19, "hitStumps", 1, "10-19", "all"},
    {"OffdriveEdge2", "0-15,19", 19, "hitStumps", 4, "15-19", "all"},
    {"OffdriveFour0", "0-39", 19, "", 0, "none", "9-39"},
    {"OffdriveFour1", "0-39", 19, "", 0, "none", "9-39"},
    {"OffdriveFour2", "0-54", 44, "", 0, "9-24", "50-54"},
    {"OffdriveSix0", "0-85", 62, "", 0, "none", "79-85"},
    {"OffdriveSix1", "0-80", 52, "", 0, "none", "78-80"},
    {"OffdriveSix2", "0-112", 63, "smashTvRight", 72, "none", "74-112"},
    {"OffdriveThree1", "0-69", 54, "", 0, "none", "17-69"},
    {"OffdriveThree2", "0-12,19", 19, "", 0, "12-19", "12-19"},
    {"OffdriveTwo0", "0-64", 44, "", 0, "none", "all"},
    {"OffdriveTwo1", "0-35", 35, "", 0, "none", "all"},
    {"OffdriveTwo2", "0-79", 56, "", 0, "none", "all"},
    {"PullEdge1", "0-8,19", 19, "hitStumps", 1, "8-19", "all"},
    {"PullFour1", "0-43", 22, "", 0, "none", "11-43"},
    {"PullFour2", "0-60", 23, "", 0, "none", "30-60"},
    {"PullSix0", "0-11,19", 19, "", 0, "11-19", "all"},
    {"PullSix1", "0-42", 35, "", 0, "none", "36-42"},
    {"PullSix2", "0-101", 27, "", 0, "none", "51-101"},
    {"PullThree1", "0-28", 28, "", 0, "none", "27-28"},
    {"PullTwo0", "0-62", 57, "", 0, "none", "all"},
    {"PullTwo1", "0-17,19", 19, "", 0, "17-19", "all"},
    {"PullTwo2", "0-60", 48, "", 0, "none", "all"},
    {"SweepEdge2", "0-5,19", 19, "hitStumps", 1, "5-19", "5-19"},
    {"SweepFour0", "0-10,19", 19, "", 0, "10-19", "9-19"},
    {"SweepFour1", "0-7,19", 19, "", 0, "7-19", "7-19"},
    {"SweepFour2", "0-8,19", 19, "", 0, "8-19", "8-19"},
    {"SweepSix0", "0-12,19", 19, "", 0, "12-19", "12-19"},
    {"SweepSix1", "0-8,14", 14, "", 0, "8-14", "8-14"},
    {"SweepSix2", "0-9,19", 19, "", 0, "9-19", "all"},
    {"SweepThree0", "0-12,19", 19, "", 0, "12-19", "all"},
    {"SweepThree1", "0-19", 19, "", 0, "18-19", "all"},
    {"SweepThree2", "0-20", 20, "", 0, "12-20", "none"},
    {"SweepTwo0", "0-26", 26, "", 0, "none", "7-26"},
    {"SweepTwo1", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"SweepTwo2", "0-25", 25, "", 0, "7-25", "none"},
    {"SwabEdge1", "0-19", 19, "hitStumps", 2, "none", "all"},
    {"SwabFour0", "0-33", 33, "", 0, "none", "10-33"},
    {"SwabFour1", "0-47", 36, "", 0, "none", "13-47"},
    {"SwabFour2", "0-47", 36, "", 0, "none", "13-47"},
    {"SwabSix0", "0-83", 42, "", 0, "none", "50-83"},
    {"SwabSix1", "0-61", 37, "smashTvLeft", 61, "none", "30-61"},
    {"SwabSix2", "0-10,19", 19, "", 0, "10-19", "10-19"},
    {"SwabThree0", "0-72", 63, "", 0, "10-31", "none"},
    {"SwabThree2", "0-21", 21, "", 0, "none", "all"},
    {"SwabTwo0", "0-27", 27, "", 0, "none", "all"},
    {"SwabTwo1", "0-61", 37, "", 0, "none", "all"},
    {"SwabTwo2", "0-47", 39, "", 0, "none", "all"},
};

// Tells whether key k lies in a hidden stretch. "all" is answered from the flight's own keys,
// while any other text goes to parseKeys. That includes "none", which has no branch here and so
// relies on parseKeys giving back a set without k.
bool covered(const char* range, int k, const std::set<int>& keys) {
    if (std::string_view(range) == "all") return keys.count(k) > 0;
    return parseKeys(range).count(k) > 0;
}

// The two Blow rows have no bat stroke, so tests about strokes or reactions have to leave them out
// or expect something else of them.
bool isStroke(std::string_view name) { return !name.starts_with("Blow"); }

// Cuts the name off where the result word begins, which also drops the trailing digit: "CutThree2"
// gives "Cut" and "OffdriveSix1" gives "Offdrive". A name holding none of the five words, such as
// "BlowBody", gives an empty string, and callers use that to skip it.
std::string strokeOf(std::string_view name) {
    for (const char* result : {"Edge", "Two", "Three", "Four", "Six"})
        if (auto at = name.find(result); at != std::string_view::npos) return std::string(name.substr(0, at));
    return "";
}

}  // namespace

TEST(AfterBatFlights, HaveTheirKeyFramesEventsAndHiddenStretches) {
    // Pins the number of rows, so a row dropped from the table fails here instead of quietly
    // shrinking what the loops below cover.
    ASSERT_EQ(std::size(AFTER_BAT), 87u);
    for (const AfterBat& c : AFTER_BAT) {
        SCOPED_TRACE(c.name);
        const Timelines::Timeline& frames = flight(c.name);
        const std::set<int> keys = parseKeys(c.keys);
        // Has to be fatal: the loop below steps the key iterator once per frame, and with more
        // frames than keys it would run past the end of the set.
        ASSERT_EQ(frames.size(), keys.size());
        // std::set iterates in ascending order, so pairing its keys with the frames one by one
        // also requires the timeline to be in time order.
        auto key = keys.begin();
        for (const BallFrame& f : frames) {
            const int k = *key++;
            // The comparison is exact, which works only if the timeline's times come out as the
            // very same double as k / RATE; a rounded time in seconds would fail.
            EXPECT_EQ(f.time, k / RATE) << "k " << k;
            std::string_view expected = "";
            if (k == c.react) expected = EventNames::REACT_TO_SHOT;
            // Comes second, so it would win over the reaction if both fell on one key. No row does
            // that: OffdriveSix2, for one, reacts at 63 and has its other event at 72.
            if (*c.other && k == c.otherK) expected = c.other;
            EXPECT_EQ(f.event, expected) << "k " << k;
            // Checked in both directions: a ball drawn inside the hidden stretch fails, and so
            // does one missing outside it. The shadow is held to the same rule on the next line.
            EXPECT_EQ(ballDrawn(f), !covered(c.ballNaN, k, keys)) << "k " << k;
            EXPECT_EQ(shadowDrawn(f), !covered(c.shadowNaN, k, keys)) << "k " << k;
        }
    }
}

TEST(AfterBatFlights, ShadowsAreMissingOrKeptAsTheArtHasThem) {
    int noShadow = 0, shadowThroughout = 0;
    for (const AfterBat& c : AFTER_BAT) {
        if (!isStroke(c.name)) continue;
        const Timelines::Timeline& frames = flight(c.name);
        // The bool results add 0 or 1 to the tallies. The totals agree with the table once the
        // Blow rows are left out: 29 strokes have shadowNaN "all" and 6 have "none".
        noShadow += std::none_of(frames.begin(), frames.end(), shadowDrawn);
        shadowThroughout += std::all_of(frames.begin(), frames.end(), shadowDrawn);
    }
    EXPECT_EQ(noShadow, 29);
    EXPECT_EQ(shadowThroughout, 6);
}

TEST(AfterBatFlights, EventCountsAreAsTheGameExpects) {
    // earliest and latest start outside the range of real keys, so the first reaction found
    // replaces both.
    int reactAt19 = 0, reactOnLast = 0, earliest = 1000, latest = -1, separateFinal = 0, hitStumps = 0;
    for (const AfterBat& c : AFTER_BAT) {
        const Timelines::Timeline& frames = flight(c.name);
        int reacts = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const BallFrame& f = frames[i];
            EXPECT_NE(f.event, EventNames::BOUNCE) << c.name;
            if (f.event == EventNames::HIT_WICKET) {
                ++hitStumps;
                // Compares key numbers: HookEdge0 hits the stumps at key 59 and reacts at 68.
                EXPECT_LT(keyOf(f, RATE), c.react) << c.name << ": the stumps go before the ball is dead";
            }
            // Everything below in this loop is for reactions only, so checks on other events have
            // to stand above this line.
            if (f.event != EventNames::REACT_TO_SHOT) continue;
            ++reacts;
            const int k = keyOf(f, RATE);
            earliest = std::min(earliest, k);
            latest = std::max(latest, k);
            reactAt19 += k == 19;
            // Compares indices and not keys, so a final frame after a gap counts as the last one
            // just like a regular one.
            reactOnLast += i + 1 == frames.size();
        }
        // A stroke has exactly one reaction and a blow has none, in line with the -1 in the Blow
        // rows.
        EXPECT_EQ(reacts, isStroke(c.name) ? 1 : 0) << c.name;
        // A final key frame standing apart from the regular ones.
        if (frames.size() >= 2 && keyOf(frames.back(), RATE) - keyOf(frames[frames.size() - 2], RATE) > 1) {
            // The gap is measured in keys: "0-5,19" ends with 19 - 5 = 14 and counts, while "0-36"
            // ends with a step of 1 and does not. The size test comes first because size() - 2
            // would wrap around for a timeline of one frame.
            ++separateFinal;
            EXPECT_EQ(frames.back().event, EventNames::REACT_TO_SHOT) << c.name;
            EXPECT_FALSE(ballDrawn(frames.back())) << c.name;
            EXPECT_FALSE(ballDrawn(frames[frames.size() - 2])) << c.name;
            // Its ball stops being drawn within the first half second.
            auto lastDrawn = std::find_if(frames.rbegin(), frames.rend(), ballDrawn);
            // The search runs from the back, so it finds the last drawn frame. Dereferencing it
            // needs at least one such frame, which these rows have, as none hides the ball at key
            // 0. The closest case is PullTwo1, last drawn at key 16, about 0.476 s at the roughly
            // 33.6 keys a second implied by the smash timings below.
            EXPECT_LT(lastDrawn->time, 0.5) << c.name;
        }
    }
    EXPECT_EQ(earliest, 14);
    EXPECT_EQ(latest, 68);
    EXPECT_EQ(reactAt19, 34);
    EXPECT_EQ(reactOnLast, 46);
    EXPECT_EQ(separateFinal, 30);
    EXPECT_EQ(hitStumps, 10);
}

TEST(AfterBatFlights, SmashesHappenAtTheTelevisions) {
    const Timelines::Timeline& right = flight("OffdriveSix2");
    // Indexing by key number works because this flight's keys run from 0 to 112 without a gap; in
    // a flight with skipped keys, index and key would part.
    const BallFrame& r = right[72];
    EXPECT_EQ(r.event, EventNames::SMASH_TV_RIGHT);
    EXPECT_EQ(r.ballX, 166.7);
    EXPECT_EQ(r.ballY, -109.35);
    // Key 63 is the reaction, so the smash follows it by nine keys, 9 / RATE, and 0.268 s is that
    // gap rounded to three places.
    EXPECT_NEAR(r.time - right[63].time, 0.268, 0.0005);

    const Timelines::Timeline& left = flight("SwabSix1");
    const BallFrame& l = left.back();
    EXPECT_EQ(keyOf(l, RATE), 61);
    EXPECT_EQ(l.event, EventNames::SMASH_TV_LEFT);
    EXPECT_EQ(l.ballX, -212.5);
    EXPECT_EQ(l.ballY, -101.25);
    // Here 24 keys lie between the reaction at 37 and the smash at 61, so the tolerance again only
    // covers the rounding of 24 / RATE.
    EXPECT_NEAR(l.time - left[37].time, 0.714, 0.0005);
}

TEST(AfterBatFlights, EdgesHitTheStumps) {
    // The stumps stand at x -27 to -3, y 44 to 140.
    for (const AfterBat& c : AFTER_BAT) {
        // The string_view makes this compare characters; two const char pointers would be compared
        // by address.
        if (std::string_view(c.other) != "hitStumps") continue;
        const Timelines::Timeline& frames = flight(c.name);
        auto it = std::find_if(frames.begin(), frames.end(),
                               [](const BallFrame& f) { return f.event == EventNames::HIT_WICKET; });
        // Fatal, because the checks below dereference it. A failure here ends the whole test, and
        // later rows are not looked at.
        ASSERT_NE(it, frames.end()) << c.name;
        EXPECT_GE(it->ballX, -27) << c.name;
        EXPECT_LE(it->ballX, -3) << c.name;
        EXPECT_GE(it->ballY, 44) << c.name;
        EXPECT_LE(it->ballY, 140) << c.name;
    }
}

TEST(AfterBatFlights, StartWhereTheirStrokeMeetsTheBall) {
    // Limits for the first frames of one stroke's flights. They are the exact extremes, not loose
    // bounds, so moving the outermost start inwards fails as well as moving it outwards.
    struct Range {
        int flights;
        double xMin, xMax, yMin, yMax, wMin, wMax;
        std::set<double> widths;  // empty: any width in range
    };
    // The flights add up to 85, which is the 87 rows less the two blows.
    const std::map<std::string, Range> STARTS = {
        {"Cut", {11, -3.4, 61.55, -109.3, 20.8, 10, 10.4, {10, 10.4}}},
        {"Glance", {12, -98.55, -28.35, -24.25, 82.15, 9.2, 10.8, {}}},
        {"Hook", {14, -94.95, -19.8, -92.7, 2.35, 9.2, 12, {}}},
        {"Offdrive", {13, -19.15, 49.85, -23.35, 99.8, 9.4, 14, {}}},
        {"Pull", {10, -96.45, -23.8, -45.85, 65.35, 9.2, 10, {9.2, 10}}},
        {"Swab", {12, -98.55, -0.35, -19.25, 88.15, 9.85, 10, {9.85, 10}}},
        {"Sweep", {13, -5.7, 19.55, -2.7, 44.3, 10, 10.4, {10, 10.4}}},
    };
    // Holds pointers into the timelines, so flight has to return a reference to a timeline that
    // outlives this map; a copy would leave the pointers dangling.
    std::map<std::string, std::vector<const BallFrame*>> byStroke;
    for (const AfterBat& c : AFTER_BAT)
        if (isStroke(c.name)) byStroke[strokeOf(c.name)].push_back(&flight(c.name).front());
    for (const auto& [stroke, range] : STARTS) {
        SCOPED_TRACE(stroke);
        // operator[] creates an empty list for a stroke no row has, and the size check below then
        // reports it before any extreme is compared.
        const auto& starts = byStroke[stroke];
        ASSERT_EQ(int(starts.size()), range.flights);
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9, wMin = 1e9, wMax = -1e9;
        for (const BallFrame* f : starts) {
            xMin = std::min(xMin, f->ballX), xMax = std::max(xMax, f->ballX);
            yMin = std::min(yMin, f->ballY), yMax = std::max(yMax, f->ballY);
            wMin = std::min(wMin, f->ballWidth), wMax = std::max(wMax, f->ballWidth);
            // Matches the width as an exact double, so 10.2 would fail for Cut although it lies
            // between 10 and 10.4.
            if (!range.widths.empty()) { EXPECT_EQ(range.widths.count(f->ballWidth), 1u) << f->ballWidth; }
        }
        EXPECT_EQ(xMin, range.xMin);
        EXPECT_EQ(xMax, range.xMax);
        EXPECT_EQ(yMin, range.yMin);
        EXPECT_EQ(yMax, range.yMax);
        EXPECT_EQ(wMin, range.wMin);
        EXPECT_EQ(wMax, range.wMax);
    }
    // The blows are in no stroke group, so their starts are pinned here one by one.
    const BallFrame& body = flight("BlowBody").front();
    const BallFrame& skull = flight("BlowSkull").front();
    EXPECT_EQ(body.ballX, -27.5);
    EXPECT_EQ(body.ballY, 59.5);
    EXPECT_EQ(skull.ballX, -16.8);
    EXPECT_EQ(skull.ballY, -85.8);
    EXPECT_EQ(skull.ballWidth, 15);
    EXPECT_EQ(skull.ballHeight, 15.05);
}

TEST(AfterBatFlights, StayWithinTheirBounds) {
    double bxMin = 1e9, bxMax = -1e9, byMin = 1e9, byMax = -1e9, bwMin = 1e9, bwMax = -1e9;
    double sxMin = 1e9, sxMax = -1e9, syMin = 1e9, syMax = -1e9, swMin = 1e9, swMax = -1e9, shMin = 1e9,
           shMax = -1e9;
    for (const AfterBat& c : AFTER_BAT) {
        for (const BallFrame& f : flight(c.name)) {
            // Only drawn frames count, so values held by a hidden frame cannot move the limits.
            // Ball and shadow are tested separately because either can be hidden while the other
            // shows.
            if (ballDrawn(f)) {
                bxMin = std::min(bxMin, f.ballX), bxMax = std::max(bxMax, f.ballX);
                // BlowSkull rises to -485.45, which would mask the -288.75 reached by the other
                // flights. Only its top is left out; it still counts towards the other limits, and
                // its own top is checked at the end.
                if (std::string_view(c.name) != "BlowSkull") byMin = std::min(byMin, f.ballY);
                byMax = std::max(byMax, f.ballY);
                bwMin = std::min(bwMin, f.ballWidth), bwMax = std::max(bwMax, f.ballWidth);
            }
            if (shadowDrawn(f)) {
                sxMin = std::min(sxMin, f.shadowX), sxMax = std::max(sxMax, f.shadowX);
                syMin = std::min(syMin, f.shadowY), syMax = std::max(syMax, f.shadowY);
                swMin = std::min(swMin, f.shadowWidth), swMax = std::max(swMax, f.shadowWidth);
                shMin = std::min(shMin, f.shadowHeight), shMax = std::max(shMax, f.shadowHeight);
            }
        }
    }
    EXPECT_EQ(bxMin, -455.55);
    EXPECT_EQ(bxMax, 354.5);
    EXPECT_EQ(byMin, -288.75);
    EXPECT_EQ(byMax, 401.65);
    EXPECT_EQ(bwMin, 1.5);
    EXPECT_EQ(bwMax, 250);
    EXPECT_EQ(sxMin, -369.2);
    EXPECT_EQ(sxMax, 355.3);
    EXPECT_EQ(syMin, -83.55);
    EXPECT_EQ(syMax, 269.2);
    EXPECT_EQ(swMin, 1);
    EXPECT_EQ(swMax, 20);
    EXPECT_EQ(shMin, 1);
    EXPECT_EQ(shMax, 10);
    // Smaller y is higher up, so the minimum is the top. Starting from 0 is enough because this
    // flight already begins at -85.8, and no frame needs skipping because its ball is never
    // hidden.
    double skullTop = 0;
    for (const BallFrame& f : flight("BlowSkull")) skullTop = std::min(skullTop, f.ballY);
    EXPECT_EQ(skullTop, -485.45);
}

TEST(AfterBatFlights, OnlyBallsComingAtTheViewerGrowBeyondTwenty) {
    const std::map<std::string, double> BIG = {
        {"GlanceEdge1", 180}, {"SwabEdge1", 180},   {"HookEdge1", 250},    {"OffdriveEdge0", 78.5},
        {"OffdriveEdge2", 30}, {"GlanceThree2", 50}, {"SwabThree2", 50},    {"CutSix2", 37.7},
        {"HookSix0", 23.85},  {"SweepSix2", 23.85}, {"BlowSkull", 180},
    };
    for (const AfterBat& c : AFTER_BAT) {
        double widest = 0;
        for (const BallFrame& f : flight(c.name))
            if (ballDrawn(f)) widest = std::max(widest, f.ballWidth);
        // A flight listed in BIG must reach its width exactly, and any other may reach 20 but not
        // pass it. The largest entry, 250 for HookEdge1, is also the overall maximum in the bounds
        // test.
        auto it = BIG.find(c.name);
        if (it != BIG.end()) {
            EXPECT_EQ(widest, it->second) << c.name;
        } else {
            EXPECT_LE(widest, 20) << c.name;
        }
    }
}

TEST(AfterBatFlights, FoursAndSixesStillDrawnAtTheEndFinishSmallFarUp) {
    int count = 0;
    double smallest = 1e9, largest = 0;
    for (const AfterBat& c : AFTER_BAT) {
        const std::string_view name = c.name;
        if (name.find("Four") == std::string_view::npos && name.find("Six") == std::string_view::npos) continue;
        const BallFrame& last = flight(c.name).back();
        // Only the last frame decides. OffdriveFour2 hides its ball at keys 9 to 24 but shows it
        // again by key 54 and is counted, while CutFour0 ends hidden and is skipped.
        if (!ballDrawn(last)) continue;
        ++count;
        smallest = std::min(smallest, last.ballWidth);
        largest = std::max(largest, last.ballWidth);
        EXPECT_LT(last.ballY, -20) << c.name;
    }
    // With no flight counted, smallest would still be 1e9, so this tells an empty selection apart
    // from a wrong width.
    EXPECT_GT(count, 0);
    // The range is that of the finishes, its ends included.
    EXPECT_EQ(smallest, 1.5);
    EXPECT_EQ(largest, 2.85);
}

TEST(AfterBatFlights, ShotsGoTheWayTheirStrokeGoes) {
    // Where the ball is last drawn, or at most 40 key frames in, seen from its start.
    for (const AfterBat& c : AFTER_BAT) {
        const std::string stroke = strokeOf(c.name);
        const std::string_view name = c.name;
        // Blows have no stroke, and edges are left out because the direction rules below are for
        // shots named after their result.
        if (stroke.empty() || name.find("Edge") != std::string_view::npos) continue;
        const Timelines::Timeline& frames = flight(c.name);
        // Falls back on the start, where every row draws its ball. The loop then keeps the latest
        // drawn frame up to index 40: HookTwo0, hidden from key 5 to 33, is judged at frame 40.
        const BallFrame* end = &frames[0];
        for (std::size_t i = 1; i < frames.size() && i <= 40; ++i)
            if (ballDrawn(frames[i])) end = &frames[i];
        const double dx = end->ballX - frames[0].ballX;
        const double dy = end->ballY - frames[0].ballY;
        SCOPED_TRACE(std::string(c.name) + " moves " + std::to_string(dx) + ", " + std::to_string(dy));
        if (stroke == "Cut") {
            EXPECT_GT(dx, 0);  // square on the off side, or skied
        } else if (stroke == "Offdrive") {
            EXPECT_LT(dy, 0);  // up the ground, towards the off side
            EXPECT_GT(dx, 0);
            // Up is negative y, so -dy is the climb. A ball that moves 100 across has to climb by
            // more than 25.
            EXPECT_GT(-dy, std::fabs(dx) * 0.25);
        } else {
            EXPECT_LT(dx, 0);  // the leg side
        }
        if (name.find("Six") != std::string_view::npos) {
            // Sixes go up over the stands.
            double highest = 1e9;
            // Looks at the whole flight, not just the first 40 frames, since a long six may peak
            // later.
            for (const BallFrame& f : frames)
                if (ballDrawn(f)) highest = std::min(highest, f.ballY);
            EXPECT_LT(highest, -120);
            // One that vanishes for good does so at the top or a side of the picture.
            if (!ballDrawn(frames.back())) {
                auto last = std::find_if(frames.rbegin(), frames.rend(), ballDrawn);
                // Edge here means within 40 of a limit: y below -195.05, x below -349.55 or x
                // above 298.45. The bottom is not among them, so a six that vanishes low in the
                // middle of the picture fails.
                const bool atEdge = last->ballY < -235.05 + 40 || last->ballX < -389.55 + 40 || last->ballX > 338.45 - 40;
                EXPECT_TRUE(atEdge) << last->ballX << ", " << last->ballY;
            }
        }
    }
}
