/*
 * Checks how setDelivery turns a four-digit id into a ball: its digits, its three key times and
 * its approach flight. The times depend on the pace digit, while the flight is looked up by the
 * whole id. Timing slots are counted from the moment the ball enters the hit window, so the times,
 * the slots and the flight's key frames have to agree. Reusing a Delivery for another id must also
 * wipe the outcome of the last ball.
 */
#include "model/Delivery.hpp"

#include "config/Strokes.hpp"
#include "config/Timelines.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

struct Digits {
    int id, pace, length, line, swing;
};

class DeliveryTest : public ::testing::Test {};

}  // namespace

TEST_F(DeliveryTest, DecodesTheFourDigitsOfTheId) {
    const Digits cases[] = {
        {3022, 3, 0, 2, 2}, {1233, 1, 2, 3, 3}, {2132, 2, 1, 3, 2},
        {3321, 3, 3, 2, 1}, {1121, 1, 1, 2, 1}, {3032, 3, 0, 3, 2},
    };
    for (const auto& c : cases) {
        Delivery delivery;
        delivery.setDelivery(c.id);
        EXPECT_EQ(delivery.id, c.id);
        EXPECT_EQ(delivery.pace, c.pace) << c.id;
        EXPECT_EQ(delivery.length, c.length) << c.id;
        EXPECT_EQ(delivery.line, c.line) << c.id;
        EXPECT_EQ(delivery.swing, c.swing) << c.id;
    }
}

TEST_F(DeliveryTest, ThreeTimesPerPace) {
    struct Times {
        int id;
        double entersWindow, atBat, atStumps;
    };
    // Ids with the same pace digit share all three times, whatever their other digits: 1233 and
    // 1121 match, and so do 3022 and 3322.
    const Times cases[] = {
        {1233, 0.773810, 1.160714, 1.364087},
        {1121, 0.773810, 1.160714, 1.364087},
        {2222, 0.535714, 0.922619, 1.096230},
        {3022, 0.381944, 0.833333, 1.006944},
        {3322, 0.381944, 0.833333, 1.006944},
    };
    for (const auto& c : cases) {
        Delivery delivery;
        delivery.setDelivery(c.id);
        EXPECT_NEAR(delivery.ballEntersHitWindow, c.entersWindow, 1e-6) << c.id;
        EXPECT_NEAR(delivery.ballAtBat, c.atBat, 1e-6) << c.id;
        EXPECT_NEAR(delivery.ballAtStumps, c.atStumps, 1e-6) << c.id;
    }
}

// The fast timing factor is the key-frame rate 48 × 0.6, so a press on fast key
// frame k is slot k − 11, and the ball reaches the bat on slot 13.
TEST_F(DeliveryTest, FastSlotIsTheKeyFrameMinusEleven) {
    Delivery delivery;
    delivery.setDelivery(3122);
    // Frames before the window give negative slots: frame 0 is slot -11, frame 11 is slot 0 and
    // frame 24 is slot 13.
    for (int frame = 0; frame <= 40; ++frame)
        EXPECT_EQ(Strokes::timingSlot(frame / (48 * 0.6), delivery.ballEntersHitWindow), frame - 11) << frame;
    EXPECT_EQ(Strokes::timingSlot(delivery.ballAtBat, delivery.ballEntersHitWindow), 13);
}

TEST_F(DeliveryTest, ReusedRecordCarriesNothingOver) {
    Delivery delivery;
    delivery.setDelivery(3321);
    delivery.ballTimePassed = 0.9;
    delivery.batSwung = true;
    delivery.shotPlayed = true;
    delivery.shotScore = 6;
    delivery.isOut = true;
    delivery.noShot = true;
    delivery.wrongShot = true;
    delivery.shotFrame = 20;
    delivery.selectedShot = "Hook0";
    delivery.shotResult = "HookSix1";

    // The pace changes from fast to slow here, so the times must be worked out anew as well as the
    // shot fields cleared.
    delivery.setDelivery(1122);
    EXPECT_EQ(delivery.pace, 1);
    EXPECT_EQ(delivery.length, 1);
    EXPECT_EQ(delivery.ballTimePassed, 0);
    EXPECT_FALSE(delivery.batSwung);
    EXPECT_FALSE(delivery.shotPlayed);
    EXPECT_EQ(delivery.shotScore, 0);
    EXPECT_FALSE(delivery.isOut);
    EXPECT_FALSE(delivery.noShot);
    EXPECT_FALSE(delivery.wrongShot);
    EXPECT_EQ(delivery.shotFrame, 0);
    EXPECT_EQ(delivery.selectedShot, "");
    EXPECT_EQ(delivery.shotResult, "");
    EXPECT_NEAR(delivery.ballAtBat, 1.160714, 1e-6);
}

TEST_F(DeliveryTest, CarriesTheApproachFlightOfItsId) {
    Delivery delivery;
    delivery.setDelivery(3022);
    const Timelines::Timeline* flight = Timelines::find("C_3022");
    ASSERT_NE(flight, nullptr);
    // Equal data pointers show that the delivery refers to the flight's own frames and holds no
    // copy of them.
    EXPECT_EQ(delivery.timeline.data(), flight->data());
    EXPECT_EQ(delivery.timeline.size(), flight->size());

    // An id with no flight drops the last ball's.
    delivery.setDelivery(1124);
    EXPECT_TRUE(delivery.timeline.empty());
}

// Every bowled id: the ball enters the window and reaches the bat (and a fast
// ball the stumps) on the very key frames of its approach flight, to the last
// bit, so the shot is decided on the frame the flight shows the ball at the bat.
TEST_F(DeliveryTest, WindowAndBatFallOnTheFlightsKeyFrames) {
    const int bowled[] = {1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232,
                          1233, 2122, 2132, 2222, 2232, 3022, 3032, 3121, 3122, 3123,
                          3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322};
    for (int id : bowled) {
        Delivery delivery;
        delivery.setDelivery(id);
        // Key frame on which the ball enters the window, by pace. The bat comes 13 frames later
        // for each pace, on frame 24, 31 or 39. For a fast ball, 11 / 28.8 gives 0.381944 and 24 /
        // 28.8 gives 0.833333.
        const std::size_t window = delivery.pace == 3 ? 11 : delivery.pace == 2 ? 18 : 26;
        const std::size_t bat = window + 13;
        // Guards the indexing below, since a shorter flight would be read past its end. The times
        // are then compared with EXPECT_EQ, which allows no rounding difference.
        ASSERT_GT(delivery.timeline.size(), bat) << id;
        EXPECT_EQ(delivery.timeline[window].time, delivery.ballEntersHitWindow) << id;
        EXPECT_EQ(delivery.timeline[bat].time, delivery.ballAtBat) << id;
        if (delivery.pace == 3) {
            ASSERT_GT(delivery.timeline.size(), 29u) << id;
            EXPECT_EQ(delivery.timeline[29].time, delivery.ballAtStumps) << id;
        }
    }
}

TEST_F(DeliveryTest, IdWithoutAPaceRowHasNoTimes) {
    for (int id : {0, 9999, -3122, 4122}) {
        Delivery delivery;
        // A valid fast ball comes first, so the zeros below show that its times were cleared and
        // not merely never set.
        delivery.setDelivery(3122);
        delivery.setDelivery(id);
        EXPECT_EQ(delivery.ballEntersHitWindow, 0) << id;
        EXPECT_EQ(delivery.ballAtBat, 0) << id;
        EXPECT_EQ(delivery.ballAtStumps, 0) << id;
    }
}
