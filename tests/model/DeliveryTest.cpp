#include "model/Delivery.hpp"

#include "config/Strokes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Digits {
    int id, pace, length, line, swing;
};

class DeliveryTest : public ::testing::Test {
protected:
    void TearDown() override { Delivery::findTimeline = nullptr; }
};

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

// The approach flights put key frame k at k / rate; the ball must reach the
// bat on key frame 24 (fast), 31 (medium) or 39 (slow) exactly, and a fast
// ball on the stumps on key frame 29.
TEST_F(DeliveryTest, TimesFallExactlyOnTheApproachKeyFrames) {
    const double fast = 48 * 0.6, slow = 48 * 0.7;
    struct KeyFrames {
        int id;
        double rate;
        int window, bat;
    };
    for (const auto& c : {KeyFrames{3122, fast, 11, 24}, KeyFrames{2132, slow, 18, 31}, KeyFrames{1231, slow, 26, 39}}) {
        Delivery delivery;
        delivery.setDelivery(c.id);
        EXPECT_EQ(delivery.ballEntersHitWindow, c.window / c.rate) << c.id;
        EXPECT_EQ(delivery.ballAtBat, c.bat / c.rate) << c.id;
    }
    Delivery delivery;
    delivery.setDelivery(3022);
    EXPECT_EQ(delivery.ballAtStumps, 29 / fast);
}

// With the same expression a press on fast key frame k is slot k − 11, and the
// ball reaches the bat on slot 13.
TEST_F(DeliveryTest, FastSlotIsTheKeyFrameMinusEleven) {
    Delivery delivery;
    delivery.setDelivery(3122);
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

TEST_F(DeliveryTest, AsksForTheApproachFlightByName) {
    static std::vector<std::string> asked;
    asked.clear();
    Delivery::findTimeline = [](std::string_view name) -> const std::span<const BallFrame>* {
        asked.emplace_back(name);
        return nullptr;
    };
    Delivery delivery;
    delivery.setDelivery(3022);
    delivery.setDelivery(1233);
    EXPECT_EQ(asked, (std::vector<std::string>{"C_3022", "C_1233"}));
}

TEST_F(DeliveryTest, IdWithoutAPaceRowHasNoTimes) {
    for (int id : {0, 9999, -3122, 4122}) {
        Delivery delivery;
        delivery.setDelivery(3122);
        delivery.setDelivery(id);
        EXPECT_EQ(delivery.ballEntersHitWindow, 0) << id;
        EXPECT_EQ(delivery.ballAtBat, 0) << id;
        EXPECT_EQ(delivery.ballAtStumps, 0) << id;
    }
}
