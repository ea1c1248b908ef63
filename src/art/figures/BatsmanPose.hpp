#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

// One pose of the batsman, in flight units (the batsman's animations stand at
// the delivery origin). The camera is behind him: x to the off side (our
// right), y down the picture, and "depth" is how far up the pitch a part lies.
// Turns are the way a part faces, in degrees: 0 towards the off side (side-on,
// as he stands), 90 up the pitch (his back square to us), 180 towards the leg side.
// Only doubles, so poses interpolate field by field.
struct BatsmanPose {
    struct P {
        double x = 0;
        double y = 0;
    };

    P pelvis;                  // centre of the hips
    double hipTurn = 0;
    P chest;                   // centre between the shoulders
    double shoulderTurn = 0;
    P head;                    // centre of the helmet
    double look = 0;           // where the face points: -1 our left, 0 up the pitch, 1 our right
    P elbowL, elbowR;
    P grip;                    // top of the handle, in the top (left) hand
    double batAngle = 90;      // from the grip towards the toe, degrees on screen (90 straight down)
    double batLength = 62;     // as seen (shorter when it points at or away from us)
    double batFace = 0;        // 0 the back of the bat towards us, 1 its face, 0.5 edge on
    P kneeL, kneeR;
    P ankleL, ankleR;
    double footL = 0, footR = 0;  // the way the toes point, degrees on screen
    double batDepth = 0;          // layering of the bat against the body (positive: beyond it)
    double armDepthL = 0, armDepthR = 0;
    double freeL = 0, freeR = 0;  // 0 the hand on the handle, 1 at its own place below
    P handL, handR;
    double scale = 1;             // the whole figure, about `anchor` (nearer the camera is larger)
    P anchor;
    P offset;                     // and moved by this, after scaling
};

namespace BatsmanPoseMath {

constexpr std::size_t FIELDS = sizeof(BatsmanPose) / sizeof(double);
static_assert(sizeof(BatsmanPose) == FIELDS * sizeof(double), "a pose is doubles only");
using Fields = std::array<double, FIELDS>;

inline Fields fields(const BatsmanPose& p) { return std::bit_cast<Fields>(p); }
inline BatsmanPose pose(const Fields& f) { return std::bit_cast<BatsmanPose>(f); }

struct Key {
    double frame;
    BatsmanPose pose;
};

// The pose at `frame` on a smooth curve through the keys (sorted by frame):
// cubic Hermite with tangents from the neighbours, flat where a value turns
// back or holds, so motion eases in and out of every extreme without overshoot.
inline BatsmanPose at(const std::vector<Key>& keys, double frame) {
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    std::size_t j = 0;
    while (j + 2 < keys.size() && frame > keys[j + 1].frame) ++j;
    const double t0 = keys[j].frame, t1 = keys[j + 1].frame;
    const Fields a = fields(keys[j].pose), b = fields(keys[j + 1].pose);
    auto tangent = [&](std::size_t i, std::size_t f) {
        if (i == 0 || i + 1 >= keys.size()) return 0.0;
        const double prev = fields(keys[i - 1].pose)[f], here = fields(keys[i].pose)[f],
                     next = fields(keys[i + 1].pose)[f];
        if ((here - prev) * (next - here) <= 0) return 0.0;
        const double m = (next - prev) / (keys[i + 1].frame - keys[i - 1].frame);
        // Keep each piece monotone.
        const double left = (here - prev) / (keys[i].frame - keys[i - 1].frame);
        const double right = (next - here) / (keys[i + 1].frame - keys[i].frame);
        const double limit = 3 * std::min(std::abs(left), std::abs(right));
        return std::abs(m) > limit ? std::copysign(limit, m) : m;
    };
    const double h = t1 - t0, s = (frame - t0) / h, s2 = s * s, s3 = s2 * s;
    Fields out{};
    for (std::size_t f = 0; f < FIELDS; ++f) {
        out[f] = (2 * s3 - 3 * s2 + 1) * a[f] + (s3 - 2 * s2 + s) * h * tangent(j, f) + (-2 * s3 + 3 * s2) * b[f] +
                 (s3 - s2) * h * tangent(j + 1, f);
    }
    return pose(out);
}

}  // namespace BatsmanPoseMath
