#include "TimelineGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/Bounces.hpp"
#include "config/StadiumPlaces.hpp"

// The places in the picture the flights agree with (the machine's release
// point and its shadow, the stumps, the batsman, the ground under the ball,
// the two screens' hit points) come from StadiumPlaces, which the art reads
// too, in flight coordinates from the delivery origin.
//
// The flights are authored as a few anchor key frames each; the frames in
// between are filled by shape-preserving cubic interpolation (no overshoot, so
// sizes that grow keep growing and every extreme lies on an anchor), and every
// value is snapped to the 1/20 unit grid the stadium art uses.

namespace {
namespace SP = StadiumPlaces;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------- anchors

struct Anchor {
    double k;
    double x, y, w;
    double h = NaN;      // NaN: height from the flight's rule
    bool kink = false;   // the path turns sharply here (a bounce, a hit)
};

using Track = std::vector<Anchor>;

// Ground line of the stadium: a shadow of width w lies at this y.
double groundY(double w) { return SP::groundYForShadowWidth(w); }

Anchor B(double k, double x, double y, double w, double h = NaN) { return {k, x, y, w, h}; }
// A ball rolling on the ground.
Anchor Bg(double k, double x, double w) { return {k, x, groundY(w) - w / 2, w}; }
// A shadow on the ground.
Anchor S(double k, double x, double w) { return {k, x, groundY(w), w}; }
Anchor kink(Anchor a) {
    a.kink = true;
    return a;
}

// Monotone cubic Hermite interpolation through (ks, vs).
double pchip(const std::vector<double>& ks, const std::vector<double>& vs, double k) {
    const std::size_t n = ks.size();
    if (n == 1) return vs[0];
    std::vector<double> h(n - 1), d(n - 1), m(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = ks[i + 1] - ks[i];
        d[i] = (vs[i + 1] - vs[i]) / h[i];
    }
    if (n == 2) {
        m[0] = m[1] = d[0];
    } else {
        for (std::size_t i = 1; i + 1 < n; ++i) {
            if (d[i - 1] * d[i] <= 0) {
                m[i] = 0;
            } else {
                const double w1 = 2 * h[i] + h[i - 1], w2 = h[i] + 2 * h[i - 1];
                m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i]);
            }
        }
        auto endSlope = [](double h0, double h1, double d0, double d1) {
            double s = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
            if (s * d0 <= 0) return 0.0;
            if (d0 * d1 <= 0 && std::fabs(s) > 3 * std::fabs(d0)) return 3 * d0;
            return s;
        };
        m[0] = endSlope(h[0], h[1], d[0], d[1]);
        m[n - 1] = endSlope(h[n - 2], h[n - 3], d[n - 2], d[n - 3]);
    }
    std::size_t j = 0;
    while (j + 2 < n && k > ks[j + 1]) ++j;
    const double t = (k - ks[j]) / h[j];
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * vs[j] + (t3 - 2 * t2 + t) * h[j] * m[j] + (-2 * t3 + 3 * t2) * vs[j + 1] +
           (t3 - t2) * h[j] * m[j + 1];
}

// Value of one field of a track at k; kinks split the track into pieces
// interpolated on their own.
double evalTrack(const Track& track, double k, double Anchor::*field) {
    for (const Anchor& a : track)
        if (a.k == k) return a.*field;
    std::size_t j = 0;
    while (j + 1 < track.size() && !(track[j].k < k && k < track[j + 1].k)) ++j;
    if (j + 1 >= track.size()) return NaN;
    std::size_t lo = j, hi = j + 1;
    while (lo > 0 && !track[lo].kink) --lo;
    while (hi + 1 < track.size() && !track[hi].kink) ++hi;
    std::vector<double> ks, vs;
    for (std::size_t i = lo; i <= hi; ++i) {
        ks.push_back(track[i].k);
        vs.push_back(track[i].*field);
    }
    return pchip(ks, vs, k);
}

bool covers(const Track& track, double k) {
    return !track.empty() && track.front().k <= k && k <= track.back().k;
}

// ---------------------------------------------------------------- frames

long long grid(double v) { return std::llround(v * 20); }

std::string gridText(long long n) {
    const bool negative = n < 0;
    const long long a = negative ? -n : n;
    std::string s = std::to_string(a / 20);
    const long long hundredths = (a % 20) * 5;
    if (hundredths != 0) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ".%02lld", hundredths);
        std::string frac = buf;
        while (frac.back() == '0') frac.pop_back();
        s += frac;
    }
    return negative ? "-" + s : s;
}

struct Frame {
    int k = 0;
    std::string time;
    bool ball = false, shadow = false;
    long long bx = 0, by = 0, bw = 0, bh = 0, sx = 0, sy = 0, sw = 0, sh = 0;
    std::string event;
};

struct Flight {
    std::string name;
    std::vector<Frame> frames;
};

enum class Pace { Fast, Slow };

std::string timeText(int k, Pace pace) {
    return std::to_string(k) + (pace == Pace::Fast ? " / F" : " / S");
}

struct HeightRule {
    double ballPad;       // ball height = width + pad ...
    double ballPadFrom;   // ... once the width reaches this
    double shadowMin;     // shadow height = max(this, width / 2)
};

// The key frames of a key range such as "0-9,19".
std::vector<int> parseKeys(const std::string& keyRange) {
    std::vector<int> out;
    std::size_t pos = 0;
    while (pos < keyRange.size()) {
        std::size_t comma = keyRange.find(',', pos);
        if (comma == std::string::npos) comma = keyRange.size();
        const std::string part = keyRange.substr(pos, comma - pos);
        const std::size_t dash = part.find('-');
        const int a = std::stoi(part.substr(0, dash));
        const int b = dash == std::string::npos ? a : std::stoi(part.substr(dash + 1));
        for (int k = a; k <= b; ++k) out.push_back(k);
        pos = comma + 1;
    }
    return out;
}

// "none", "all" or "a-b": the key frames on which a part is not drawn.
bool inRange(const std::string& keyRange, int k) {
    if (keyRange == "none") return false;
    if (keyRange == "all") return true;
    const std::size_t dash = keyRange.find('-');
    return std::stoi(keyRange.substr(0, dash)) <= k && k <= std::stoi(keyRange.substr(dash + 1));
}

double heightAt(const Track& track, double k, double w, double pad, double padFrom, bool shadow,
                double shadowMin) {
    for (const Anchor& a : track)
        if (a.k == k && !std::isnan(a.h)) return a.h;
    const bool allExplicit =
        std::all_of(track.begin(), track.end(), [](const Anchor& a) { return !std::isnan(a.h); });
    if (allExplicit) {
        // Interpolate the shape (a ball's excess height, a shadow's
        // flattening), so that height follows width.
        Track shape = track;
        for (Anchor& a : shape) a.h = shadow ? a.h / a.w : a.h - a.w;
        const double s = evalTrack(shape, k, &Anchor::h);
        return shadow ? w * s : w + s;
    }
    if (shadow) return std::max(shadowMin, std::round(w * 10) / 20);
    return w + (w >= padFrom ? pad : 0);
}

// How one flight is made: its key frames, events, the key ranges on which
// ball and shadow are hidden, the anchors they pass through and their sizes.
struct FlightRecipe {
    std::string name;
    Pace pace;
    std::vector<int> keys;
    std::map<int, std::string> events;
    std::string ballHiddenKeys, shadowHiddenKeys;
    Track ball, shadow;
    HeightRule heights;
    int batFrame = -1;             // approach flights: the frame at which the ball reaches the bat
    std::string batTime;           // and the delivery's own expression of that time
};

Flight build(const FlightRecipe& recipe) {
    Flight flight{recipe.name, {}};
    for (int k : recipe.keys) {
        Frame f;
        f.k = k;
        f.time = k == recipe.batFrame ? recipe.batTime : timeText(k, recipe.pace);
        auto it = recipe.events.find(k);
        if (it != recipe.events.end()) f.event = it->second;
        if (!inRange(recipe.ballHiddenKeys, k)) {
            if (!covers(recipe.ball, k))
                throw std::runtime_error(recipe.name + ": no ball anchors for key frame " + std::to_string(k));
            const double w = evalTrack(recipe.ball, k, &Anchor::w);
            f.ball = true;
            f.bx = grid(evalTrack(recipe.ball, k, &Anchor::x));
            f.by = grid(evalTrack(recipe.ball, k, &Anchor::y));
            f.bw = grid(w);
            f.bh = grid(heightAt(recipe.ball, k, f.bw / 20.0, recipe.heights.ballPad, recipe.heights.ballPadFrom, false,
                                 0));
            if (f.bw <= 0) throw std::runtime_error(recipe.name + ": ball width not positive");
        }
        if (!inRange(recipe.shadowHiddenKeys, k)) {
            if (!covers(recipe.shadow, k))
                throw std::runtime_error(recipe.name + ": no shadow anchors for key frame " + std::to_string(k));
            const double w = evalTrack(recipe.shadow, k, &Anchor::w);
            f.shadow = true;
            f.sx = grid(evalTrack(recipe.shadow, k, &Anchor::x));
            f.sy = grid(evalTrack(recipe.shadow, k, &Anchor::y));
            f.sw = grid(w);
            f.sh = grid(heightAt(recipe.shadow, k, f.sw / 20.0, 0, 0, true, recipe.heights.shadowMin));
            if (f.sw <= 0) throw std::runtime_error(recipe.name + ": shadow width not positive");
        }
        flight.frames.push_back(f);
    }
    return flight;
}

// ---------------------------------------------------------------- approach flights

const HeightRule APPROACH_HEIGHTS{0.05, 10, 0};
const HeightRule SHOT_HEIGHTS{0.05, 4, 1};

struct WidthTemplate {
    std::vector<std::pair<double, double>> ball, shadow;
};

Track widthTrack(const std::vector<std::pair<double, double>>& pts) {
    Track t;
    for (auto [k, w] : pts) t.push_back(B(k, 0, 0, w));
    return t;
}

// Sizes grow with nearness, and at one pace every ball is as near at the same
// moment, so one size curve serves every delivery of a pace.
WidthTemplate widthsFor(int id) {
    const int pace = id / 1000, length = id / 100 % 10;
    if (id == 1123)
        return {{{0, 3}, {11, 4.65}, {26, 6.95}, {33, 8}, {39, 9.4}, {45, 11.55}, {53, 16.3}, {54, 17.1}, {60, 40}},
                {{0, 2}, {11, 3.2}, {26, 6.1}, {33, 8}, {39, 10}, {45, 12.7}, {53, 20}}};
    if (pace == 1)
        return {{{0, 3}, {11, 4.65}, {26, 6.95}, {33, 8}, {39, 9.4}, {45, 11.55}, {53, 16.3}, {54, 17.1}, {66, 40}},
                {{0, 2}, {11, 3.2}, {26, 6.1}, {33, 8}, {39, 10}, {45, 12.7}, {53, 20}}};
    if (pace == 2)
        return {{{0, 3}, {9, 4.4}, {18, 5.9}, {28, 8.3}, {31, 9.4}, {37, 12.1}, {44, 17.6}, {45, 18.6}, {54, 40}},
                {{0, 2}, {9, 3}, {18, 4.5}, {28, 7.5}, {31, 8.6}, {37, 12.1}, {44, 20}}};
    if (id == 3022)
        return {{{0, 3}, {11, 5.1}, {24, 10.8}, {28, 16}, {30, 30}}, {{0, 2}, {11, 5}, {24, 9.9}, {30, 16}}};
    if (id == 3032)
        return {{{0, 3}, {11, 5.25}, {24, 11.05}, {29, 15.95}, {31, 22}, {32, 40}},
                {{0, 2}, {11, 5}, {24, 9.9}, {29, 13.8}, {32, 18}}};
    if (id == 3121)
        return {{{0, 3}, {11, 5.25}, {12, 5.45}, {24, 11.05}, {29, 15.95}, {32, 20.8}, {33, 22.95}, {37, 44.05}},
                {{0, 2}, {11, 5}, {24, 9.9}, {29, 13.8}, {32, 17}, {37, 20}}};
    if (length == 1)
        return {{{0, 3}, {11, 5.25}, {12, 5.45}, {24, 11.05}, {29, 15.95}, {31, 21.5}, {33, 40}},
                {{0, 2}, {11, 5}, {12, 5.3}, {24, 9.9}, {28, 20}}};
    return {{{0, 3}, {11, 5.25}, {12, 5.45}, {24, 11.05}, {29, 15.95}, {32, 20.8}, {33, 22.95}, {37, 40}},
            {{0, 2}, {11, 5}, {12, 5.3}, {24, 9.9}, {29, 13.8}, {32, 20}}};
}

struct ApproachRow {
    int id;
    int frames;
    int bounce;       // -1: no pitch
    int shadowLast;   // last key frame with a shadow
    double endW, endH;
};

const ApproachRow APPROACH_ROWS[] = {
    {1121, 67, 33, 53, 40, 40.1}, {1122, 67, 33, 53, 40, 40.1}, {1123, 61, 37, 53, 40, 40.1},
    {1131, 67, 33, 53, 40, 40.1}, {1133, 67, 33, 53, 40, 40.1}, {1221, 67, 22, 53, 40, 40.1},
    {1222, 67, 22, 53, 40, 40.1}, {1223, 67, 22, 53, 40, 40.1}, {1231, 67, 22, 53, 40, 40.1},
    {1232, 67, 22, 53, 40, 40.1}, {1233, 67, 22, 53, 40, 40.1}, {2122, 55, 28, 44, 40, 40.1},
    {2132, 55, 28, 44, 40, 40.1}, {2222, 55, 17, 44, 40, 40.1}, {2232, 55, 17, 44, 40, 40.1},
    {3022, 31, -1, 30, 30, 30.1}, {3032, 33, -1, 32, 40, 40.1}, {3121, 38, 24, 37, 44.05, 44.15},
    {3122, 34, 24, 28, 40, 40.1}, {3123, 34, 24, 28, 40, 40.1}, {3132, 34, 24, 28, 40, 40.1},
    {3133, 34, 24, 28, 40, 40.1}, {3221, 38, 14, 32, 40, 40.1}, {3222, 38, 12, 32, 40, 40.1},
    {3223, 38, 12, 32, 40, 40.1}, {3232, 38, 12, 32, 40, 40.1}, {3233, 38, 14, 32, 40, 40.1},
    {3321, 38, 10, 32, 40, 40.1}, {3322, 38, 10, 32, 40, 40.1},
};

// The fast flight C_3222 and the slow flight C_1121, as the art has them.
void tellingApproach(int id, Track& ball, Track& shadow) {
    if (id == 3222) {
        ball = {B(0, SP::releasePoint.x, SP::releasePoint.y, 3, 3), B(11, 0.8, -8.35, 5.25, 5.25),
                kink(B(12, -0.15, -1.55, 5.45, 5.45)), B(24, -18.1, -11.6, 11.05, 11.1),
                B(29, -37.7, 19.1, 15.95, 16.05),      B(32, -48.65, 50.95, 20.8, 20.8),
                B(33, -52.85, 65.4, 22.95, 23),        B(37, -86.7, 214.25, 40, 40.1)};
        shadow = {B(0, 8.5, -45.95, 2, 1),          B(11, 0.7, -5.55, 5, 2.5),  kink(B(12, 0, -1.9, 5.3, 2.6)),
                  B(24, -13.75, 69.4, 9.9, 4.9), B(29, -25.5, 130.35, 13.8, 6.9), B(32, -44, 225.1, 20, 10)};
    } else {
        ball = {B(0, SP::releasePoint.x, SP::releasePoint.y, 3, 3), B(11, 10.35, -91.4, 4.65, 4.65),
                B(26, 8.1, -45.65, 6.95, 6.95),       kink(B(33, 9.7, 42.9, 8, 8)),
                B(39, 1.25, 45.3, 9.4, 9.4),          B(45, -11.25, 51.75, 11.55, 11.6),
                B(53, -34.1, 70.6, 16.3, 16.35),      B(54, -37.55, 74.1, 17.1, 17.1),
                B(66, -116.2, 186.75, 40, 40.1)};
        shadow = {B(0, SP::releaseShadow.x, SP::releaseShadow.y, 2, 1), B(11, 7.55, -26.7, 3.2, 1.6),
                  B(26, 8.15, 17.65, 6.1, 3),
                  kink(B(33, 8.45, 46.55, 8, 4)),  B(39, -5.9, 74.9, 10, 5),     B(45, -24.6, 112.1, 12.7, 6.4),
                  B(53, -75.25, 211.6, 20, 10)};
    }
}

// Authored apex of the slow deliveries, within the first twelve frames.
double slowApex(int id) {
    switch (id) {
        case 1122: return -89.6;
        case 1123: return -88.2;
        case 1131: return -90.3;
        case 1133: return -87.9;
        case 1221: return -91.1;
        case 1222: return -90.7;
        case 1223: return -89.05;
        case 1231: return -88.6;
        case 1232: return -90.05;
        case 1233: return -91.45;
        default: return -89;
    }
}

// The four deliveries whose shadow lags well behind the ball where it pitches.
bool wideShadowAtPitch(int id) { return id == 1123 || id == 1131 || id == 1231 || id == 3132; }

FlightRecipe approach(const ApproachRow& row) {
    const int id = row.id;
    const int pace = id / 1000, length = id / 100 % 10, line = id / 10 % 10, swing = id % 10;
    const bool fast = pace == 3;
    const int last = row.frames - 1;
    const int bat = fast ? 24 : pace == 2 ? 31 : 39;
    const int stumps = fast ? 29 : pace == 2 ? 37 : 46;

    FlightRecipe recipe;
    recipe.name = "C_" + std::to_string(id);
    recipe.pace = fast ? Pace::Fast : Pace::Slow;
    recipe.keys = parseKeys("0-" + std::to_string(last));
    recipe.ballHiddenKeys = "none";
    recipe.shadowHiddenKeys = row.shadowLast == last ? "none" : std::to_string(row.shadowLast + 1) + "-" + std::to_string(last);
    recipe.heights = APPROACH_HEIGHTS;
    recipe.batFrame = bat;
    recipe.batTime = fast ? "11 / F + 13 / F" : pace == 2 ? "18 / S + 13 / S" : "26 / S + 13 / S";
    if (row.bounce >= 0) recipe.events[row.bounce] = "BOUNCE";

    if (id == 1121 || id == 3222) {
        tellingApproach(id, recipe.ball, recipe.shadow);
        return recipe;
    }

    const WidthTemplate widths = widthsFor(id);
    const Track ballW = widthTrack(widths.ball), shadowW = widthTrack(widths.shadow);
    auto bw = [&](double k) { return evalTrack(ballW, k, &Anchor::w); };
    auto sw = [&](double k) { return evalTrack(shadowW, k, &Anchor::w); };

    // The slower baseball leaves a little lower.
    const double x0 = SP::releasePoint.x, y0 = id == 3022 ? -84.45 : SP::releasePoint.y;
    std::vector<std::pair<double, std::pair<double, double>>> path;  // k -> ball (x, y)
    std::set<double> kinks;
    path.push_back({0, {x0, y0}});

    double batX, batY, stX, stY, endX, endY;
    if (row.bounce < 0) {
        // The baseballs: a rise, then a full toss that never pitches.
        const double apex = id == 3022 ? -95.35 : -92.3;
        path.push_back({6, {x0 + (line == 2 ? -2 : 2), apex}});
        path.push_back({15, {line == 2 ? 3 : 18, -52}});
        batX = line == 2 ? -6 : 24;
        batY = 15;
        stX = line == 2 ? -21 : 32;
        stY = 28;
        endX = line == 2 ? -62 : 64;
        endY = line == 2 ? 188 : 196;
        path.push_back({24, {batX, batY}});
        path.push_back({29, {stX, stY}});
        path.push_back({double(last), {endX, endY}});
    } else {
        const BouncePoint* p = Bounces::forDelivery(id);
        if (!p) throw std::runtime_error("no bounce point for " + std::to_string(id));
        const double bx = p->x, by = p->y;
        const int kb = row.bounce;
        const double bend = swing == 1 ? 3 : swing == 3 ? (id == 1123 ? -9 : -4) : 0;
        if (pace == 1) {
            const int ka = length == 1 ? 11 : 10;
            const double apex = slowApex(id);
            path.push_back({double(ka), {x0 + (bx - x0) * 0.12 + bend * 0.3, apex}});
            const int km = static_cast<int>(std::lround(ka + 0.68 * (kb - ka)));
            path.push_back({double(km), {x0 + (bx - x0) * 0.6 + bend, apex + 0.34 * (by - apex)}});
        } else {
            const int km = static_cast<int>(std::lround(kb * 0.55));
            path.push_back({double(km), {x0 + (bx - x0) * 0.5 + bend, y0 + 0.35 * (by - y0)}});
        }
        path.push_back({double(kb), {bx, by}});
        kinks.insert(kb);
        if (length == 3) {
            batX = bx - 22;
            batY = -84;
            stX = batX - 10;
            stY = -125;
            endX = batX - (id == 3321 ? 40 : 24);
            endY = id == 3321 ? -221.75 : -262.75;
        } else if (line == 2) {
            const double drift = swing == 1 ? -2 : swing == 3 ? 2 : 0;
            if (length == 1) {
                if (bat == kb) {
                    batX = bx;
                    batY = by;
                } else if (bx < -30) {
                    // Pitched wide of leg, it swings back in to the stumps.
                    batX = bx + 8;
                    batY = by + 2.4;
                } else {
                    batX = bx - 8.45;
                    batY = by + 2.4;
                }
                // A full ball at the stumps hits them.
                stX = std::clamp(batX - 12 + drift, SP::stumpsLeft + 5, SP::stumpsRight - 4);
                stY = by + 12;
                endX = batX - 112 + 3 * drift;
                endY = 188;
            } else {
                batX = bx - 18;
                batY = by - 10;
                stX = batX - 19.6 + drift;
                stY = 19;
                endX = batX - 68 + 4 * drift;
                endY = 212;
            }
        } else {
            if (length == 1) {
                batX = bat == kb ? bx : bx + 3;
                batY = bat == kb ? by : by + 3;
                stX = batX + 6;
                stY = by + 14;
                endX = batX + 34;
                endY = 196;
            } else {
                batX = bx + 3;
                batY = by - 10;
                stX = batX + 5;
                stY = 18;
                endX = batX + 42;
                endY = 206;
            }
        }
        if (bat > kb) path.push_back({double(bat), {batX, batY}});
        path.push_back({double(stumps), {stX, stY}});
        path.push_back({double(last), {endX, endY}});
    }

    for (auto& [k, xy] : path) {
        Anchor a = B(k, xy.first, xy.second, bw(k));
        if (k == 0) a.h = 3;
        if (k == last) {
            a.w = row.endW;
            a.h = row.endH;
        }
        a.kink = kinks.count(k) > 0;
        recipe.ball.push_back(a);
    }
    // Widths come from the pace's curve at every frame, not only at the anchors.
    const std::size_t pathAnchors = recipe.ball.size();
    for (const auto& [k, w] : widths.ball) {
        bool present = false;
        for (std::size_t i = 0; i < pathAnchors; ++i) present = present || recipe.ball[i].k == k;
        if (!present) recipe.ball.push_back(B(k, 0, 0, k == last ? row.endW : w));
    }
    std::sort(recipe.ball.begin(), recipe.ball.end(), [](const Anchor& a, const Anchor& b) { return a.k < b.k; });
    // Positions between anchors follow the authored path; re-read them from
    // the path alone so that the added width anchors do not bend it.
    Track pathOnly;
    for (auto& [k, xy] : path) {
        Anchor a = B(k, xy.first, xy.second, 0);
        a.kink = kinks.count(k) > 0;
        pathOnly.push_back(a);
    }
    for (Anchor& a : recipe.ball) {
        a.x = evalTrack(pathOnly, a.k, &Anchor::x);
        a.y = evalTrack(pathOnly, a.k, &Anchor::y);
        a.kink = kinks.count(a.k) > 0;
    }

    // The shadow: on the ground under the ball, meeting it where it pitches.
    const double sx0 = id == 1231 ? 9 : (fast && length >= 2) ? 8.5 : SP::releaseShadow.x;
    const double sy0 = id == 1231 ? -45.9 : (fast && length >= 2) ? -45.95 : SP::releaseShadow.y;
    recipe.shadow.push_back(B(0, sx0, sy0, 2, 1));
    auto ballX = [&](double k) { return evalTrack(pathOnly, k, &Anchor::x); };
    const int sLast = row.shadowLast;
    if (row.bounce < 0) {
        for (double k : {12.0, 24.0, double(sLast)}) {
            const double w = sw(k);
            // The shadow stays on the ground below the ball, even as the ball passes the camera.
            const double y = std::max(sy0 + 14.5 * (w - 2), evalTrack(pathOnly, k, &Anchor::y) + 15);
            recipe.shadow.push_back(B(k, ballX(k) * 0.95 + 0.5, y, w));
        }
    } else {
        const BouncePoint* p = Bounces::forDelivery(id);
        const int kb = row.bounce;
        const double dx = wideShadowAtPitch(id) ? -5.5 : -1.0, dy = wideShadowAtPitch(id) ? 8.5 : 3.0;
        const double sxb = p->x + dx, syb = p->y + dy, swb = sw(kb);
        recipe.shadow.push_back(kink(B(kb, sxb, syb, swb)));
        std::set<double> after{double(bat), double(stumps), double(sLast)};
        for (double k : after) {
            if (k <= kb || k > sLast) continue;
            const double w = k == sLast ? 20 : sw(k);
            const double y = syb + 14.5 * (w - swb);
            recipe.shadow.push_back(B(k, sxb + 1.9 * (ballX(k) - p->x), k == sLast ? std::max(y, 190.0) : y, w));
        }
    }
    const Track shadowPath = recipe.shadow;
    for (const auto& [k, w] : widths.shadow) {
        bool present = false;
        for (const Anchor& a : shadowPath) present = present || a.k == k;
        if (!present && k < sLast)
            recipe.shadow.push_back(B(k, evalTrack(shadowPath, k, &Anchor::x), evalTrack(shadowPath, k, &Anchor::y), w));
    }
    std::sort(recipe.shadow.begin(), recipe.shadow.end(), [](const Anchor& a, const Anchor& b) { return a.k < b.k; });
    return recipe;
}

// ---------------------------------------------------------------- flights after the bat

struct ShotRow {
    const char* name;
    const char* keys;
    int react;          // -1: none
    const char* other;  // "" or an event constant
    int otherK;
    const char* ballHiddenKeys;
    const char* shadowHiddenKeys;
    Track ball;
    Track shadow;
};

std::vector<ShotRow> shotRows() {
    return {
        // ---- body blows
        {"BlowBody", "0-36", -1, "", 0, "none", "all",
         {B(0, -27.5, 59.5, 12, 12.05), B(9, -10.5, 89.4, 11.3, 11.35), B(28, 12.45, 88.4, 10, 10),
          B(36, 12.45, 88.4, 10, 10)},
         {}},
        {"BlowSkull", "0-9", -1, "", 0, "none", "all",
         {B(0, -16.8, -85.8, 15, 15.05), B(3, -22, -170, 34, 34.2), B(6, -29, -290, 79, 79.4),
          B(9, -39.25, -485.45, 180, 180.85)},
         {}},

        // ---- cut: square on the off side
        {"CutEdge2", "0-5,19", 19, "HIT_WICKET", 1, "5-19", "5-19",
         {B(0, -3.4, 20.8, 10.4), kink(B(1, -10, 68, 11)), B(4, 35, 178, 14)},
         {S(0, 6, 10.4), kink(S(1, -8, 11)), S(4, 38, 15)}},
        {"CutFour0", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, 30, 5, 10), kink(Bg(3, 110, 8.5)), Bg(9, 335, 7)},
         {S(0, 40, 10), kink(S(3, 110, 8.5)), S(9, 335, 7)}},
        {"CutFour1", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, 45, -10, 10.4), kink(Bg(4, 150, 8)), Bg(9, 348, 6.5)},
         {S(0, 55, 10.4), kink(S(4, 150, 8)), S(9, 348, 6.5)}},
        {"CutFour2", "0-8,19", 19, "", 0, "8-19", "8-19",
         {B(0, 20, 15, 10), kink(Bg(3, 100, 9)), Bg(7, 336, 7.5)},
         {S(0, 30, 10), kink(S(3, 100, 9)), S(7, 336, 7.5)}},
        {"CutSix0", "0-9,19", 19, "", 0, "9-19", "9-19",
         {B(0, 34.45, -31.45, 10, 10), B(1, 71.8, -53.4, 9.75, 9.8), B(2, 109.1, -75.35, 9.5, 9.55),
          B(3, 146.45, -97.35, 9.25, 9.3), B(4, 183.8, -119.3, 9, 9.05), B(5, 221.15, -141.25, 8.75, 8.8),
          B(6, 258.45, -163.2, 8.5, 8.55), B(7, 295.8, -185.2, 8.25, 8.3), B(8, 333.15, -207.15, 8, 8.05)},
         {B(0, 50.3, 105.7, 10, 5), B(1, 88.45, 102.45, 10, 5), B(2, 126.55, 99.2, 10, 5),
          B(3, 164.7, 95.95, 10, 5), B(4, 202.8, 92.7, 10, 5), B(5, 240.9, 89.45, 10, 5), B(6, 279.05, 86.2, 10, 5),
          B(7, 317.15, 82.95, 10, 5), B(8, 355.3, 79.7, 10, 5)}},
        {"CutSix1", "0-8,19", 19, "", 0, "8-19", "8-19",
         {B(0, 61.55, -50, 10), B(7, 354.5, -200, 8)},
         {S(0, 70, 10), S(7, 330, 8)}},
        {"CutSix2", "0-9,19", 19, "", 0, "9-19", "all",
         {B(0, 40, -109.3, 10.4), B(4, 90, -180, 18), B(8, 150, -260, 37.7)},
         {}},
        {"CutThree2", "0-21,34", 34, "", 0, "12-34", "21-34",
         {B(0, 25, 0, 10.4), B(5, 100, -140, 8), B(11, 200, -240, 6)},
         {S(0, 35, 10.4), S(11, 200, 5), S(20, 290, 4)}},
        {"CutTwo0", "0-26", 20, "", 0, "none", "7-26",
         {B(0, 15, 10, 10), kink(Bg(6, 100, 8.6)), Bg(15, 190, 7.8), Bg(26, 215, 7.6)},
         {S(0, 25, 10), S(6, 100, 8.6)}},
        {"CutTwo1", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, 50, -5, 10.4), kink(Bg(4, 140, 8.4)), Bg(9, 340, 7)},
         {S(0, 60, 10.4), kink(S(4, 140, 8.4)), S(9, 340, 7)}},
        {"CutTwo2", "0-25", 19, "", 0, "7-25", "none",
         {B(0, 10, -20, 10), B(6, 60, -240, 8.5)},
         {S(0, 20, 10), S(12, 120, 7), S(25, 170, 6.5)}},

        // ---- glance: square on the leg side
        {"GlanceEdge1", "0-19", 19, "HIT_WICKET", 1, "none", "all",
         {B(0, -28.35, 60, 10.8), kink(B(1, -16, 78, 12)), B(8, -40, 70, 30), B(14, -70, 40, 85),
          B(19, -95, 10, 180)},
         {}},
        {"GlanceFour0", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, -40, 82.15, 10), kink(Bg(3, -120, 13)), Bg(9, -372, 20)},
         {S(0, -30, 10), kink(S(3, -120, 13)), B(9, -360, 269.2, 20, 10)}},
        {"GlanceFour1", "0-47", 36, "", 0, "none", "13-47",
         {B(0, -60, 30, 9.6), kink(Bg(12, -180, 6)), Bg(30, -260, 3.2), Bg(47, -290, 2.2)},
         {S(0, -50, 9.6), S(12, -180, 6)}},
        {"GlanceFour2", "0-29", 29, "", 0, "none", "13-29",
         {B(0, -50, 40, 10), kink(Bg(12, -200, 5.5)), Bg(29, -300, 2.6)},
         {S(0, -40, 10), S(12, -200, 5.5)}},
        {"GlanceSix0", "0-9,19", 19, "", 0, "9-19", "all",
         {B(0, -98.55, -24.25, 9.2), B(8, -330, -225, 7.5)},
         {}},
        {"GlanceSix1", "0-42", 23, "", 0, "none", "28-42",
         {B(0, -70, 0, 9.6), B(14, -200, -200, 5), B(42, -280, -150, 2.4)},
         {S(0, -60, 9.6), S(27, -260, 1.4)}},
        {"GlanceSix2", "0-47", 20, "", 0, "none", "28-47",
         {B(0, -80, -10, 10), B(16, -220, -215, 4.6), B(47, -320, -160, 1.8)},
         {S(0, -70, 10), S(27, -300, 1.3)}},
        {"GlanceThree0", "0-72", 56, "", 0, "10-31", "none",
         {B(0, -45, 50, 10.2), B(9, -110, -250, 7.5), B(32, -200, -240, 4.2), kink(Bg(45, -215, 4)),
          Bg(72, -240, 3.5)},
         {S(0, -35, 10.2), S(45, -215, 4), S(72, -240, 3.5)}},
        {"GlanceThree2", "0-21", 21, "", 0, "none", "all",
         {B(0, -35, 70, 10.4), B(10, -80, 110, 22), B(21, -160, 190, 50)},
         {}},
        {"GlanceTwo0", "0-27", 27, "", 0, "none", "all",
         {B(0, -55, 55, 10), kink(Bg(4, -100, 11)), Bg(16, -230, 11.5), Bg(27, -260, 11.5)},
         {}},
        {"GlanceTwo1", "0-61", 37, "", 0, "none", "all",
         {B(0, -65, 45, 9.8), kink(Bg(5, -110, 9.5)), Bg(30, -250, 7), Bg(61, -285, 6.6)},
         {}},
        {"GlanceTwo2", "0-47", 39, "", 0, "none", "all",
         {B(0, -50, 65, 10), kink(Bg(4, -90, 11)), Bg(25, -200, 10), Bg(47, -230, 9.8)},
         {}},

        // ---- hook: off the head, to the leg side
        {"HookEdge0", "0-85", 68, "HIT_WICKET", 59, "5-49", "78-85",
         {B(0, -35.45, -92.7, 12, 12.05), B(4, -33, -188.1, 12, 12.05), B(50, -21.8, -188.1, 12, 12.05),
          B(55, -23.5, -90, 12, 12.05), kink(B(59, -25.95, 127.8, 12, 12.05)), B(68, -20.8, 107.9, 12, 12.05),
          B(77, -5.8, 142.9, 12, 12.05), B(78, -3.3, 143.65, 12, 12.05), B(85, 14.2, 148.85, 12, 12.05)},
         {B(0, -16.75, 127.55, 12, 6), B(4, -15.8, 129.3, 12, 6), B(5, -15.55, 129.75, 12, 6),
          B(49, -5.1, 149.15, 12, 6), B(50, -4.9, 149.6, 12, 6), B(59, -2.75, 153.55, 12, 6),
          B(68, -0.75, 157.55, 12, 6), B(77, 17.25, 168.55, 12, 6)}},
        {"HookEdge1", "0-16,19", 19, "HIT_WICKET", 2, "16-19", "3-19",
         {B(0, -19.8, -60, 11), kink(B(2, -12, 75, 13)), B(8, -40, 180, 45), B(12, -75, 300, 120),
          B(15, -100, 401.65, 250)},
         {S(0, -10, 11), S(2, -8, 13)}},
        {"HookEdge2", "0-31", 21, "HIT_WICKET", 2, "none", "all",
         {B(0, -25, -70, 11.5), kink(B(2, -15, 75, 12.5)), B(10, 8, 125, 13), B(20, 25, 140, 13.5),
          B(31, 32, 144, 13.5)},
         {}},
        {"HookFour0", "0-20", 20, "", 0, "none", "13-20",
         {B(0, -60, -50, 10), kink(Bg(12, -230, 4.5)), Bg(20, -300, 2.85)},
         {S(0, -50, 10), S(12, -230, 4.5)}},
        {"HookFour1", "0-49", 27, "", 0, "none", "17-49",
         {B(0, -70, -40, 9.6), kink(Bg(16, -250, 4)), Bg(49, -340, 2.4)},
         {S(0, -60, 9.6), S(16, -250, 4)}},
        {"HookFour2", "0-66", 32, "", 0, "none", "20-66",
         {B(0, -50, -60, 10), kink(Bg(19, -240, 3.6)), Bg(66, -330, 1.9)},
         {S(0, -40, 10), S(19, -240, 3.6)}},
        {"HookSix0", "0-9,19", 19, "", 0, "9-19", "all",
         {B(0, -30, -85, 11), B(4, -45, -180, 16), B(8, -60, -288.75, 23.85)},
         {}},
        {"HookSix1", "0-42", 35, "", 0, "none", "none",
         {B(0, -94.95, -30, 9.2), B(18, -250, -210, 4.2), B(42, -330, -140, 2.2)},
         {S(0, -85, 9.2), S(42, -330, 1.4)}},
        {"HookSix2", "0-101", 27, "", 0, "none", "51-101",
         {B(0, -80, -45, 9.6), B(40, -250, -225, 3.6), B(101, -300, -130, 1.5)},
         {S(0, -70, 9.6), S(50, -290, 1.2)}},
        {"HookThree1", "0-78", 52, "", 0, "none", "16-78",
         {B(0, -55, 2.35, 10), kink(Bg(15, -200, 5)), Bg(50, -300, 3.6), Bg(78, -320, 3.4)},
         {S(0, -45, 10), S(15, -200, 5)}},
        {"HookThree2", "0-13,19", 19, "", 0, "13-19", "13-19",
         {B(0, -45, -20, 10.4), kink(Bg(6, -150, 7.8)), Bg(12, -372, 6.8)},
         {S(0, -35, 10.4), kink(S(6, -150, 7.8)), S(12, -366, 6.8)}},
        {"HookTwo0", "0-64", 60, "", 0, "5-33", "61-64",
         {B(0, -40, -75, 11.2), B(4, -60, -240, 10), B(34, -150, -240, 6), kink(Bg(45, -170, 5.5)),
          Bg(64, -190, 5.3)},
         {S(0, -30, 11.2), S(45, -170, 5.5), S(60, -185, 5.35)}},
        {"HookTwo1", "0-62", 55, "", 0, "none", "all",
         {B(0, -65, -10, 10), kink(Bg(6, -120, 8)), Bg(35, -260, 5.6), Bg(62, -290, 5.2)},
         {}},
        {"HookTwo2", "0-21", 21, "", 0, "none", "all",
         {B(0, -75, -25, 9.8), kink(Bg(5, -130, 8)), Bg(21, -230, 6.8)},
         {}},

        // ---- off drive: straight up the ground
        {"OffdriveEdge0", "0-10,19", 19, "HIT_WICKET", 1, "10-19", "all",
         {B(0, -19.15, 60, 12), kink(B(1, -12, 82, 13)), B(5, 0, 110, 30), B(9, 20, 160, 78.5)},
         {}},
        {"OffdriveEdge2", "0-15,19", 19, "HIT_WICKET", 4, "15-19", "all",
         {B(0, 0, 99.8, 14), kink(B(4, -8, 108, 16)), B(9, 15, 150, 21), B(14, 35, 190, 30)},
         {}},
        {"OffdriveFour0", "0-39", 19, "", 0, "none", "9-39",
         {B(0, 20, 30, 10), kink(Bg(8, 45, 6)), Bg(22, 75, 3.2), Bg(39, 95, 2.2)},
         {S(0, 28, 10), S(8, 45, 6)}},
        {"OffdriveFour1", "0-39", 19, "", 0, "none", "9-39",
         {B(0, 35, 10, 9.8), kink(Bg(8, 80, 5.8)), Bg(39, 170, 2.4)},
         {S(0, 42, 9.8), S(8, 80, 5.8)}},
        {"OffdriveFour2", "0-54", 44, "", 0, "9-24", "50-54",
         {B(0, 10, 0, 10.4), B(8, 25, -240, 8), B(25, 70, -238, 3.2), kink(Bg(34, 80, 2.6)), Bg(54, 95, 1.9)},
         {S(0, 18, 10.4), S(34, 80, 2.6), S(49, 90, 2.05)}},
        {"OffdriveSix0", "0-85", 62, "", 0, "none", "79-85",
         {B(0, 30, -23.35, 9.4), B(30, 80, -215, 4.5), B(85, 110, -150, 1.6)},
         {S(0, 38, 9.4), B(78, 105, -83.55, 1, 1)}},
        {"OffdriveSix1", "0-80", 52, "", 0, "none", "78-80",
         {B(0, 49.85, 0, 9.6), B(28, 110, -220, 4.5), B(80, 150, -160, 1.5)},
         {S(0, 57, 9.6), S(77, 145, 1.1)}},
        {"OffdriveSix2", "0-112", 63, "SMASH_TV_RIGHT", 72, "none", "74-112",
         {B(0, 24.55, 20.5, 10, 10), B(1, 31.45, -12.85, 9.5, 9.5), B(30, 120, -222, 5.2, 5.2),
          B(62, 159.3, -186.65, 3.15, 3.15), B(63, 160, -180.25, 3.05, 3.05),
          kink(B(72, SP::tvHitRight.x, SP::tvHitRight.y, 2, 2)),
          B(73, 164.95, -109.35, 2, 2), B(74, 164.4, -109.15, 2, 2), B(112, 143.95, -56.8, 2, 2)},
         {B(0, 52.8, 110.15, 10, 5), B(1, 63.9, 89.1, 9.2, 4.6), B(20, 110, -14, 3.4, 1.7),
          B(62, 138.25, -50.95, 1.4, 1.2), B(63, 138.75, -51.65, 1.4, 1.2), B(72, 143.15, -57.8, 1, 1),
          B(73, 143.65, -58.5, 1, 1)}},
        {"OffdriveThree1", "0-69", 54, "", 0, "none", "17-69",
         {B(0, 15, 40, 10.6), kink(Bg(16, 70, 5)), Bg(45, 110, 3.6), Bg(69, 120, 3.4)},
         {S(0, 23, 10.6), S(16, 70, 5)}},
        {"OffdriveThree2", "0-12,19", 19, "", 0, "12-19", "12-19",
         {B(0, 25, 50, 11), kink(Bg(5, 75, 7)), Bg(11, 190, 3.4)},
         {S(0, 33, 11), kink(S(5, 75, 7)), S(11, 190, 3.4)}},
        {"OffdriveTwo0", "0-64", 44, "", 0, "none", "all",
         {B(0, 5, 45, 11.4), kink(Bg(5, 25, 8)), Bg(35, 90, 5.2), Bg(64, 105, 5)},
         {}},
        {"OffdriveTwo1", "0-35", 35, "", 0, "none", "all",
         {B(0, 30, 35, 10.8), kink(Bg(5, 50, 8)), Bg(35, 110, 4)},
         {}},
        {"OffdriveTwo2", "0-79", 56, "", 0, "none", "all",
         {B(0, 18, 60, 12), kink(Bg(6, 40, 9)), Bg(40, 130, 5.6), Bg(79, 150, 5.3)},
         {}},

        // ---- pull: to mid-wicket on the leg side
        {"PullEdge1", "0-8,19", 19, "HIT_WICKET", 1, "8-19", "all",
         {B(0, -23.8, 40, 10), kink(B(1, -15, 80, 11)), B(7, -65, 178, 16)},
         {}},
        {"PullFour1", "0-43", 22, "", 0, "none", "11-43",
         {B(0, -60, 10, 9.2), kink(Bg(10, -180, 6)), Bg(43, -320, 2.5)},
         {S(0, -50, 9.2), S(10, -180, 6)}},
        {"PullFour2", "0-60", 23, "", 0, "none", "30-60",
         {B(0, -70, -20, 10), B(14, -190, -150, 6), kink(Bg(29, -300, 3.2)), Bg(60, -340, 2)},
         {S(0, -60, 10), S(29, -300, 3.2)}},
        {"PullSix0", "0-11,19", 19, "", 0, "11-19", "all",
         {B(0, -96.45, -45.85, 9.2), B(10, -455.55, -200, 7.5)},
         {}},
        {"PullSix1", "0-42", 35, "", 0, "none", "36-42",
         {B(0, -80, -30, 10), B(16, -230, -205, 4.8), B(42, -300, -150, 2.2)},
         {S(0, -70, 10), S(35, -290, 1.3)}},
        {"PullSix2", "0-101", 27, "", 0, "none", "51-101",
         {B(0, -75, -10, 9.2), B(38, -240, -226, 3.8), B(101, -280, -120, 1.6)},
         {S(0, -65, 9.2), S(50, -270, 1.2)}},
        {"PullThree1", "0-28", 28, "", 0, "none", "27-28",
         {B(0, -50, 65.35, 10), B(12, -170, -60, 6.5), kink(Bg(26, -260, 4.6)), Bg(28, -268, 4.5)},
         {S(0, -40, 10), S(26, -260, 4.6)}},
        {"PullTwo0", "0-62", 57, "", 0, "none", "all",
         {B(0, -45, 30, 9.2), kink(Bg(6, -100, 8)), Bg(35, -230, 6), Bg(62, -255, 5.7)},
         {}},
        {"PullTwo1", "0-17,19", 19, "", 0, "17-19", "all",
         {B(0, -40, 50, 10), kink(Bg(5, -110, 9)), Bg(16, -380, 8)},
         {}},
        {"PullTwo2", "0-60", 48, "", 0, "none", "all",
         {B(0, -55, 20, 9.2), kink(Bg(6, -110, 7.6)), Bg(32, -220, 5.6), Bg(60, -245, 5.3)},
         {}},

        // ---- swab: the leg-side slog
        {"SwabEdge1", "0-19", 19, "HIT_WICKET", 2, "none", "all",
         {B(0, -0.35, 70, 10), kink(B(2, -14, 92, 12)), B(9, -5, 70, 30), B(15, 10, 45, 90), B(19, 40, 30, 180)},
         {}},
        {"SwabFour0", "0-33", 33, "", 0, "none", "10-33",
         {B(0, -60, 20, 9.85), kink(Bg(9, -170, 5.4)), Bg(33, -270, 2.6)},
         {S(0, -50, 9.85), S(9, -170, 5.4)}},
        {"SwabFour1", "0-47", 36, "", 0, "none", "13-47",
         {B(0, -70, 10, 10), kink(Bg(12, -190, 4.6)), Bg(47, -250, 1.8)},
         {S(0, -60, 10), S(12, -190, 4.6)}},
        {"SwabFour2", "0-47", 36, "", 0, "none", "13-47",
         {B(0, -50, 30, 9.85), kink(Bg(12, -160, 4.8)), Bg(47, -210, 2)},
         {S(0, -40, 9.85), S(12, -160, 4.8)}},
        {"SwabSix0", "0-83", 42, "", 0, "none", "50-83",
         {B(0, -98.55, -19.25, 10), B(30, -230, -222, 4.2), B(83, -290, -140, 1.7)},
         {S(0, -88, 10), S(49, -280, 1.2)}},
        {"SwabSix1", "0-61", 37, "SMASH_TV_LEFT", 61, "none", "30-61",
         {B(0, -80, -5, 9.85), B(25, -190, -215, 4.2), B(61, SP::tvHitLeft.x, SP::tvHitLeft.y, 2.2)},
         {S(0, -70, 9.85), S(29, -205, 1.4)}},
        {"SwabSix2", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, -85, 0, 10), B(9, -300, -230, 7.6)},
         {S(0, -75, 10), S(9, -290, 7)}},
        {"SwabThree0", "0-72", 63, "", 0, "10-31", "none",
         {B(0, -40, 40, 10), B(9, -90, -245, 7.8), B(32, -160, -240, 4.2), kink(Bg(44, -175, 4)),
          Bg(72, -195, 3.6)},
         {S(0, -30, 10), S(44, -175, 4), S(72, -195, 3.6)}},
        {"SwabThree2", "0-21", 21, "", 0, "none", "all",
         {B(0, -20, 88.15, 9.85), B(10, -70, 120, 22), B(21, -140, 170, 50)},
         {}},
        {"SwabTwo0", "0-27", 27, "", 0, "none", "all",
         {B(0, -55, 50, 10), kink(Bg(5, -110, 8.5)), Bg(27, -200, 7)},
         {}},
        {"SwabTwo1", "0-61", 37, "", 0, "none", "all",
         {B(0, -45, 60, 9.85), kink(Bg(5, -90, 9)), Bg(32, -200, 6.6), Bg(61, -225, 6.3)},
         {}},
        {"SwabTwo2", "0-47", 39, "", 0, "none", "all",
         {B(0, -65, 45, 10), kink(Bg(5, -120, 8.4)), Bg(28, -220, 6.5), Bg(47, -240, 6.3)},
         {}},

        // ---- sweep: low, round to square leg
        {"SweepEdge2", "0-5,19", 19, "HIT_WICKET", 1, "5-19", "5-19",
         {B(0, 19.55, 44.3, 10.4), kink(B(1, -6, 98, 11)), B(4, -40, 178, 15)},
         {S(0, 25, 10.4), kink(S(1, -4, 11.5)), S(4, -38, 15.5)}},
        {"SweepFour0", "0-10,19", 19, "", 0, "10-19", "9-19",
         {B(0, 0, 30, 10), kink(Bg(4, -110, 10.5)), Bg(9, -372, 11.5)},
         {S(0, 10, 10), kink(S(4, -110, 10.5)), S(8, -320, 11.3)}},
        {"SweepFour1", "0-7,19", 19, "", 0, "7-19", "7-19",
         {B(0, 5, 25, 10.4), kink(Bg(3, -110, 10.4)), Bg(6, -360, 11)},
         {S(0, 15, 10.4), kink(S(3, -110, 10.4)), S(6, -355, 11)}},
        {"SweepFour2", "0-8,19", 19, "", 0, "8-19", "8-19",
         {B(0, -5.7, 35, 10), kink(Bg(3, -130, 10.6)), Bg(7, -375, 11.4)},
         {S(0, 4, 10), kink(S(3, -130, 10.6)), S(7, -369.2, 11.4)}},
        {"SweepSix0", "0-12,19", 19, "", 0, "12-19", "12-19",
         {B(0, 10, -2.7, 10), B(11, -330, -232, 6.6)},
         {S(0, 20, 10), S(11, -330, 5.6)}},
        {"SweepSix1", "0-8,14", 14, "", 0, "8-14", "8-14",
         {B(0, 5, 10, 10.4), B(7, -290, -228, 7.2)},
         {S(0, 15, 10.4), S(7, -280, 7)}},
        {"SweepSix2", "0-9,19", 19, "", 0, "9-19", "all",
         {B(0, 15, 20, 10), B(4, -60, -90, 15), B(8, -160, -230, 23.85)},
         {}},
        {"SweepThree0", "0-12,19", 19, "", 0, "12-19", "all",
         {B(0, 0, 40, 10.4), kink(Bg(4, -90, 10.6)), Bg(11, -376, 11.2)},
         {}},
        {"SweepThree1", "0-19", 19, "", 0, "18-19", "all",
         {B(0, 8, 35, 10), kink(Bg(4, -80, 10.5)), Bg(17, -385, 12)},
         {}},
        {"SweepThree2", "0-20", 20, "", 0, "12-20", "none",
         {B(0, 3, 15, 10.4), B(11, -100, -240, 8.5)},
         {S(0, 13, 10.4), S(20, -200, 6)}},
        {"SweepTwo0", "0-26", 26, "", 0, "none", "7-26",
         {B(0, -2, 38, 10), kink(Bg(6, -80, 10.2)), Bg(26, -220, 10)},
         {S(0, 8, 10), S(6, -80, 10.2)}},
        {"SweepTwo1", "0-10,19", 19, "", 0, "10-19", "10-19",
         {B(0, 10, 30, 10.4), kink(Bg(4, -100, 10.6)), Bg(9, -380, 11.4)},
         {S(0, 20, 10.4), kink(S(4, -100, 10.6)), S(9, -360, 11.4)}},
        {"SweepTwo2", "0-25", 25, "", 0, "7-25", "none",
         {B(0, 6, 5, 10), B(6, -60, -238, 8.8)},
         {S(0, 16, 10), S(25, -150, 7)}},
    };
}

FlightRecipe shot(const ShotRow& row) {
    FlightRecipe recipe;
    recipe.name = row.name;
    recipe.pace = Pace::Slow;
    recipe.keys = parseKeys(row.keys);
    if (row.react >= 0) recipe.events[row.react] = "REACT_TO_SHOT";
    if (*row.other) recipe.events[row.otherK] = row.other;
    recipe.ballHiddenKeys = row.ballHiddenKeys;
    recipe.shadowHiddenKeys = row.shadowHiddenKeys;
    recipe.ball = row.ball;
    recipe.shadow = row.shadow;
    recipe.heights = SHOT_HEIGHTS;
    return recipe;
}

// ---------------------------------------------------------------- output

std::string frameText(const Frame& f) {
    std::string s = "{" + f.time + ", ";
    if (f.ball)
        s += gridText(f.bx) + ", " + gridText(f.by) + ", " + gridText(f.bw) + ", " + gridText(f.bh);
    else
        s += "N, N, N, N";
    s += ", ";
    if (f.shadow)
        s += gridText(f.sx) + ", " + gridText(f.sy) + ", " + gridText(f.sw) + ", " + gridText(f.sh);
    else
        s += "N, N, N, N";
    if (!f.event.empty()) s += ", EventNames::" + f.event;
    return s + "}";
}

}  // namespace

GeneratedTimelines generateTimelines() {
    std::vector<Flight> flights;
    for (const ApproachRow& row : APPROACH_ROWS) flights.push_back(build(approach(row)));
    for (const ShotRow& row : shotRows()) flights.push_back(build(shot(row)));
    std::sort(flights.begin(), flights.end(), [](const Flight& a, const Flight& b) { return a.name < b.name; });

    GeneratedTimelines out;
    out.members =
        "// Generated by loftwhack_timelines_tool (tools/timelines); do not edit by hand.\n"
        "// One member per flight, inside class Timelines.\n";
    for (const Flight& f : flights) out.members += "static const Timeline " + f.name + ";\n";

    std::string& d = out.data;
    d += "// Generated by loftwhack_timelines_tool (tools/timelines); do not edit by hand.\n"
         "// Key frames: time, ball x, y, width, height, shadow x, y, width, height[, event].\n"
         "#include <limits>\n\n"
         "#include \"config/Timelines.hpp\"\n"
         "#include \"events/EventNames.hpp\"\n\n"
         "namespace {\n"
         "constexpr double N = std::numeric_limits<double>::quiet_NaN();\n"
         "constexpr double F = Timelines::FAST_FRAME_RATE;\n"
         "constexpr double S = Timelines::SLOW_FRAME_RATE;\n";
    for (const Flight& f : flights) {
        d += "\nconstexpr BallFrame " + f.name + "_FRAMES[] = {\n";
        for (const Frame& fr : f.frames) d += "    " + frameText(fr) + ",\n";
        d += "};\n";
    }
    d += "}  // namespace\n\n";
    for (const Flight& f : flights)
        d += "constinit const Timelines::Timeline Timelines::" + f.name + "{" + f.name + "_FRAMES};\n";
    d += "\nnamespace {\n// Sorted by name for the binary search of Timelines::find.\n"
         "constexpr Timelines::Entry ENTRIES[] = {\n";
    for (const Flight& f : flights) d += "    {\"" + f.name + "\", &Timelines::" + f.name + "},\n";
    d += "};\n}  // namespace\n\n"
         "std::span<const Timelines::Entry> Timelines::entries() { return ENTRIES; }\n";
    return out;
}
