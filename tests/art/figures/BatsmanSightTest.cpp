#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "art/Art.hpp"
#include "art/figures/DedivivizeDrawing.hpp"
#include "art/SymbolLibrary.hpp"
#include "config/StadiumPlaces.hpp"
#include "config/Strokes.hpp"
#include "config/Timelines.hpp"
#include "engine/display/convertDisplayObjectToBitmap.hpp"
#include "model/Delivery.hpp"

// The camera stands behind the batsman and every ball is drawn beneath him,
// so he must keep out of the way of the ball he is about to face and of the
// machine that throws it. His animations stand at the delivery origin, so a
// picture of a frame is in flight units, like the balls.
namespace {

namespace SP = StadiumPlaces;

constexpr double PIXELS_PER_UNIT = 4;
constexpr double FRAME_RATE = 48;
// The bat meets the ball on this stroke frame; the frames before it are only
// shown up to this share of the approach, however early the shot is played.
const int CONTACT_FRAME = int(std::lround(Strokes::ANIMATION_TIME_TO_HIT * FRAME_RATE)) + 1;
constexpr double IN_SIGHT_UNTIL = 0.8;
// A ball counts as in sight with less than this share of its disc covered.
constexpr double MOST_COVERED = 0.1;

// Where a frame of the batsman is opaque.
class Silhouette {
public:
    Silhouette(MovieClip& clip, int frame) {
        clip.gotoAndStop(frame);
        const BitmapFrame f = convertDisplayObjectToBitmap(clip, PIXELS_PER_UNIT, PIXELS_PER_UNIT);
        left = f.offsetX;
        top = f.offsetY;
        width = f.bitmapData->width();
        height = f.bitmapData->height();
        pixels.resize(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = f.bitmapData->getPixel32(x, y);
    }

    // The picture's 0xAARRGGBB at a point, 0 outside it.
    std::uint32_t pixel(double x, double y) const {
        const int i = int(std::floor(x * PIXELS_PER_UNIT - left)), j = int(std::floor(y * PIXELS_PER_UNIT - top));
        if (i < 0 || j < 0 || i >= width || j >= height) return 0;
        return pixels[std::size_t(j) * std::size_t(width) + std::size_t(i)];
    }

    bool at(double x, double y) const { return (pixel(x, y) >> 24) >= 128; }

    // The share of an ellipse (centre, full width and height) that he covers
    // with opaque pixels, or with opaque pixels that `kind` accepts.
    template <typename Kind>
    double covered(double cx, double cy, double w, double h, Kind kind) const {
        const double step = 1 / PIXELS_PER_UNIT;
        int inside = 0, hidden = 0;
        for (double y = cy - h / 2 + step / 2; y < cy + h / 2; y += step)
            for (double x = cx - w / 2 + step / 2; x < cx + w / 2; x += step) {
                const double dx = (x - cx) / (w / 2), dy = (y - cy) / (h / 2);
                if (dx * dx + dy * dy > 1) continue;
                ++inside;
                const std::uint32_t p = pixel(x, y);
                hidden += (p >> 24) >= 128 && kind(p);
            }
        return inside ? double(hidden) / inside : 0;
    }
    double covered(double cx, double cy, double w, double h) const {
        return covered(cx, cy, w, h, [](std::uint32_t) { return true; });
    }

private:
    double left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

// The ball as the ball animator draws it at `time`: between key frames by
// straight lines, the ball art's BALL_SIZE circle scaled by the frame's size
// over BALL_SIZE, so its disc is as wide and high as the flight says.
struct DrawnBall {
    double x, y, w, h;
};

DrawnBall ballAt(std::span<const BallFrame> flight, double time) {
    for (std::size_t i = 1; i < flight.size(); ++i) {
        if (flight[i].time < time) continue;
        const BallFrame &a = flight[i - 1], &b = flight[i];
        const double f = (time - a.time) / (b.time - a.time);
        auto mix = [f](double u, double v) { return u + (v - u) * f; };
        return {mix(a.ballX, b.ballX), mix(a.ballY, b.ballY), mix(a.ballWidth, b.ballWidth),
                mix(a.ballHeight, b.ballHeight)};
    }
    const BallFrame& last = flight.back();
    return {last.ballX, last.ballY, last.ballWidth, last.ballHeight};
}

struct Shown {
    std::string clip;
    int frame;
    std::unique_ptr<Silhouette> silhouette;
};

// Every frame the player can see while a ball is still on its way: the
// stance at any of its frames, and each stroke up to four frames before the
// bat meets the ball (the stroke is timed so that it meets the ball, and
// it starts no sooner than the hit window opens).
std::vector<Shown> framesShownDuringTheApproach() {
    std::vector<Shown> out;
    auto add = [&](const std::string& name, int last) {
        auto clip = SymbolLibrary::createClip(name);
        for (int k = 1; k <= last; ++k) out.push_back({name, k, std::make_unique<Silhouette>(*clip, k)});
    };
    add("Stance", SymbolLibrary::createClip("Stance")->totalFrames());
    for (const auto& [stroke, cells] : Strokes::shotResults) add(std::string(stroke), CONTACT_FRAME - 4);
    return out;
}

std::vector<std::int32_t> approachedDeliveries() {
    std::vector<std::int32_t> ids;
    for (const Timelines::Entry& e : Timelines::entries())
        if (e.name.starts_with("C_")) ids.push_back(std::stoi(std::string(e.name.substr(2))));
    return ids;
}

struct BatsmanSight : ::testing::Test {
    void SetUp() override { Art::registerAll(); }
};

TEST_F(BatsmanSight, EveryApproachingBallStaysInSightUntilTheStrokeMeetsIt) {
    const std::vector<Shown> shown = framesShownDuringTheApproach();
    const std::vector<std::int32_t> ids = approachedDeliveries();
    ASSERT_FALSE(ids.empty());
    int faults = 0;
    for (std::int32_t id : ids) {
        Delivery d;
        d.setDelivery(id);
        ASSERT_FALSE(d.timeline.empty()) << id;
        ASSERT_GT(d.ballAtBat, 0) << id;
        for (int k = 0; k <= 32; ++k) {
            const double share = IN_SIGHT_UNTIL * k / 32;
            const DrawnBall b = ballAt(d.timeline, d.ballAtBat * share);
            for (const Shown& s : shown) {
                const double c = s.silhouette->covered(b.x, b.y, b.w, b.h);
                if (c < MOST_COVERED) continue;
                if (++faults > 12) continue;
                char where[160];
                std::snprintf(where, sizeof where, "delivery %d at %.1f%% of its way to the bat: %s frame %d covers "
                              "%.0f%% of the ball at (%.1f, %.1f)", int(id), share * 100, s.clip.c_str(), s.frame,
                              c * 100, b.x, b.y);
                ADD_FAILURE() << where;
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(BatsmanSight, TheMachinesEyeAndMouthStayInSightWhileHeWaits) {
    const SP::Point eye = SP::designToFlight(
        {SP::machineFoot.x + SP::machineEyeFromFoot.x, SP::machineFoot.y + SP::machineEyeFromFoot.y});
    // The mouth's steel rim around the release point.
    constexpr double MOUTH_RADIUS = 3.6;
    auto stance = SymbolLibrary::createClip("Stance");
    for (int k = 1; k <= stance->totalFrames(); ++k) {
        const Silhouette s(*stance, k);
        EXPECT_EQ(s.covered(eye.x, eye.y, 2 * DedivivizeDrawing::EYE_RADIUS, 2 * DedivivizeDrawing::EYE_RADIUS), 0)
            << "the eye, Stance frame " << k;
        EXPECT_EQ(s.covered(SP::releasePoint.x, SP::releasePoint.y, 2 * MOUTH_RADIUS, 2 * MOUTH_RADIUS), 0)
            << "the mouth, Stance frame " << k;
    }
}

TEST_F(BatsmanSight, TheHeadBlowMeetsTheBallOnTheHelmet) {
    // The blow's flight leaves from where the ball struck him.
    const BallFrame& struck = Timelines::BlowSkull.front();
    auto blow = SymbolLibrary::createClip("HeadBlow");
    const Silhouette s(*blow, 1);
    // On the blue helmet, not on his whites or beside him.
    const auto helmet = [](std::uint32_t argb) {
        const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return b > r + 40 && b > g + 20;
    };
    EXPECT_GT(s.covered(struck.ballX, struck.ballY, struck.ballWidth, struck.ballHeight, helmet), 0.15);
}

}  // namespace
