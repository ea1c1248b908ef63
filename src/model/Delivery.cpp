#include "model/Delivery.hpp"

#include "config/Strokes.hpp"

void Delivery::setDelivery(std::int32_t deliveryId) {
    id = deliveryId;
    pace = deliveryId / 1000;
    length = (deliveryId % 1000) / 100;
    line = (deliveryId % 100) / 10;
    swing = deliveryId % 10;

    const std::string name = "C_" + std::to_string(deliveryId);
    const std::span<const BallFrame>* flight = findTimeline ? findTimeline(name) : nullptr;
    timeline = flight ? *flight : std::span<const BallFrame>{};

    ballTimePassed = 0;
    batSwung = false;
    shotPlayed = false;

    // The durations of the pace's row, summed; taken from the key-frame
    // expression so that they meet the approach flight exactly. An id outside
    // the table has no pace row; row 0 holds nothing.
    const auto& times = Strokes::HIT_TIMES[pace >= 1 && pace <= 3 ? pace : 0];
    ballEntersHitWindow = times[0];
    ballAtBat = times[1];
    ballAtStumps = times[2];

    shotFrame = 0;
    selectedShot.clear();
    shotResult.clear();
    shotScore = 0;
    isOut = false;
    noShot = false;
    wrongShot = false;
}
