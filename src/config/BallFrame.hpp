#pragma once

#include <string_view>

// One key frame of a ball flight. Positions are relative to the delivery
// origin; a NaN width means that part is not drawn. Frames are made once
// and never changed, so every field is const.
struct BallFrame {
    constexpr BallFrame(double time, double ballX, double ballY, double ballWidth, double ballHeight,
                        double shadowX, double shadowY, double shadowWidth, double shadowHeight,
                        std::string_view event = "")
        : time(time), ballX(ballX), ballY(ballY), ballWidth(ballWidth), ballHeight(ballHeight),
          shadowX(shadowX), shadowY(shadowY), shadowWidth(shadowWidth), shadowHeight(shadowHeight),
          event(event) {}

    const double time;
    const double ballX;
    const double ballY;
    const double ballWidth;
    const double ballHeight;
    const double shadowX;
    const double shadowY;
    const double shadowWidth;
    const double shadowHeight;
    const std::string_view event;
};
