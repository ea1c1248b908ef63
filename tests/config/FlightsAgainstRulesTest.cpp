#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/FlightTestSupport.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "events/EventNames.hpp"
#include "model/Delivery.hpp"

using namespace flighttest;

// The delivery's clock and its approach flight run side by side: the frames at
// which the ball enters the hit window, reaches the bat and (fast balls)
// reaches the stumps carry exactly the delivery's own times, so a key frame is
// passed in the very tick whose clock reaches that time.
TEST(FlightsAgainstRules, ApproachFramesCarryTheDeliveryTimes) {
    for (int id : {1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233, 2122, 2132, 2222, 2232,
                   3022, 3032, 3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322}) {
        SCOPED_TRACE(id);
        Delivery d;
        d.setDelivery(id);
        ASSERT_EQ(d.timeline.data(), flight("C_" + std::to_string(id)).data());
        const int window = d.pace == 3 ? 11 : d.pace == 2 ? 18 : 26;
        EXPECT_EQ(d.timeline[window].time, d.ballEntersHitWindow);
        EXPECT_EQ(d.timeline[window + 13].time, d.ballAtBat);
        if (d.pace == 3) {
            EXPECT_EQ(d.timeline[29].time, d.ballAtStumps);
        } else {
            // Between two key frames, five sixths of the way.
            const double rate = Timelines::SLOW_FRAME_RATE;
            EXPECT_NEAR(d.ballAtStumps * rate, window + 13 + (d.pace == 2 ? 5 : 6) + 5.0 / 6, 1e-9);
        }
        // A fast full ball pitches on the bat frame.
        if (d.pace == 3 && d.length == 1) {
            EXPECT_EQ(d.timeline[window + 13].event, EventNames::BOUNCE);
        }
    }
}

// Every flight the stroke table can hand out exists, and every stroke flight
// is handed out by exactly one cell.
TEST(FlightsAgainstRules, StrokeTableNamesEveryStrokeFlightOnce) {
    std::map<std::string, int> named;
    for (const auto& [stroke, cells] : Strokes::shotResults)
        for (const auto& cell : cells)
            for (std::string_view name : cell) ++named[std::string(name)];
    for (const auto& [name, count] : named) {
        EXPECT_EQ(count, 1) << name;
        EXPECT_NE(Timelines::find(name), nullptr) << name;
    }
    int strokeFlights = 0;
    for (const Timelines::Entry& e : Timelines::entries()) {
        if (e.name.starts_with("C_") || e.name.starts_with("Blow")) continue;
        ++strokeFlights;
        EXPECT_EQ(named.count(std::string(e.name)), 1u) << e.name;
    }
    EXPECT_EQ(strokeFlights, 85);
    EXPECT_EQ(named.size(), 85u);
}
