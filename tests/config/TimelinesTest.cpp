/*
 * Checks the key frames of the ball's flights, both the deliveries coming to the bat and the
 * flights after it, against fixed tables and rules of geometry. The first tests sweep the whole
 * table for look-up, time grid, undrawn parts and events. The approach tests then build each name
 * from "C_" and a delivery id, and read pace, length and line from the id's digits to choose the
 * expected values. The last tests pin chosen key frames to exact numbers and try a flight that is
 * too short. Throughout, y grows downwards, so a higher ball has a smaller y. The tables are
 * constant and no test leaves state for another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/Bounces.hpp"
#include "config/FlightTestSupport.hpp"
#include "config/Timelines.hpp"
#include "events/EventNames.hpp"
#include "platform/app/Error.hpp"

using namespace flighttest;

namespace {

const std::vector<int> DELIVERY_IDS = {1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232,
                                       1233, 2122, 2132, 2222, 2232, 3022, 3032, 3121, 3122, 3123,
                                       3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322};

// The 87 flights that are not deliveries. Not every stroke, result and number combination exists:
// CutThree2 is here but CutThree0 is not, and the look-up test relies on that gap.
const std::vector<std::string> AFTER_BAT_NAMES = {
    "BlowBody",       "BlowSkull",     "CutEdge2",      "CutTwo0",        "CutTwo1",        "CutTwo2",
    "CutThree2",      "CutFour0",      "CutFour1",      "CutFour2",       "CutSix0",        "CutSix1",
    "CutSix2",        "GlanceEdge1",   "GlanceTwo0",    "GlanceTwo1",     "GlanceTwo2",     "GlanceThree0",
    "GlanceThree2",   "GlanceFour0",   "GlanceFour1",   "GlanceFour2",    "GlanceSix0",     "GlanceSix1",
    "GlanceSix2",     "HookEdge0",     "HookEdge1",     "HookEdge2",      "HookTwo0",       "HookTwo1",
    "HookTwo2",       "HookThree1",    "HookThree2",    "HookFour0",      "HookFour1",      "HookFour2",
    "HookSix0",       "HookSix1",      "HookSix2",      "OffdriveEdge0",  "OffdriveEdge2",  "OffdriveTwo0",
    "OffdriveTwo1",   "OffdriveTwo2",  "OffdriveThree1", "OffdriveThree2", "OffdriveFour0", "OffdriveFour1",
    "OffdriveFour2",  "OffdriveSix0",  "OffdriveSix1",  "OffdriveSix2",   "PullEdge1",      "PullTwo0",
    "PullTwo1",       "PullTwo2",      "PullThree1",    "PullFour1",      "PullFour2",      "PullSix0",
    "PullSix1",       "PullSix2",      "SwabEdge1",     "SwabTwo0",       "SwabTwo1",       "SwabTwo2",
    "SwabThree0",     "SwabThree2",    "SwabFour0",     "SwabFour1",      "SwabFour2",      "SwabSix0",
    "SwabSix1",       "SwabSix2",      "SweepEdge2",    "SweepTwo0",      "SweepTwo1",      "SweepTwo2",
    "SweepThree0",    "SweepThree1",   "SweepThree2",   "SweepFour0",     "SweepFour1",     "SweepFour2",
    "SweepSix0",      "SweepSix1",     "SweepSix2"};

// Only deliveries of pace 3 run on the fast grid; other deliveries and all flights after the bat
// use the slow one. The durations tested below give 28.8 key frames a second for the fast grid and
// 33.6 for the slow one, so the fast grid has the wider steps.
double rateOf(std::string_view name) {
    return name.starts_with("C_3") ? Timelines::FAST_FRAME_RATE : Timelines::SLOW_FRAME_RATE;
}

}  // namespace

// ------------------------------------------------------------------ lookup and grid

TEST(Timelines, EveryFlightIsFoundByItsNameAndNothingElse) {
    // 29 deliveries and 87 other flights make 116. Since each of these names is found and the
    // table also has 116 entries, no entry can be left over that the lists do not know.
    std::vector<std::string> names;
    for (int id : DELIVERY_IDS) names.push_back("C_" + std::to_string(id));
    names.insert(names.end(), AFTER_BAT_NAMES.begin(), AFTER_BAT_NAMES.end());
    ASSERT_EQ(names.size(), 116u);
    for (const std::string& name : names) {
        const Timelines::Timeline* t = Timelines::find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GE(t->size(), 2u) << name;
        // The same static frames every time: nothing is copied per look-up.
        EXPECT_EQ(Timelines::find(name)->data(), t->data()) << name;
    }
    EXPECT_EQ(Timelines::entries().size(), 116u);
    // Near misses: an empty name, a bare prefix, a trailing space, a lower-case letter and
    // combinations that do not exist. They show that a name must match in full, not just by its
    // beginning or regardless of case.
    for (const char* missing : {"", "C_", "C_1111", "C_3021", "C_1121 ", "c_1121", "Miss", "CutEdge0", "CutThree0",
                                "PullFour0", "SweepSix3", "BlowHead"})
        EXPECT_EQ(Timelines::find(missing), nullptr) << missing;
}

// Addresses are compared, not contents: a look-up has to give the named member itself.
TEST(Timelines, NamedMembersAreTheTablesEntries) {
    EXPECT_EQ(Timelines::find("C_1121"), &Timelines::C_1121);
    EXPECT_EQ(Timelines::find("OffdriveSix2"), &Timelines::OffdriveSix2);
    EXPECT_EQ(Timelines::find("BlowSkull"), &Timelines::BlowSkull);
    const auto all = Timelines::entries();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
    // is_sorted lets equal neighbours pass, so duplicates need their own check. Looking at
    // neighbours is enough because the order was checked just before.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name == b.name; }),
              all.end());
}

// Guards against key frames lost or added anywhere. The frame counts in APPROACH add up to the
// same 1455, which leaves 3215 for the flights after the bat; an intended change to a flight has
// to update these totals too.
TEST(Timelines, HoldAllTheirKeyFrames) {
    std::size_t approach = 0;
    for (int id : DELIVERY_IDS) approach += flight("C_" + std::to_string(id)).size();
    EXPECT_EQ(approach, 1455u);
    EXPECT_EQ(Timelines::frameCount(), 4670u);
}

// Time multiplied by the flight's rate must be a whole number, the key. Keys have to rise but may
// skip values, so in general an index into a flight is not its key.
TEST(Timelines, EveryKeyFrameLiesOnTheTimeGridInIncreasingOrder) {
    for (const Timelines::Entry& e : Timelines::entries()) {
        const double rate = rateOf(e.name);
        const Timelines::Timeline& frames = *e.timeline;
        EXPECT_EQ(frames.front().time, 0.0) << e.name;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The product is seldom exact in floating point, hence the small tolerance. On the
            // slow grid 1.964 s, stored in full as 66 / 33.6, comes back as 66.
            const double k = frames[i].time * rate;
            EXPECT_NEAR(k, std::round(k), 1e-9) << e.name << " frame " << i;
            if (i > 0) { EXPECT_GT(frames[i].time, frames[i - 1].time) << e.name << " frame " << i; }
        }
    }
}

// NaN marks a part that is not drawn. A part with only some of its four values NaN would be
// neither drawn nor hidden, so the count must be 0 or 4. Ball and shadow are independent: one may
// be hidden while the other is still drawn.
TEST(Timelines, PartsAreNaNAsAWholeAndDrawnWithPositiveSizes) {
    for (const Timelines::Entry& e : Timelines::entries()) {
        for (const BallFrame& f : *e.timeline) {
            const int ballNaN = std::isnan(f.ballX) + std::isnan(f.ballY) + std::isnan(f.ballWidth) +
                                std::isnan(f.ballHeight);
            const int shadowNaN = std::isnan(f.shadowX) + std::isnan(f.shadowY) + std::isnan(f.shadowWidth) +
                                  std::isnan(f.shadowHeight);
            EXPECT_TRUE(ballNaN == 0 || ballNaN == 4) << e.name << " at " << f.time;
            EXPECT_TRUE(shadowNaN == 0 || shadowNaN == 4) << e.name << " at " << f.time;
            if (ballNaN == 0) { EXPECT_TRUE(f.ballWidth > 0 && f.ballHeight > 0) << e.name << " at " << f.time; }
            if (shadowNaN == 0) { EXPECT_TRUE(f.shadowWidth > 0 && f.shadowHeight > 0) << e.name << " at " << f.time; }
            // An empty event means that nothing happens at this key frame. Any other text must be
            // one of the five known names, so a misspelt event fails here.
            if (!f.event.empty()) {
                const bool known = f.event == EventNames::BOUNCE || f.event == EventNames::HIT_WICKET ||
                                   f.event == EventNames::REACT_TO_SHOT || f.event == EventNames::SMASH_TV_RIGHT ||
                                   f.event == EventNames::SMASH_TV_LEFT;
                EXPECT_TRUE(known) << e.name << " carries " << f.event;
            }
        }
    }
}

TEST(Timelines, BallIsNeverDrawnBelowItsShadowOnTheGround) {
    for (const Timelines::Entry& e : Timelines::entries())
        for (const BallFrame& f : *e.timeline)
            if (ballDrawn(f) && shadowDrawn(f)) {
                // The margin of 1 is for the moment of the bounce, when ball and shadow nearly
                // coincide: C_3222 at key 12 has the ball at -1.55 and the shadow at -1.9, so the
                // ball is 0.35 lower.
                EXPECT_LE(f.ballY, f.shadowY + 1) << e.name << " at " << f.time;
            }
}

// ------------------------------------------------------------------ approach flights

namespace {

// What one delivery must look like as a whole. Keys count from 0, so a flight of 67 frames ends at
// key 66 and lasts 66 / 33.6 = 1.964 s.
struct ApproachCase {
    int id;
    int frames;
    double duration;
    int bounce;          // -1: none
    // The keys without a shadow, as an inclusive range, or "none" when the shadow is drawn to the
    // end. In the table a range always runs up to the last key: "54-66" goes with 67 frames.
    const char* shadowNaN;
    double lastWidth, lastHeight;
};

// One row for each id in DELIVERY_IDS. The two rows with bounce -1, 3022 and 3032, reach the bat
// without pitching, and the tests below treat them apart.
const ApproachCase APPROACH[] = {
    {1121, 67, 1.964, 33, "54-66", 40, 40.1},  {1122, 67, 1.964, 33, "54-66", 40, 40.1},
    {1123, 61, 1.786, 37, "54-60", 40, 40.1},  {1131, 67, 1.964, 33, "54-66", 40, 40.1},
    {1133, 67, 1.964, 33, "54-66", 40, 40.1},  {1221, 67, 1.964, 22, "54-66", 40, 40.1},
    {1222, 67, 1.964, 22, "54-66", 40, 40.1},  {1223, 67, 1.964, 22, "54-66", 40, 40.1},
    {1231, 67, 1.964, 22, "54-66", 40, 40.1},  {1232, 67, 1.964, 22, "54-66", 40, 40.1},
    {1233, 67, 1.964, 22, "54-66", 40, 40.1},  {2122, 55, 1.607, 28, "45-54", 40, 40.1},
    {2132, 55, 1.607, 28, "45-54", 40, 40.1},  {2222, 55, 1.607, 17, "45-54", 40, 40.1},
    {2232, 55, 1.607, 17, "45-54", 40, 40.1},  {3022, 31, 1.042, -1, "none", 30, 30.1},
    {3032, 33, 1.111, -1, "none", 40, 40.1},   {3121, 38, 1.285, 24, "none", 44.05, 44.15},
    {3122, 34, 1.146, 24, "29-33", 40, 40.1},  {3123, 34, 1.146, 24, "29-33", 40, 40.1},
    {3132, 34, 1.146, 24, "29-33", 40, 40.1},  {3133, 34, 1.146, 24, "29-33", 40, 40.1},
    {3221, 38, 1.285, 14, "33-37", 40, 40.1},  {3222, 38, 1.285, 12, "33-37", 40, 40.1},
    {3223, 38, 1.285, 12, "33-37", 40, 40.1},  {3232, 38, 1.285, 12, "33-37", 40, 40.1},
    {3233, 38, 1.285, 14, "33-37", 40, 40.1},  {3321, 38, 1.285, 10, "33-37", 40, 40.1},
    {3322, 38, 1.285, 10, "33-37", 40, 40.1},
};

std::string approachName(int id) { return "C_" + std::to_string(id); }

}  // namespace

TEST(ApproachFlights, HaveTheirFramesDurationBounceAndShadow) {
    for (const ApproachCase& c : APPROACH) {
        SCOPED_TRACE(approachName(c.id));
        const Timelines::Timeline& frames = flight(approachName(c.id));
        ASSERT_EQ(frames.size(), std::size_t(c.frames));
        const double rate = rateOf(approachName(c.id));
        // The table holds durations rounded to three decimals, so half a unit of the last one is
        // allowed: 66 / 33.6 is 1.96429 against 1.964.
        EXPECT_NEAR(frames.back().time, c.duration, 0.0005);
        const std::set<int> shadowNaN = parseKeys(c.shadowNaN);
        for (int k = 0; k < c.frames; ++k) {
            const BallFrame& f = frames[k];
            // Approach flights skip no key, so index and key are the same. The other approach
            // tests depend on this when they index frames directly with a bounce, window or bat
            // key.
            EXPECT_EQ(keyOf(f, rate), k);
            // A bounce of -1 equals no key, so the two deliveries that do not pitch must carry no
            // event at all.
            EXPECT_EQ(f.event, k == c.bounce ? EventNames::BOUNCE : "") << "k " << k;
            EXPECT_TRUE(ballDrawn(f)) << "k " << k;
            EXPECT_EQ(shadowDrawn(f), shadowNaN.count(k) == 0) << "k " << k;
        }
        EXPECT_EQ(frames.back().ballWidth, c.lastWidth);
        EXPECT_EQ(frames.back().ballHeight, c.lastHeight);
    }
}

// All deliveries leave from the same point at the same size; only 3022 starts 0.4 higher. The
// shadow's start depends on the id as well. The values are compared exactly, since the data should
// hold these very decimals.
TEST(ApproachFlights, StartAtTheRelease) {
    for (int id : DELIVERY_IDS) {
        SCOPED_TRACE(id);
        const BallFrame& f = flight(approachName(id)).front();
        const int pace = id / 1000, length = id / 100 % 10;
        EXPECT_EQ(f.ballX, 10.45);
        EXPECT_EQ(f.ballY, id == 3022 ? -84.45 : -84.05);
        EXPECT_EQ(f.ballWidth, 3);
        EXPECT_EQ(f.ballHeight, 3);
        // Takes in lengths 2 and 3 at pace 3, such as 3222 and 3321. 3022 and 3032 have length 0
        // and so keep the common shadow start of 8.85, -45.85.
        const bool fastShort = pace == 3 && length >= 2;
        EXPECT_EQ(f.shadowX, id == 1231 ? 9 : fastShort ? 8.5 : 8.85);
        EXPECT_EQ(f.shadowY, id == 1231 ? -45.9 : fastShort ? -45.95 : -45.85);
        EXPECT_EQ(f.shadowWidth, 2);
        EXPECT_EQ(f.shadowHeight, 1);
    }
}

// Coming nearer means getting larger, so widths may stay equal but never shrink. The ball is at
// most 0.1 higher than wide, and the shadow is about half as high as wide: 6.1 by 3 at key 26 of
// C_1121 gives 0.492.
TEST(ApproachFlights, GrowAsTheyComeWithBallAndShadowInProportion) {
    for (int id : DELIVERY_IDS) {
        SCOPED_TRACE(id);
        const Timelines::Timeline& frames = flight(approachName(id));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const BallFrame& f = frames[i];
            EXPECT_GE(f.ballHeight - f.ballWidth, 0) << "k " << i;
            EXPECT_LE(f.ballHeight - f.ballWidth, 0.1 + 1e-9) << "k " << i;
            if (shadowDrawn(f)) {
                EXPECT_GE(f.shadowHeight / f.shadowWidth, 0.476) << "k " << i;
                EXPECT_LE(f.shadowHeight / f.shadowWidth, 0.522) << "k " << i;
            }
            if (i == 0) continue;
            const BallFrame& p = frames[i - 1];
            EXPECT_GE(f.ballWidth, p.ballWidth) << "k " << i;
            // Both shadows must be drawn, because any comparison with NaN is false and would fail
            // once the shadow has gone.
            if (shadowDrawn(f) && shadowDrawn(p)) { EXPECT_GE(f.shadowWidth, p.shadowWidth) << "k " << i; }
        }
        // At its largest on the last key frame.
        for (const BallFrame& f : frames) EXPECT_LE(f.ballWidth, frames.back().ballWidth);
    }
}

TEST(ApproachFlights, SlowOnesRiseFirstAndTheOthersComeDownToThePitch) {
    for (const ApproachCase& c : APPROACH) {
        SCOPED_TRACE(c.id);
        const Timelines::Timeline& frames = flight(approachName(c.id));
        const int pace = c.id / 1000;
        // 24 is the key at which a pace 3 delivery reaches the bat: 11 keys to the hit window and
        // 13 more.
        const int end = c.bounce >= 0 ? c.bounce : 24;  // the baseballs: up to the bat
        double highest = frames[0].ballY;
        // The top of the flight is the smallest y up to the bounce or the bat. The strict
        // comparison keeps the first of several equal heights. C_1121 rises from -84.05 to -91.4
        // at key 11, which is within the limits for pace 1.
        int highestAt = 0;
        for (int k = 0; k <= end; ++k)
            if (frames[k].ballY < highest) highest = frames[k].ballY, highestAt = k;
        if (pace == 1) {
            EXPECT_LE(highestAt, 11);
            EXPECT_GE(highest, -91.5);
            EXPECT_LE(highest, -87.75);
            // The shadow moves on while the ball rises.
            EXPECT_GT(frames[highestAt].shadowY, frames[0].shadowY);
        } else if (c.id == 3022 || c.id == 3032) {
            EXPECT_EQ(highest, c.id == 3022 ? -95.35 : -92.3);
        } else {
            // These deliveries never rise before they pitch, so the release is already their
            // highest point.
            for (int k = 1; k <= c.bounce; ++k) EXPECT_GE(frames[k].ballY, frames[k - 1].ballY) << "k " << k;
        }
        // Down to the pitch (or the bat) from the top of the rise.
        for (int k = highestAt + 1; k <= end; ++k) EXPECT_GE(frames[k].ballY, frames[k - 1].ballY) << "k " << k;
    }
}

// The bounce frame must lie exactly on the point that Bounces gives for the same delivery, so
// moving one means moving the other. A delivery that does not pitch must have no bounce point
// either.
TEST(ApproachFlights, PitchOnTheirBouncePointsWhereBallMeetsShadow) {
    int within4 = 0, pitching = 0;
    for (const ApproachCase& c : APPROACH) {
        SCOPED_TRACE(c.id);
        const BouncePoint* p = Bounces::forDelivery(c.id);
        if (c.bounce < 0) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        ++pitching;
        const BallFrame& f = flight(approachName(c.id))[c.bounce];
        EXPECT_EQ(f.event, EventNames::BOUNCE);
        EXPECT_EQ(f.ballX, p->x);
        EXPECT_EQ(f.ballY, p->y);
        // Distance between the centres of ball and shadow. For C_1121 the offsets are 1.25 and
        // -3.65, which gives 3.86 and counts as within 4. Four deliveries lie further apart, but
        // none beyond 14.
        const double apart = std::hypot(f.ballX - f.shadowX, f.ballY - f.shadowY);
        EXPECT_LE(apart, 14);
        if (apart <= 4) ++within4;
    }
    EXPECT_EQ(pitching, 27);
    EXPECT_EQ(within4, 23);
}

// Holds the bounce column of APPROACH to a rule of pace and length, and then checks that each
// flight carries exactly one bounce event.
TEST(ApproachFlights, PitchOnTheFrameOfTheirPaceAndLength) {
    for (const ApproachCase& c : APPROACH) {
        if (c.bounce < 0) continue;
        const int pace = c.id / 1000, length = c.id / 100 % 10;
        int expected = 0;
        // At pace 3, length 1 pitches at key 24, length 3 at 10 and length 2 at 12, except 3221
        // and 3233 at 14. So 3322 gives 10 and 3222 gives 12.
        if (pace == 3) expected = length == 1 ? 24 : length == 3 ? 10 : (c.id == 3221 || c.id == 3233) ? 14 : 12;
        if (pace == 2) expected = length == 1 ? 28 : 17;
        if (pace == 1) expected = length == 1 ? (c.id == 1123 ? 37 : 33) : 22;
        EXPECT_EQ(c.bounce, expected) << c.id;
        int bounces = 0;
        for (const BallFrame& f : flight(approachName(c.id))) bounces += f.event == EventNames::BOUNCE;
        EXPECT_EQ(bounces, 1) << c.id;
    }
}

TEST(ApproachFlights, ShadowEndsAtFullSizeBelowThePictureAndBallEndsNearAnEdge) {
    for (const ApproachCase& c : APPROACH) {
        SCOPED_TRACE(c.id);
        const Timelines::Timeline& frames = flight(approachName(c.id));
        const BallFrame& last = frames.back();
        if (std::string_view(c.shadowNaN) != "none") {
            // The set is ordered, so its first key is where the shadow disappears and the one
            // before is the last drawn: "54-66" gives 53. There C_1121 has a shadow of 20 by 10 at
            // y 211.6, below the bottom edge at 174.95.
            const int lastShadow = *parseKeys(c.shadowNaN).begin() - 1;
            EXPECT_EQ(frames[lastShadow].shadowWidth, 20);
            EXPECT_EQ(frames[lastShadow].shadowHeight, 10);
            EXPECT_GT(frames[lastShadow].shadowY, 174.95);
        } else {
            EXPECT_TRUE(shadowDrawn(last));
        }
        // These two end high above the pitch, so they have fixed end heights instead of the test
        // for the bottom and side edges.
        if (c.id == 3321 || c.id == 3322) {
            EXPECT_EQ(last.ballY, c.id == 3321 ? -221.75 : -262.75);
        } else {
            // Its edge reaches the bottom or a side of the picture.
            const bool atEdge = last.ballY + last.ballHeight / 2 > 174.95 || last.ballX - last.ballWidth / 2 < -389.55 ||
                                last.ballX + last.ballWidth / 2 > 338.45;
            EXPECT_TRUE(atEdge) << last.ballX << ", " << last.ballY;
        }
    }
}

TEST(ApproachFlights, BatAndStumpsFramesMeetTheDeliveryClock) {
    // The delivery adds the hit-window durations up; the bat frame is timed by
    // the same sum so that it is passed in the tick that reaches the bat.
    const double fast = 48 * 0.6, slow = 48 * 0.7;
    for (int id : DELIVERY_IDS) {
        SCOPED_TRACE(id);
        const int pace = id / 1000;
        const Timelines::Timeline& frames = flight(approachName(id));
        const double rate = pace == 3 ? fast : slow;
        // Key at which the hit window opens. The bat is 13 keys later at every pace, so at key 24,
        // 31 or 39 for pace 3, 2 or 1.
        const int window = pace == 3 ? 11 : pace == 2 ? 18 : 26;
        const double entersWindow = window / rate;
        // Added as two quotients on purpose. Dividing 24 by the rate in one step can differ in the
        // last bit, and the comparisons below are exact.
        const double atBat = entersWindow + 13 / rate;
        const int batK = window + 13;
        EXPECT_EQ(frames[window].time, entersWindow);
        EXPECT_EQ(frames[batK].time, atBat);
        // Only pace 3 reaches the stumps exactly on a key frame, 29. For the slower paces that
        // moment falls between two key frames, so there is no frame time to compare.
        if (pace == 3) { EXPECT_EQ(frames[29].time, atBat + 5 / fast); }
    }
}

TEST(ApproachFlights, BallIsAtTheBatsmanAndThenAtTheStumps) {
    // The stumps stand at x -27 to -3, y 44 to 140; the batsman's reach is
    // around them, head high to the pads.
    for (int id : DELIVERY_IDS) {
        SCOPED_TRACE(id);
        const int pace = id / 1000, length = id / 100 % 10, line = id / 10 % 10;
        const Timelines::Timeline& frames = flight(approachName(id));
        const int batK = pace == 3 ? 24 : pace == 2 ? 31 : 39;
        const BallFrame& bat = frames[batK];
        EXPECT_GE(bat.ballX, -50);
        EXPECT_LE(bat.ballX, 40);
        EXPECT_GE(bat.ballY, length == 3 ? -95 : -20);
        EXPECT_LE(bat.ballY, length == 3 ? -75 : 60);
        // Where the ball is as it reaches the stumps.
        const double atStumps = pace == 3 ? 29 : pace == 2 ? 36 + 5.0 / 6 : 45 + 5.0 / 6;
        // The position is interpolated between the key frames on either side: 45 5/6 lies between
        // 45 and 46, with weights 1/6 and 5/6. At pace 3 the second weight is 0, but frame 30 is
        // still read, and 3022 with its 31 frames only just has it.
        const BallFrame& a = frames[int(atStumps)];
        const BallFrame& b = frames[int(atStumps) + 1];
        const double u = atStumps - int(atStumps);
        const double x = a.ballX * (1 - u) + b.ballX * u, y = a.ballY * (1 - u) + b.ballY * u;
        const bool onStumps = x >= -27 && x <= -3 && y >= 44 && y <= 140;
        if (line == 2 && length == 1) {
            EXPECT_TRUE(onStumps) << x << ", " << y;
        } else {
            EXPECT_FALSE(onStumps) << x << ", " << y;
        }
        if (line == 3) { EXPECT_GT(x, -3); }
    }
}

// ------------------------------------------------------------------ telling key frames

namespace {

// One key frame written out in full: its key, its time to three decimals, centre and size of ball
// and shadow, and its event. NaN stands for a part that is not drawn.
struct Telling {
    const char* flight;
    int k;
    double time;
    double bx, by, bw, bh, sx, sy, sw, sh;
    const char* event;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The rows sit mostly where something changes: first and last frames, bounces, events and the
// places where a part appears or vanishes. In HookEdge0 the ball is hidden from key 5 to 49 while
// its shadow stays, and is back at 50. CutSix0 carries reactToShot at key 19 with nothing drawn,
// so an event does not need a visible ball.
const Telling TELLING[] = {
    {"C_3222", 0, 0.000, 10.45, -84.05, 3, 3, 8.5, -45.95, 2, 1, ""},
    {"C_3222", 11, 0.382, 0.8, -8.35, 5.25, 5.25, 0.7, -5.55, 5, 2.5, ""},
    {"C_3222", 12, 0.417, -0.15, -1.55, 5.45, 5.45, 0, -1.9, 5.3, 2.6, "bounce"},
    {"C_3222", 24, 0.833, -18.1, -11.6, 11.05, 11.1, -13.75, 69.4, 9.9, 4.9, ""},
    {"C_3222", 29, 1.007, -37.7, 19.1, 15.95, 16.05, -25.5, 130.35, 13.8, 6.9, ""},
    {"C_3222", 32, 1.111, -48.65, 50.95, 20.8, 20.8, -44, 225.1, 20, 10, ""},
    {"C_3222", 33, 1.146, -52.85, 65.4, 22.95, 23, NaN, NaN, NaN, NaN, ""},
    {"C_3222", 37, 1.285, -86.7, 214.25, 40, 40.1, NaN, NaN, NaN, NaN, ""},
    {"C_1121", 0, 0.000, 10.45, -84.05, 3, 3, 8.85, -45.85, 2, 1, ""},
    {"C_1121", 11, 0.327, 10.35, -91.4, 4.65, 4.65, 7.55, -26.7, 3.2, 1.6, ""},
    {"C_1121", 26, 0.774, 8.1, -45.65, 6.95, 6.95, 8.15, 17.65, 6.1, 3, ""},
    {"C_1121", 33, 0.982, 9.7, 42.9, 8, 8, 8.45, 46.55, 8, 4, "bounce"},
    {"C_1121", 39, 1.161, 1.25, 45.3, 9.4, 9.4, -5.9, 74.9, 10, 5, ""},
    {"C_1121", 45, 1.339, -11.25, 51.75, 11.55, 11.6, -24.6, 112.1, 12.7, 6.4, ""},
    {"C_1121", 53, 1.577, -34.1, 70.6, 16.3, 16.35, -75.25, 211.6, 20, 10, ""},
    {"C_1121", 54, 1.607, -37.55, 74.1, 17.1, 17.1, NaN, NaN, NaN, NaN, ""},
    {"C_1121", 66, 1.964, -116.2, 186.75, 40, 40.1, NaN, NaN, NaN, NaN, ""},
    {"CutSix0", 0, 0.000, 34.45, -31.45, 10, 10, 50.3, 105.7, 10, 5, ""},
    {"CutSix0", 1, 0.030, 71.8, -53.4, 9.75, 9.8, 88.45, 102.45, 10, 5, ""},
    {"CutSix0", 2, 0.060, 109.1, -75.35, 9.5, 9.55, 126.55, 99.2, 10, 5, ""},
    {"CutSix0", 3, 0.089, 146.45, -97.35, 9.25, 9.3, 164.7, 95.95, 10, 5, ""},
    {"CutSix0", 4, 0.119, 183.8, -119.3, 9, 9.05, 202.8, 92.7, 10, 5, ""},
    {"CutSix0", 5, 0.149, 221.15, -141.25, 8.75, 8.8, 240.9, 89.45, 10, 5, ""},
    {"CutSix0", 6, 0.179, 258.45, -163.2, 8.5, 8.55, 279.05, 86.2, 10, 5, ""},
    {"CutSix0", 7, 0.208, 295.8, -185.2, 8.25, 8.3, 317.15, 82.95, 10, 5, ""},
    {"CutSix0", 8, 0.238, 333.15, -207.15, 8, 8.05, 355.3, 79.7, 10, 5, ""},
    {"CutSix0", 9, 0.268, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, ""},
    {"CutSix0", 19, 0.565, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, "reactToShot"},
    {"HookEdge0", 0, 0.000, -35.45, -92.7, 12, 12.05, -16.75, 127.55, 12, 6, ""},
    {"HookEdge0", 4, 0.119, -33, -188.1, 12, 12.05, -15.8, 129.3, 12, 6, ""},
    {"HookEdge0", 5, 0.149, NaN, NaN, NaN, NaN, -15.55, 129.75, 12, 6, ""},
    {"HookEdge0", 49, 1.458, NaN, NaN, NaN, NaN, -5.1, 149.15, 12, 6, ""},
    {"HookEdge0", 50, 1.488, -21.8, -188.1, 12, 12.05, -4.9, 149.6, 12, 6, ""},
    {"HookEdge0", 59, 1.756, -25.95, 127.8, 12, 12.05, -2.75, 153.55, 12, 6, "hitStumps"},
    {"HookEdge0", 68, 2.024, -20.8, 107.9, 12, 12.05, -0.75, 157.55, 12, 6, "reactToShot"},
    {"HookEdge0", 77, 2.292, -5.8, 142.9, 12, 12.05, 17.25, 168.55, 12, 6, ""},
    {"HookEdge0", 78, 2.321, -3.3, 143.65, 12, 12.05, NaN, NaN, NaN, NaN, ""},
    {"HookEdge0", 85, 2.530, 14.2, 148.85, 12, 12.05, NaN, NaN, NaN, NaN, ""},
    {"OffdriveSix2", 0, 0.000, 24.55, 20.5, 10, 10, 52.8, 110.15, 10, 5, ""},
    {"OffdriveSix2", 1, 0.030, 31.45, -12.85, 9.5, 9.5, 63.9, 89.1, 9.2, 4.6, ""},
    {"OffdriveSix2", 62, 1.845, 159.3, -186.65, 3.15, 3.15, 138.25, -50.95, 1.4, 1.2, ""},
    {"OffdriveSix2", 63, 1.875, 160, -180.25, 3.05, 3.05, 138.75, -51.65, 1.4, 1.2, "reactToShot"},
    {"OffdriveSix2", 72, 2.143, 166.7, -109.35, 2, 2, 143.15, -57.8, 1, 1, "smashTvRight"},
    {"OffdriveSix2", 73, 2.173, 164.95, -109.35, 2, 2, 143.65, -58.5, 1, 1, ""},
    {"OffdriveSix2", 74, 2.202, 164.4, -109.15, 2, 2, NaN, NaN, NaN, NaN, ""},
    {"OffdriveSix2", 112, 3.333, 143.95, -56.8, 2, 2, NaN, NaN, NaN, NaN, ""},
};

// NaN is not equal to itself, so a plain comparison would fail for parts that are rightly undrawn.
void expectSame(double actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " is " << actual;
    } else {
        EXPECT_EQ(actual, expected) << what;
    }
}

}  // namespace

TEST(TellingKeyFrames, MatchToTheLastDigit) {
    for (const Telling& t : TELLING) {
        SCOPED_TRACE(std::string(t.flight) + " k " + std::to_string(t.k));
        const Timelines::Timeline& frames = flight(t.flight);
        const double rate = rateOf(t.flight);
        // Searches by key, not by index, because flights after the bat may skip keys. The
        // assertion below stops the test before a missing frame is dereferenced.
        auto it = std::find_if(frames.begin(), frames.end(), [&](const BallFrame& f) { return keyOf(f, rate) == t.k; });
        ASSERT_NE(it, frames.end());
        EXPECT_NEAR(it->time, t.time, 0.0005);
        expectSame(it->ballX, t.bx, "ball x");
        expectSame(it->ballY, t.by, "ball y");
        expectSame(it->ballWidth, t.bw, "ball width");
        expectSame(it->ballHeight, t.bh, "ball height");
        expectSame(it->shadowX, t.sx, "shadow x");
        expectSame(it->shadowY, t.sy, "shadow y");
        expectSame(it->shadowWidth, t.sw, "shadow width");
        expectSame(it->shadowHeight, t.sh, "shadow height");
        EXPECT_EQ(it->event, t.event);
    }
}

// BlowBody lets the ball drop away and lie still, while BlowSkull sends it up and towards the
// viewer. Both can be indexed by key: 37 frames ending at 36 / 33.6 = 1.071 s, and 10 ending at 9
// / 33.6 = 0.268 s, leave no room for skipped keys.
TEST(TellingKeyFrames, BodyBlowsMoveAsDescribed) {
    const Timelines::Timeline& body = flight("BlowBody");
    ASSERT_EQ(body.size(), 37u);
    EXPECT_EQ(body[0].ballX, -27.5);
    EXPECT_EQ(body[0].ballY, 59.5);
    EXPECT_EQ(body[0].ballWidth, 12);
    EXPECT_EQ(body[0].ballHeight, 12.05);
    EXPECT_EQ(body[9].ballX, -10.5);
    EXPECT_EQ(body[9].ballY, 89.4);
    // From key 28 the ball is at rest, with the same place and size in every frame to the end.
    for (int k = 28; k <= 36; ++k) {
        EXPECT_EQ(body[k].ballX, 12.45) << k;
        EXPECT_EQ(body[k].ballY, 88.4) << k;
        EXPECT_EQ(body[k].ballWidth, 10) << k;
        EXPECT_EQ(body[k].ballHeight, 10) << k;
    }
    EXPECT_NEAR(body.back().time, 1.071, 0.0005);
    // The ball shrinks from 12 to its resting width of 10, and may keep its width between frames
    // but not grow.
    for (int k = 1; k <= 28; ++k) EXPECT_LE(body[k].ballWidth, body[k - 1].ballWidth) << k;

    const Timelines::Timeline& skull = flight("BlowSkull");
    ASSERT_EQ(skull.size(), 10u);
    EXPECT_EQ(skull[0].ballX, -16.8);
    EXPECT_EQ(skull[0].ballY, -85.8);
    EXPECT_EQ(skull[0].ballWidth, 15);
    EXPECT_EQ(skull[0].ballHeight, 15.05);
    EXPECT_EQ(skull[9].ballX, -39.25);
    EXPECT_EQ(skull[9].ballY, -485.45);
    EXPECT_EQ(skull[9].ballWidth, 180);
    EXPECT_EQ(skull[9].ballHeight, 180.85);
    EXPECT_NEAR(skull[9].time, 0.268, 0.0005);
    // Strict comparisons: each frame must be higher and larger than the one before, from a width
    // of 15 up to 180.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_LT(skull[k].ballY, skull[k - 1].ballY) << k;
        EXPECT_GT(skull[k].ballWidth, skull[k - 1].ballWidth) << k;
    }
}

// Covers both sides of the limit: flights of no frame and of one frame must throw an Error that
// quotes the flight's name, and a flight that is long enough comes back as the same pointer.
TEST(Timelines, AFlightOfFewerThanTwoFramesIsRefusedByName) {
    const BallFrame one[] = {BallFrame(0, 0, 0, 1, 1, 0, 0, 1, 1)};
    const Timelines::Timeline empty, single(one);
    for (const Timelines::Timeline* t : {&empty, &single}) {
        try {
            Timelines::refuseShort("C_9999", t);
            // Reached only if nothing was thrown; without it a missing refusal would pass
            // unnoticed.
            FAIL() << "not refused";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("\"C_9999\""), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Timelines::refuseShort("C_1121", &Timelines::C_1121), &Timelines::C_1121);
}
