#include "display/screens/DragScroll.hpp"

#include <cmath>

namespace DragScroll {

bool follow(double& y, double& velocity, double& touchY, double pointerY, double seconds, double maxY) {
    const double old = touchY;
    touchY = pointerY;
    if (!std::isfinite(touchY)) return false;
    const double delta = old - touchY;
    // A tick of no length keeps the speed it had.
    if (seconds > 0) velocity = delta / seconds;
    y += delta;
    if (y < 0) {
        y = 0;
        velocity = 0;
    } else if (y > maxY) {
        y = maxY;
        velocity = 0;
    }
    return true;
}

void spin(double& velocity, double notches, double speed) {
    const double direction = -notches;
    if (velocity * direction < 0) velocity = 0;
    // A coast glides as far as the square of its speed: notches add their
    // squares, so a quick spin goes as far as the same notches one by one.
    velocity = std::copysign(std::sqrt(velocity * velocity + speed * speed * std::abs(notches)), direction);
}

bool coast(double& y, double& velocity, double friction, double seconds, double maxY) {
    bool going = true;
    if (velocity >= 0) {
        velocity -= friction;
        if (velocity < 0) {
            velocity = 0;
            going = false;
        }
    } else {
        velocity += friction;
        if (velocity > 0) {
            velocity = 0;
            going = false;
        }
    }
    y += velocity * seconds;
    if (y < 0) {
        y = 0;
        going = false;
    } else if (y > maxY) {
        y = maxY;
        going = false;
    }
    return going;
}

}  // namespace DragScroll
