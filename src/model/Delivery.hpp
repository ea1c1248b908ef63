#pragma once

#include "config/BallFrame.hpp"

#include <cstdint>
#include <span>
#include <string>

// The record of one ball, reused for every ball its delivery manager plays.
class Delivery {
public:
    std::int32_t id = 0;
    int pace = 0;
    int length = 0;
    int line = 0;
    int swing = 0;
    std::span<const BallFrame> timeline;
    double ballTimePassed = 0;
    bool batSwung = false;
    bool shotPlayed = false;
    double ballEntersHitWindow = 0;
    double ballAtBat = 0;
    double ballAtStumps = 0;
    std::int32_t shotScore = 0;
    bool isOut = false;
    bool noShot = false;
    bool wrongShot = false;
    std::int32_t shotFrame = 0;
    std::string selectedShot;
    std::string shotResult;

    // Starts the record for a new ball; nothing of the previous ball survives.
    void setDelivery(std::int32_t deliveryId);
};
