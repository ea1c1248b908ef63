/*
 * Draws the batsman's clips from lists of key poses. A registered factory calls a stroke or mood
 * function, which returns keys in frame order; animation wraps them in a clip, and the clip's
 * callback clears the graphics and draws the pose that BatsmanPoseMath::at gives for the frame.
 * Poses are built by copying an earlier one and setting what changes, so a field left alone
 * carries forward. In a pose y grows downwards and x towards the off side; bat angles are in
 * degrees, 0 pointing along x, 90 down and -90 up.
 */
#include "art/BatsmanArt.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "art/BatsmanFigure.hpp"
#include "art/BatsmanPose.hpp"
#include "art/SymbolKit.hpp"

namespace {

using Pose = BatsmanPose;
using Key = BatsmanPoseMath::Key;

// The waiting pose: side-on, facing the off side, knees soft, the bat grounded
// by the back foot's toe and the head turned up the pitch.
Pose stance() {
    // Every other pose in these clips starts as a copy of this one, directly or through pickUp. A
    // change here therefore reaches each clip as far as the first pose that sets the same field
    // again. The anchor is set nowhere else, so all of them share it.
    Pose p;
    p.pelvis = {-16, -6};
    p.hipTurn = 20;
    p.chest = {-5, -56};
    p.shoulderTurn = 30;
    p.head = {-6, -77};
    p.look = 0.2;
    p.elbowR = {-12, -30};
    p.elbowL = {4, -34};
    // Grip, angle and length belong together: 62 units at 86 degrees from (4, -4) end near (8,
    // 58), about level with the back ankle at 57. Changing one alone lifts the toe off the ground
    // or sinks it.
    p.grip = {4, -4};
    p.batAngle = 86;
    p.batLength = 62;
    p.batFace = 0.1;
    p.kneeR = {-20, 26};
    p.ankleR = {-24, 57};
    p.footR = 15;
    p.kneeL = {2, 20};
    p.ankleL = {1, 49};
    p.footL = 10;
    p.batDepth = -1;
    p.anchor = {-12, 60};
    return p;
}

// The bat's middle placed on `spot`: the grip that puts it there.
BatsmanPose::P gripFor(BatsmanPose::P spot, double angle, double length) {
    // The spot lies 0.72 of the bat's length from the grip, so the grip is found by stepping back
    // that far along the bat's direction. With length 50 and angle 0 the step is 36 units to the
    // left of the spot. The trigonometry needs radians, hence the conversion.
    const double a = angle * M_PI / 180;
    return {spot.x - 0.72 * length * std::cos(a), spot.y - 0.72 * length * std::sin(a)};
}

// A straight-line blend: t = 0 gives a and t = 1 gives b. Nothing clamps t, so a value outside
// that range lands beyond the two points.
BatsmanPose::P mix(BatsmanPose::P a, BatsmanPose::P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Bat picked up towards the slips, ready to come down.
Pose pickUp(double height = 1) {
    // Only the upper body, arms and bat change; pelvis, legs and feet stay as in the waiting pose.
    // A larger height raises the hands faster than the elbows: height 1 puts the grip at y = -40,
    // and 0.7 puts it at -35.8.
    Pose p = stance();
    p.grip = {2, -26 - 14 * height};
    p.batAngle = -65;
    p.batLength = 46;
    p.batDepth = -2;
    p.elbowR = {-10, -30 - 4 * height};
    p.elbowL = {8, -38 - 10 * height};
    p.shoulderTurn = 22;
    p.chest = {-6, -57};
    p.head = {-6, -77};
    return p;
}

// The first frames of a stroke: the toe swings out and up towards the slips.
std::vector<Key> liftOff(const Pose& top, double topFrame) {
    // The two keys in between sit at 40% and 72% of the way from frame 1 to topFrame. With
    // topFrame 6 the keys fall at 1, 3, 4.6 and 6; with 5 at 1, 2.6, 3.88 and 5. topFrame has to
    // be greater than 1, or the keys no longer run forwards.
    const Pose s = stance();
    Pose a = s;
    a.grip = mix(s.grip, top.grip, 0.35);
    a.batAngle = 55;
    a.batLength = 44;
    // This key is copied from the top pose, so the body is already there while the hands are three
    // quarters of the way up. The first key keeps the waiting body. The angle falls 86, 55, 5 and
    // on to the top's negative value, which takes the toe out to the off side before it rises.
    Pose b = top;
    b.grip = mix(s.grip, top.grip, 0.75);
    b.batAngle = 5;
    b.batLength = 34;
    b.elbowL = mix(s.elbowL, top.elbowL, 0.7);
    b.elbowR = mix(s.elbowR, top.elbowR, 0.7);
    return {{1, s}, {1 + (topFrame - 1) * 0.4, a}, {1 + (topFrame - 1) * 0.72, b}, {topFrame, top}};
}

// Appends without sorting or dropping duplicates, so the first frame in b must come after the last
// in a. The strokes keep to this: their lift ends at frame 5 or 6 and their own keys begin at 9.
std::vector<Key> join(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- the seven strokes: 30 frames at 48 a second, the bat on the ball at frame 12

// Cut: back and across, arms out, the bat horizontal, cutting square on the off side.
std::vector<Key> cut() {
    // The poses form a chain of copies: up, down, hit, through, finish. The front leg set in hit
    // is thus still in place at the finish, and an edit to an early pose changes the later ones
    // wherever they do not set that field themselves.
    Pose up = pickUp(1.2);
    up.grip = {0, -54};
    up.batAngle = -70;
    up.batLength = 48;
    up.elbowL = {8, -58};
    up.elbowR = {-12, -46};
    Pose down = up;
    down.grip = {2, -40};
    down.batAngle = -25;
    down.batLength = 50;
    down.pelvis = {-10, -6};
    down.chest = {2, -54};
    down.shoulderTurn = 40;
    down.head = {0, -75};
    down.look = 0.4;
    down.elbowL = {10, -46};
    down.elbowR = {-10, -36};
    down.kneeR = {-12, 28};
    down.ankleR = {-12, 60};
    down.footR = 0;
    Pose hit = down;
    hit.batAngle = 10;
    hit.batLength = 46;
    // The angle and length must be set before this line, because gripFor reads them. Here 0.72 of
    // 46 is 33.1 units, and stepping back from (29, -9) at 10 degrees gives a grip near (-3.6,
    // -14.8). Changing either afterwards would move the bat's middle off the spot.
    hit.grip = gripFor({29, -9}, hit.batAngle, hit.batLength);
    hit.batFace = 0.15;
    hit.pelvis = {-6, -6};
    hit.hipTurn = 30;
    hit.chest = {6, -52};
    hit.shoulderTurn = 55;
    hit.head = {6, -73};
    hit.look = 0.7;
    hit.elbowL = {12, -34};
    hit.elbowR = {-8, -24};
    hit.kneeR = {-6, 28};
    hit.ankleR = {-8, 61};
    hit.kneeL = {6, 20};
    hit.ankleL = {4, 50};
    hit.batDepth = 3;
    Pose through = hit;
    through.batAngle = 48;
    through.batLength = 50;
    through.grip = {12, -14};
    through.elbowL = {16, -30};
    through.elbowR = {-2, -20};
    through.chest = {8, -51};
    through.head = {8, -72};
    through.shoulderTurn = 62;
    Pose finish = through;
    finish.batAngle = 30;
    finish.batLength = 52;
    finish.grip = {12, -22};
    finish.elbowL = {18, -36};
    finish.elbowR = {0, -28};
    finish.look = 0.9;
    // The finish is listed at both 22 and 30, so there is nothing to move between them and the
    // pose holds to the clip's last frame.
    return join(liftOff(up, 6), {{9, down}, {12, hit}, {16, through}, {22, finish}, {30, finish}});
}

// Glance: forward, the bat comes down by the pads and the wrists turn it fine to leg.
std::vector<Key> glance() {
    Pose up = pickUp(0.7);
    Pose stride = up;
    stride.ankleL = {-4, 44};
    stride.kneeL = {-4, 14};
    stride.footL = 0;
    stride.pelvis = {-14, -8};
    stride.chest = {-6, -56};
    stride.head = {-8, -76};
    stride.grip = {-2, -24};
    stride.batAngle = -85;
    stride.batLength = 18;
    // The bat has to turn from -85 to 118 degrees in three frames. It is drawn only 18, then 10
    // units long on the way, so the turn does not show as a full-length bat whirling round. The
    // hit is copied from the stride, not from this pose, so nothing set here carries on.
    Pose flip = stride;
    flip.grip = {-5, -12};
    flip.batAngle = 30;
    flip.batLength = 10;
    Pose hit = stride;
    hit.batAngle = 118;
    hit.batLength = 58;
    hit.grip = gripFor({-26, 40}, hit.batAngle, hit.batLength);
    hit.batFace = 0.35;
    hit.chest = {-8, -53};
    hit.shoulderTurn = 38;
    hit.head = {-10, -73};
    hit.look = -0.1;
    hit.elbowL = {0, -26};
    hit.elbowR = {-16, -22};
    hit.kneeL = {-8, 16};
    hit.ankleL = {-6, 44};
    hit.kneeR = {-20, 26};
    hit.batDepth = -9;
    // The wrists' turn is mostly in batFace, which goes from 0.35 to 0.75 while the angle moves
    // only 12 degrees. From here the grip is given directly, as there is no longer a spot for the
    // bat's middle to meet.
    Pose turned = hit;
    turned.batAngle = 130;
    turned.batFace = 0.75;
    turned.grip = {-12, -2};
    turned.elbowL = {-4, -28};
    turned.elbowR = {-20, -20};
    turned.look = -0.5;
    turned.shoulderTurn = 32;
    Pose finish = turned;
    finish.batAngle = 140;
    finish.batLength = 56;
    finish.grip = {-16, -8};
    finish.elbowL = {-8, -32};
    finish.elbowR = {-24, -26};
    finish.head = {-12, -74};
    finish.look = -0.8;
    return join(liftOff(up, 6), {{9, stride}, {10.5, flip}, {12, hit}, {17, turned}, {23, finish}, {30, finish}});
}

// Hook: inside the line of a bouncer, the bat swung across the face at head height to leg.
std::vector<Key> hook() {
    Pose up = pickUp(1.3);
    up.grip = {0, -58};
    up.batAngle = -72;
    up.batLength = 48;
    up.elbowL = {10, -62};
    up.elbowR = {-12, -48};
    Pose swing = up;
    swing.grip = {6, -68};
    swing.batAngle = -12;
    swing.batLength = 46;
    swing.head = {4, -76};
    swing.look = 0.1;
    swing.chest = {0, -56};
    swing.shoulderTurn = 60;
    swing.hipTurn = 45;
    swing.elbowL = {14, -64};
    swing.elbowR = {-6, -58};
    swing.ankleR = {-18, 59};
    swing.kneeR = {-16, 27};
    swing.batDepth = 6;
    // The bat goes from the off side to the leg side by way of straight up. At length 22 its tip
    // reaches about y = -92 from the grip at -70; at the swing's 46 it would stand up to about
    // -115, well above the head.
    Pose across = swing;
    across.batAngle = -80;
    across.batLength = 22;
    across.grip = {4, -70};
    Pose hit = swing;
    // The direction is written as -170 and not 190 so that the angles keep falling: -12, -80,
    // -170, -200, -245. The two values point the same way, but 190 would put a step of 270 degrees
    // between this key and the one before.
    hit.batAngle = -170;
    hit.batLength = 50;
    // Puts the bat's middle at y = -74, beside the head at -76 but 44 units to its leg side. The
    // grip comes out near (-0.5, -67.7).
    hit.grip = gripFor({-36, -74}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.head = {8, -76};
    hit.look = -0.45;
    hit.chest = {2, -56};
    hit.shoulderTurn = 95;
    hit.hipTurn = 70;
    hit.pelvis = {-10, -6};
    hit.elbowL = {-4, -68};
    hit.elbowR = {-8, -58};
    hit.kneeL = {8, 20};
    hit.ankleL = {12, 48};
    hit.batDepth = 10;
    Pose through = hit;
    through.batAngle = -200;
    through.batLength = 46;
    through.grip = {-18, -72};
    through.shoulderTurn = 125;
    through.elbowL = {-20, -66};
    through.elbowR = {-10, -62};
    through.head = {4, -76};
    through.look = -0.8;
    through.batDepth = 2;
    Pose finish = through;
    finish.batAngle = -245;
    finish.batLength = 50;
    finish.grip = {-20, -70};
    finish.elbowL = {-24, -58};
    finish.elbowR = {-12, -56};
    finish.shoulderTurn = 140;
    finish.hipTurn = 95;
    finish.batDepth = -8;
    // The top of the lift is at frame 5 here, a frame earlier than in the other strokes, which
    // leaves four frames instead of three before the swing key at 9.
    return join(liftOff(up, 5),
                {{9, swing}, {10.5, across}, {12, hit}, {16, through}, {23, finish}, {30, finish}});
}

// Off drive: a long stride, the bat straight down the line, and a high finish.
std::vector<Key> offdrive() {
    Pose up = pickUp(1);
    Pose stride = up;
    stride.ankleL = {10, 42};
    stride.kneeL = {10, 12};
    stride.pelvis = {-10, -8};
    stride.chest = {2, -55};
    stride.head = {2, -75};
    stride.look = 0.15;
    stride.grip = {4, -40};
    stride.batAngle = -80;
    stride.batLength = 26;
    // The bat passes from pointing up behind the hands to pointing down at the ball. Its length
    // drops to 8 halfway, at frame 10.5, between the stride's 26 and the hit's 52. Frames are
    // drawn at whole numbers, so this exact pose falls between two drawn frames.
    Pose flip = stride;
    flip.grip = {10, -20};
    flip.batAngle = 10;
    flip.batLength = 8;
    Pose hit = stride;
    hit.batAngle = 88;
    hit.batLength = 52;
    hit.grip = gripFor({16, 40}, hit.batAngle, hit.batLength);
    hit.batFace = 0.05;
    hit.pelvis = {-8, -6};
    hit.hipTurn = 35;
    hit.chest = {6, -50};
    hit.shoulderTurn = 45;
    hit.head = {8, -71};
    hit.look = 0.2;
    hit.elbowL = {14, -26};
    hit.elbowR = {-4, -20};
    hit.kneeL = {12, 12};
    hit.ankleL = {14, 40};
    hit.kneeR = {-18, 28};
    hit.ankleR = {-24, 58};
    hit.batDepth = 4;
    Pose rising = hit;
    rising.batAngle = 80;
    rising.batLength = 18;
    rising.grip = {16, -8};
    rising.elbowL = {18, -32};
    rising.elbowR = {0, -24};
    // The same shortening takes the bat up again after the ball: the angle jumps from 80 to -70
    // within a frame while the length is only 18 and then 16. The next key opens it out to 50,
    // already pointing upwards.
    Pose flipUp = rising;
    flipUp.batAngle = -70;
    flipUp.batLength = 16;
    flipUp.grip = {15, -20};
    flipUp.batDepth = 6;
    Pose high = flipUp;
    high.batAngle = -80;
    high.batLength = 50;
    high.grip = {14, -52};
    high.elbowL = {20, -60};
    high.elbowR = {0, -50};
    high.chest = {6, -54};
    high.head = {8, -74};
    high.batDepth = -6;
    Pose finish = high;
    finish.batAngle = -150;
    finish.batLength = 48;
    finish.grip = {2, -80};
    finish.elbowL = {16, -74};
    finish.elbowR = {-8, -66};
    finish.look = 0.3;
    return join(liftOff(up, 6), {{9, stride},
                                 {10.5, flip},
                                 {12, hit},
                                 {13.5, rising},
                                 {14.5, flipUp},
                                 {19, high},
                                 {25, finish},
                                 {30, finish}});
}

// Pull: a short ball pulled with a horizontal bat round to mid-wicket.
std::vector<Key> pull() {
    Pose up = pickUp(1.1);
    Pose swing = up;
    swing.grip = {6, -26};
    swing.batAngle = -10;
    swing.batLength = 50;
    swing.shoulderTurn = 60;
    swing.hipTurn = 40;
    swing.elbowL = {12, -36};
    swing.elbowR = {-8, -30};
    swing.head = {-2, -76};
    swing.batDepth = 5;
    Pose across = swing;
    across.batAngle = -85;
    across.batLength = 22;
    across.grip = {2, -16};
    Pose hit = swing;
    hit.batAngle = -178;
    hit.batLength = 52;
    hit.grip = gripFor({-38, -8}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.shoulderTurn = 100;
    hit.hipTurn = 70;
    hit.pelvis = {-12, -6};
    hit.chest = {-4, -55};
    hit.head = {-4, -75};
    hit.look = -0.35;
    hit.elbowL = {-12, -30};
    hit.elbowR = {6, -28};
    hit.kneeL = {-4, 20};
    hit.ankleL = {-8, 46};
    hit.footL = -20;
    hit.batDepth = 9;
    Pose through = hit;
    // Unlike the hook, the angle turns back after the hit, from -178 to -150 and then -110. The
    // bat therefore lifts from level to nearly upright over the leg side and does not carry on
    // round and down.
    through.batAngle = -150;
    through.batLength = 50;
    through.grip = {-22, -24};
    through.shoulderTurn = 130;
    through.elbowL = {-24, -32};
    through.elbowR = {-8, -40};
    through.look = -0.7;
    through.batDepth = 3;
    Pose finish = through;
    finish.batAngle = -110;
    finish.batLength = 50;
    finish.grip = {-24, -48};
    finish.elbowL = {-28, -56};
    finish.elbowR = {-12, -52};
    finish.shoulderTurn = 145;
    finish.head = {-6, -76};
    finish.look = -0.8;
    finish.batDepth = -6;
    return join(liftOff(up, 6),
                {{9, swing}, {10.5, across}, {12, hit}, {17, through}, {24, finish}, {30, finish}});
}

// Swab: the leg-side swipe, from high on the off side down and across the line.
std::vector<Key> swab() {
    Pose up = pickUp(1.4);
    up.grip = {2, -60};
    up.batAngle = -50;
    up.batLength = 50;
    up.elbowL = {12, -62};
    up.elbowR = {-8, -50};
    up.shoulderTurn = 15;
    Pose swing = up;
    swing.grip = {4, -30};
    swing.batAngle = 20;
    swing.batLength = 50;
    swing.shoulderTurn = 60;
    swing.hipTurn = 45;
    swing.elbowL = {14, -40};
    swing.elbowR = {-6, -30};
    swing.kneeL = {-2, 20};
    swing.ankleL = {-10, 46};
    swing.footL = -30;
    swing.batDepth = -4;
    Pose hit = swing;
    hit.batAngle = 152;
    hit.batLength = 56;
    // The bat's middle meets the spot low on the leg side: 0.72 of 56 is 40.3 units, and stepping
    // back at 152 degrees puts the grip near (1.6, 25.1).
    hit.grip = gripFor({-34, 44}, hit.batAngle, hit.batLength);
    hit.batFace = 0.25;
    hit.pelvis = {-14, 4};
    hit.hipTurn = 75;
    hit.chest = {-6, -44};
    hit.shoulderTurn = 110;
    hit.head = {-8, -64};
    hit.look = -0.35;
    hit.elbowL = {-12, -12};
    hit.elbowR = {4, -10};
    hit.kneeL = {-6, 22};
    hit.ankleL = {-14, 46};
    hit.kneeR = {-20, 32};
    hit.batDepth = -9;
    Pose through = hit;
    through.batAngle = 192;
    through.batLength = 50;
    through.grip = {-22, -10};
    through.shoulderTurn = 135;
    through.chest = {-6, -50};
    through.head = {-8, -70};
    through.elbowL = {-22, -22};
    through.elbowR = {-20, -34};
    through.look = -0.7;
    through.batDepth = 2;
    Pose over = through;
    over.batAngle = 268;
    over.batLength = 50;
    over.grip = {-20, -62};
    over.elbowL = {-28, -52};
    over.elbowR = {-14, -56};
    over.shoulderTurn = 150;
    over.head = {-8, -74};
    over.look = -0.9;
    over.batDepth = -6;
    Pose finish = over;
    // 382 is 22 degrees plus a full turn. The angles rise all the way, 20, 152, 192, 268, 382, so
    // the bat goes on over the shoulder by another 114 degrees; written as 22, the last step would
    // be 246 degrees backwards.
    finish.batAngle = 382;
    finish.batLength = 40;
    finish.grip = {-22, -72};
    finish.elbowL = {-30, -60};
    finish.elbowR = {-12, -62};
    finish.shoulderTurn = 160;
    finish.hipTurn = 100;
    finish.batDepth = -8;
    return join(liftOff(up, 6), {{9, swing}, {12, hit}, {16, through}, {20, over}, {26, finish}, {30, finish}});
}

// Sweep: down on the back knee, the bat swept low and flat round to square leg.
std::vector<Key> sweep() {
    Pose up = pickUp(0.8);
    Pose down = up;
    down.pelvis = {-12, 10};
    down.chest = {-4, -26};
    down.head = {-2, -47};
    down.kneeR = {-16, 46};
    down.ankleR = {-30, 62};
    down.footR = 150;
    down.kneeL = {6, 12};
    down.ankleL = {10, 47};
    down.grip = {0, -14};
    down.batAngle = -40;
    down.batLength = 44;
    down.elbowL = {8, -18};
    down.elbowR = {-10, -12};
    Pose hit = down;
    // The kneel is made by moving joints, with no offset or scale. The pelvis ends 34 units below
    // its waiting height, and the back knee at y = 60 comes almost level with its ankle at 64, so
    // that shin lies along the ground.
    hit.pelvis = {-12, 28};
    hit.chest = {-2, 0};
    hit.shoulderTurn = 60;
    hit.hipTurn = 40;
    hit.head = {2, -18};
    hit.look = 0.1;
    hit.kneeR = {-14, 60};
    hit.ankleR = {-38, 64};
    hit.footR = 175;
    hit.kneeL = {12, 10};
    hit.ankleL = {14, 46};
    hit.batAngle = -4;
    hit.batLength = 34;
    hit.grip = gripFor({12, 26}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.elbowL = {-12, 14};
    hit.elbowR = {2, 16};
    hit.batDepth = 4;
    Pose across = hit;
    // The half turn from -4 to -178 passes through straight up. Shortening the bat to 20 there
    // keeps the sweep looking low and flat, where a bat of full length would rise in a tall arc.
    across.batAngle = -88;
    across.batLength = 20;
    across.grip = {-14, 26};
    across.shoulderTurn = 95;
    across.batDepth = 8;
    Pose through = across;
    through.batAngle = -178;
    through.batLength = 44;
    through.grip = {-14, 22};
    through.shoulderTurn = 125;
    through.elbowL = {-20, 6};
    through.elbowR = {-6, 6};
    through.look = -0.6;
    through.batDepth = 4;
    Pose finish = through;
    finish.batAngle = -130;
    finish.batLength = 48;
    finish.grip = {-20, 6};
    finish.elbowL = {-24, -2};
    finish.elbowR = {-10, -2};
    finish.shoulderTurn = 140;
    finish.head = {0, -20};
    finish.look = -0.8;
    finish.batDepth = -4;
    return join(liftOff(up, 6), {{9, down}, {12, hit}, {14.5, across}, {18, through}, {24, finish}, {30, finish}});
}

// ---- the rest, none of which meets the ball

// Where a point must be in a pose's own units to be drawn at `screen`.
BatsmanPose::P unplaced(const Pose& p, BatsmanPose::P screen) {
    // Undoes the placing of a pose, in which a point is scaled about the anchor and then shifted
    // by the offset. For offset (0, 12), scale 1.08 and anchor (-12, 60), the screen point (22,
    // 52) becomes about (19.5, 41.5). The scale must not be zero.
    return {p.anchor.x + (screen.x - p.offset.x - p.anchor.x) / p.scale,
            p.anchor.y + (screen.y - p.offset.y - p.anchor.y) / p.scale};
}

// The ball strikes the helmet: the head snaps back, the bat falls, he staggers
// back and sits down on his stumps at the last frame.
std::vector<Key> headBlow() {
    Pose hit = stance();
    hit.head = {-9, -78};
    Pose snap = hit;
    snap.head = {-2, -73};
    snap.look = 0.5;
    snap.chest = {-6, -54};
    snap.shoulderTurn = 40;
    snap.grip = {6, -14};
    snap.batAngle = 70;
    snap.elbowL = {8, -40};
    snap.elbowR = {-6, -36};
    Pose flinch = snap;
    // From this key on both hands have points of their own, apart from the grip, so they can go to
    // the head while the bat drops away. Later poses inherit this and have to move the hands and
    // the bat separately.
    flinch.freeL = 1;
    flinch.freeR = 1;
    flinch.handL = {-14, -76};
    flinch.handR = {2, -70};
    flinch.elbowL = {-14, -52};
    flinch.elbowR = {6, -48};
    flinch.head = {-4, -72};
    flinch.look = 0.2;
    flinch.grip = {14, 0};
    flinch.batAngle = 50;
    flinch.batLength = 60;
    flinch.batDepth = 4;
    Pose stagger = flinch;
    stagger.offset = {0, 12};
    stagger.scale = 1.08;
    stagger.pelvis = {-14, -2};
    stagger.chest = {-10, -50};
    stagger.head = {-8, -69};
    stagger.kneeR = {-22, 28};
    stagger.ankleR = {-28, 60};
    stagger.kneeL = {-2, 22};
    stagger.ankleL = {-4, 52};
    stagger.grip = {22, 30};
    stagger.batAngle = 12;
    stagger.batLength = 60;
    stagger.batFace = 0.5;
    Pose buckle = stagger;
    buckle.offset = {0, 24};
    buckle.scale = 1.16;
    buckle.pelvis = {-14, 8};
    buckle.chest = {-14, -40};
    buckle.head = {-12, -60};
    buckle.look = -0.1;
    buckle.kneeR = {-26, 30};
    buckle.kneeL = {0, 26};
    buckle.handL = {-30, -46};
    buckle.handR = {10, -44};
    buckle.elbowL = {-28, -48};
    buckle.elbowR = {8, -50};
    buckle.grip = {28, 42};
    buckle.batAngle = 4;
    Pose topple = buckle;
    topple.offset = {0, 34};
    topple.scale = 1.24;
    topple.pelvis = {-14, 26};
    topple.chest = {-14, -20};
    topple.head = {-12, -40};
    topple.kneeR = {-26, 20};
    topple.ankleR = {-30, 44};
    topple.kneeL = {2, 16};
    topple.ankleL = {4, 42};
    topple.handL = {-34, 10};
    topple.handR = {12, 12};
    topple.elbowL = {-30, -14};
    topple.elbowR = {12, -12};
    Pose sat = topple;
    // Offset and scale bring the figure down and nearer as he staggers. At scale 1.3 about y = 60,
    // then 40 lower, the pelvis is drawn at 74 and the ankles at about 69 and 71, so he sits at
    // ground level with his feet out in front.
    sat.offset = {0, 40};
    sat.scale = 1.3;
    sat.pelvis = {-14, 40};
    sat.chest = {-13, -6};
    sat.shoulderTurn = 70;
    sat.hipTurn = 60;
    sat.head = {-10, -24};
    sat.look = 0.3;
    sat.kneeR = {-26, 14};
    sat.ankleR = {-32, 38};
    sat.footR = -70;
    sat.kneeL = {4, 12};
    sat.ankleL = {10, 36};
    sat.footL = -70;
    sat.handL = {-36, 42};
    sat.handR = {8, 44};
    sat.elbowL = {-30, 16};
    sat.elbowR = {6, 18};
    // The dropped bat lies where it fell.
    for (Pose* p : {&stagger, &buckle, &topple, &sat}) {
        // Each of the four poses has its own offset and scale, so one screen point needs a
        // different grip in each. This has to come after those are set and before the keys are
        // built, since the key list takes copies of the poses.
        p->grip = unplaced(*p, {22, 52});
        p->batAngle = 24;
        // Dividing by the scale keeps the bat 50 units long on the screen while the figure grows:
        // it is 46.3 in the pose at scale 1.08 and 38.5 at 1.3.
        p->batLength = 50 / p->scale;
        p->batFace = 0.15;
        p->batDepth = 6;
    }
    return {{1, hit}, {4, snap}, {9, flinch}, {17, stagger}, {25, buckle}, {33, topple}, {40, sat}};
}

// Up straight, the bat raised in the right hand and waved to the crowd.
std::vector<Key> wave() {
    const Pose s = stance();
    Pose tall = s;
    tall.pelvis = {-12, -12};
    tall.hipTurn = 40;
    tall.chest = {-8, -62};
    tall.shoulderTurn = 60;
    tall.head = {-8, -83};
    tall.look = -0.3;
    tall.kneeR = {-20, 22};
    tall.kneeL = {0, 18};
    tall.freeL = 1;
    tall.handL = {-22, -16};
    tall.elbowL = {-22, -40};
    tall.grip = {6, -14};
    tall.batAngle = 80;
    tall.elbowR = {4, -36};
    // One sway value in degrees moves the whole arm together. A sway of -28 tilts the bat to -100,
    // brings the hand's x from 8 to 2.4 and turns the look to about -0.67; 16 tilts it to -56 and
    // the look to about 0.07.
    auto raised = [&](double sway) {
        Pose p = tall;
        p.batAngle = -72 + sway;
        p.batLength = 50;
        const double a = p.batAngle * M_PI / 180;
        const BatsmanPose::P hand{8 + sway * 0.2, -100};
        // The hand is fixed first and the grip set 7.5 units back from it along the bat, so the
        // hand stays on the handle at every tilt. At sway 0 the grip is near (5.7, -92.9).
        p.grip = {hand.x - 7.5 * std::cos(a), hand.y - 7.5 * std::sin(a)};
        p.elbowR = {6 + sway * 0.1, -80};
        p.batFace = 0.6;
        p.batDepth = -6;
        p.look = -0.2 + sway / 60;
        return p;
    };
    // The tilts alternate every four frames from 11 to 27, then settle at -8, which is held from
    // 31 to the end.
    return {{1, s}, {6, tall}, {11, raised(0)}, {15, raised(-28)}, {19, raised(16)}, {23, raised(-28)},
            {27, raised(16)}, {31, raised(-8)}, {36, raised(-8)}};
}

// A jump with both arms up, twice, and the bat held high.
std::vector<Key> celebrate() {
    const Pose s = stance();
    // Takes a pose by value and returns it with arms, bat and look replaced, leaving body, legs
    // and offset alone. The same raised arms can so be put on the jump, the landing and the final
    // stand.
    auto arms = [&](Pose p) {
        p.freeL = 1;
        p.handL = {-26, -104};
        p.elbowL = {-24, -82};
        p.batAngle = -84;
        p.batLength = 60;
        const double a = p.batAngle * M_PI / 180;
        const BatsmanPose::P hand{10, -106};
        p.grip = {hand.x - 7.5 * std::cos(a), hand.y - 7.5 * std::sin(a)};
        p.elbowR = {8, -84};
        p.batFace = 0.6;
        p.batDepth = -6;
        p.look = 0;
        return p;
    };
    Pose crouch = s;
    crouch.pelvis = {-14, 2};
    crouch.chest = {-8, -48};
    crouch.head = {-8, -69};
    crouch.shoulderTurn = 70;
    crouch.hipTurn = 50;
    crouch.kneeR = {-22, 30};
    crouch.kneeL = {-2, 26};
    crouch.grip = {4, -12};
    crouch.elbowR = {-8, -30};
    crouch.elbowL = {4, -30};
    Pose air = crouch;
    // Lifts the whole figure 14 units, on top of the straighter body. The landing sets its offset
    // back to zero, so the feet return to the ground between the jumps.
    air.offset = {0, -14};
    air.pelvis = {-12, -14};
    air.chest = {-8, -64};
    air.head = {-8, -85};
    air.kneeR = {-18, 22};
    air.ankleR = {-20, 54};
    air.kneeL = {0, 18};
    air.ankleL = {2, 48};
    air.footR = 60;
    air.footL = 50;
    air = arms(air);
    Pose land = arms(crouch);
    land.offset = {0, 0};
    Pose stand = arms(s);
    stand.pelvis = {-12, -12};
    stand.chest = {-8, -62};
    stand.shoulderTurn = 70;
    stand.hipTurn = 50;
    stand.head = {-8, -83};
    stand.kneeR = {-20, 22};
    stand.kneeL = {0, 18};
    return {{1, s}, {5, crouch}, {10, air}, {15, land}, {20, air}, {25, land}, {31, stand}, {36, stand}};
}

// Shoulders drop, the head goes down, the bat hangs from one hand.
std::vector<Key> sad() {
    const Pose s = stance();
    Pose up = s;
    up.pelvis = {-12, -12};
    up.chest = {-9, -61};
    up.shoulderTurn = 50;
    up.hipTurn = 35;
    up.head = {-9, -82};
    up.look = -0.1;
    up.kneeR = {-20, 22};
    up.kneeL = {0, 18};
    up.freeL = 1;
    up.handL = {-20, -12};
    up.elbowL = {-20, -38};
    up.grip = {4, -10};
    up.batAngle = 78;
    up.batLength = 62;
    up.elbowR = {-2, -36};
    Pose slump = up;
    slump.chest = {-6, -55};
    slump.head = {-3, -70};
    slump.look = 0.1;
    slump.shoulderTurn = 55;
    slump.handL = {-14, -6};
    slump.elbowL = {-16, -32};
    slump.grip = {10, -4};
    slump.batAngle = 70;
    slump.elbowR = {2, -30};
    // The head sinks from y = -82 through -70 to -62, while the body drops much less. The bat
    // leans further out as the hand lowers, and its toe ends near y = 57, about where it rests in
    // the waiting pose.
    Pose low = slump;
    low.head = {2, -62};
    low.look = 0.15;
    low.chest = {-4, -50};
    low.shoulderTurn = 62;
    low.pelvis = {-12, -8};
    low.handL = {-12, 0};
    low.elbowL = {-14, -26};
    low.grip = {12, 2};
    low.batAngle = 62;
    low.elbowR = {4, -26};
    return {{1, s}, {8, up}, {18, slump}, {28, low}, {36, low}};
}

std::unique_ptr<DisplayObject> animation(const std::string& name, int frames, std::vector<Key> keys,
                                         std::vector<FrameLabel> labels = {}) {
    // The callback owns the key list, moved into it here, so the keys last as long as the callback
    // does. In every call the frame count equals the frame of the last key; lengthening a clip
    // means moving its last key as well.
    return SymbolKit::clip(
        name, frames,
        [keys = std::move(keys)](MovieClip& m, int frame) {
            Graphics& g = m.graphics();
            // Without clearing first, each frame's figure would be drawn over the ones before it.
            g.clear();
            BatsmanFigure::draw(g, BatsmanPoseMath::at(keys, frame));
        },
        std::move(labels));
}

// Every stroke's last key is at this frame, so the two must change together. At 48 frames a second
// a stroke lasts 0.625 seconds.
constexpr int STROKE_FRAMES = 30;

// Waiting, two taps of the bat, then the bat lifted as the ball comes and put down again.
std::unique_ptr<DisplayObject> stanceClip() {
    const Pose rest = stance();
    Pose tap = rest;
    // This is the bat raised, not the bat landing: its toe is about 14 units above where it rests.
    // The taps are heard by the eye at frames 6 and 10, when the waiting pose returns.
    tap.grip = {7, -13};
    tap.batAngle = 70;
    tap.batLength = 60;
    tap.elbowL = {6, -40};
    tap.elbowR = {-10, -35};
    Pose lift = pickUp(0.7);
    // Both labels stand on frames showing the waiting pose, so a jump to either starts from rest.
    // The clip also begins and ends in that pose and joins up if it repeats. The lift is held from
    // 18 to 22.
    return animation("Stance", 28,
                     {{1, rest}, {2, rest}, {4, tap}, {6, rest}, {8, tap}, {10, rest}, {12, rest}, {13, rest},
                      {18, lift}, {22, lift}, {28, rest}},
                     {{"tap", 2}, {"lift", 13}});
}

}  // namespace

// What is registered is a function for each name, not a finished clip. The poses are worked out
// when that function is called, and every clip gets a key list of its own.
void registerBatsmanSymbols() {
    SymbolLibrary::registerSymbol("Stance", stanceClip);
    SymbolLibrary::registerSymbol("Cut0", [] { return animation("Cut0", STROKE_FRAMES, cut()); });
    SymbolLibrary::registerSymbol("Glance0", [] { return animation("Glance0", STROKE_FRAMES, glance()); });
    SymbolLibrary::registerSymbol("Hook0", [] { return animation("Hook0", STROKE_FRAMES, hook()); });
    SymbolLibrary::registerSymbol("Offdrive0", [] { return animation("Offdrive0", STROKE_FRAMES, offdrive()); });
    SymbolLibrary::registerSymbol("Pull0", [] { return animation("Pull0", STROKE_FRAMES, pull()); });
    SymbolLibrary::registerSymbol("Swab0", [] { return animation("Swab0", STROKE_FRAMES, swab()); });
    SymbolLibrary::registerSymbol("Sweep0", [] { return animation("Sweep0", STROKE_FRAMES, sweep()); });
    SymbolLibrary::registerSymbol("HeadBlow", [] { return animation("HeadBlow", 40, headBlow()); });
    SymbolLibrary::registerSymbol("Wave", [] { return animation("Wave", 36, wave()); });
    SymbolLibrary::registerSymbol("Celebrate", [] { return animation("Celebrate", 36, celebrate()); });
    SymbolLibrary::registerSymbol("Sad", [] { return animation("Sad", 36, sad()); });
}
