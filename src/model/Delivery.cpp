#include "model/Delivery.hpp"

#include "config/Strokes.hpp"
#include "config/Timelines.hpp"

#include <string>

void Delivery::setDelivery(std::int32_t deliveryId) {
    id = deliveryId;
    pace = deliveryId / 1000;
    length = (deliveryId % 1000) / 100;
    line = (deliveryId % 100) / 10;
    swing = deliveryId % 10;

    // An id without an approach flight gets none rather than the last ball's.
    const Timelines::Timeline* flight = Timelines::find("C_" + std::to_string(deliveryId));
    timeline = flight ? *flight : Timelines::Timeline{};

    ballTimePassed = 0;
    batSwung = false;
    shotPlayed = false;

    // Summed in this order: the approach flights time their bat key frame by
    // the same expression, so the ball reaches the bat on it exactly. An id
    // outside the table has no pace row; row 0 holds nothing.
    const auto& durations = Strokes::HIT_START_ARRAY[pace >= 1 && pace <= 3 ? pace : 0];
    ballEntersHitWindow = durations[0];
    ballAtBat = ballEntersHitWindow + durations[1];
    ballAtStumps = ballAtBat + durations[2];

    shotFrame = 0;
    selectedShot.clear();
    shotResult.clear();
    shotScore = 0;
    isOut = false;
    noShot = false;
    wrongShot = false;
}
