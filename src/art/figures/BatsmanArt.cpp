/*
 * Holds the batsman's animations as lists of key poses, each paired with a frame number. stance is
 * the base: other poses are copied from it or from one another, and a field that is not set again
 * keeps its earlier value, so an edit to one pose runs on into the poses copied from it. animation
 * wraps a key list in a clip that asks BatsmanPoseMath::at for each frame's pose and hands it to
 * BatsmanFigure to draw. In these coordinates y runs down, +x is the off side, and bat angles are
 * in degrees, with 0 along +x and 90 straight down.
 */
#include "art/figures/BatsmanArt.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "art/figures/BatsmanFigure.hpp"
#include "art/figures/BatsmanPose.hpp"
#include "art/SymbolKit.hpp"

namespace {

using Pose = BatsmanPose;
using Key = BatsmanPoseMath::Key;

// The waiting pose: side-on, facing the off side, to the leg side of the
// ball's line so the ball and the machine stay in sight; knees soft, a lean
// from the hips, the bat grounded by the back foot and the head turned up the pitch.
Pose stance() {
    // The strokes, the wave, the celebration, the sad clip and the stance clip all have exactly
    // this pose at frame 1, and the head blow starts from a copy with the head and chest moved. A
    // change here therefore shifts the start of each animation and runs into every field the later
    // poses leave alone. Fields not set here keep the defaults of BatsmanPose.
    Pose p;
    p.pelvis = {-61, -8};
    p.hipTurn = 12;
    p.chest = {-47, -55};
    p.shoulderTurn = 22;
    p.head = {-40, -75.5};
    p.look = 0.25;
    p.elbowR = {-58, -28};
    p.elbowL = {-45, -32};
    p.grip = {-43, -6};
    p.batAngle = 84;
    p.batLength = 62;
    p.batFace = 0.1;
    p.kneeR = {-64, 25};
    p.ankleR = {-66, 58};
    p.footR = 12;
    p.kneeL = {-42, 20};
    p.ankleL = {-38, 50};
    p.footL = 10;
    p.batDepth = -1;
    p.anchor = {-48, 60};
    return p;
}

// The bat's middle placed on `spot`: the grip that puts it there.
BatsmanPose::P gripFor(BatsmanPose::P spot, double angle, double length) {
    // The middle is taken as 0.72 of the bat's length from the grip, so the grip is found by
    // stepping back that far against the bat's direction. For the cut, spot (24, -10), angle 365
    // and length 48 give a step of 34.56 and a grip near (-10.4, -13.0).
    const double a = angle * M_PI / 180;
    return {spot.x - 0.72 * length * std::cos(a), spot.y - 0.72 * length * std::sin(a)};
}

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range run past the
// ends.
BatsmanPose::P mix(BatsmanPose::P a, BatsmanPose::P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The bat picked up high over the back shoulder, ready to come down; the
// body still back on the leg side, out of the ball's way.
Pose pickUp(double height = 1) {
    // height moves only the hands and elbows: each extra 1 raises the grip by 10 and both elbows
    // by 6, and the legs and trunk stay as in the stance. At height 1 the grip is at y -40, at 0.7
    // it is at -37. The strokes then adjust the angle and length to suit their own swing.
    Pose p = stance();
    p.grip = {-55, -30 - 10 * height};
    p.batAngle = 248;
    p.batLength = 46;
    p.batFace = 0.3;
    p.batDepth = -2;
    p.elbowR = {-68, -36 - 6 * height};
    p.elbowL = {-44, -42 - 6 * height};
    p.shoulderTurn = 16;
    return p;
}

// The first frames of a stroke: the toe swings back behind him and up.
std::vector<Key> liftOff(const Pose& top, double topFrame) {
    // Two in-between poses carry the bat from the stance to the top. The first is a copy of the
    // stance and the second a copy of the top, so the trunk and feet change over between them. The
    // angles climb from 84 through 140 and 185 to the top's, which is 255 or 262 in the strokes,
    // so the toe goes round behind him. The hands need their own mixing because the rest of each
    // pose is copied whole.
    const Pose s = stance();
    Pose a = s;
    a.grip = mix(s.grip, top.grip, 0.3);
    a.batAngle = 140;
    a.batLength = 46;
    a.elbowL = mix(s.elbowL, top.elbowL, 0.3);
    a.elbowR = mix(s.elbowR, top.elbowR, 0.3);
    Pose b = top;
    b.grip = mix(s.grip, top.grip, 0.75);
    b.batAngle = 185;
    b.batLength = 30;
    b.elbowL = mix(s.elbowL, top.elbowL, 0.7);
    b.elbowR = mix(s.elbowR, top.elbowR, 0.7);
    // The in-between keys sit at fixed shares of the lift. With topFrame 6 the frames are 1, 3,
    // 4.6 and 6; with 5 they are 1, 2.6, 3.88 and 5. topFrame must be above 1 to keep them in
    // order.
    return {{1, s}, {1 + (topFrame - 1) * 0.4, a}, {1 + (topFrame - 1) * 0.72, b}, {topFrame, top}};
}

std::vector<Key> join(std::vector<Key> a, const std::vector<Key>& b) {
    // The lists are put end to end without sorting. The strokes rely on b starting after a's last
    // frame: liftOff ends at 5 or 6 and their own keys begin at 8.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- the seven strokes: 30 frames at 48 a second, the bat on the ball at
// frame 12. Up to frame 8 he keeps to the leg side of the ball's line; from
// there he steps into the stroke as the ball arrives.

// Cut: back and across, arms out, the bat horizontal, cutting square on the off side.
std::vector<Key> cut() {
    // The weight moves in steps: the back foot goes across first, from x -66 to -52 at frame 8,
    // while the pelvis stays at -61. Only from the next pose does the pelvis follow, to -48 and
    // then -40.
    Pose up = pickUp(1.2);
    up.batAngle = 262;
    up.batLength = 48;
    Pose back = up;
    back.ankleR = {-52, 60};
    back.kneeR = {-55, 27};
    back.footR = 5;
    back.grip = {-52, -48};
    back.batAngle = 262;
    back.elbowL = {-42, -56};
    back.elbowR = {-63, -44};
    Pose down = back;
    down.pelvis = {-48, -6};
    down.chest = {-40, -54};
    down.shoulderTurn = 35;
    down.head = {-30, -74};
    down.look = 0.5;
    down.grip = {-32, -38};
    down.batAngle = 330;
    down.batLength = 50;
    down.elbowL = {-30, -48};
    down.elbowR = {-46, -36};
    down.ankleR = {-44, 61};
    down.kneeR = {-46, 28};
    Pose hit = down;
    // The angle goes on to 365 rather than back to 5, so the values keep climbing from 330 through
    // the hit to 400. gripFor reads this pose's angle and length, so both must be set before the
    // grip is worked out; changing either afterwards would take the bat's middle off the ball.
    hit.batAngle = 365;
    hit.batLength = 48;
    hit.grip = gripFor({24, -10}, hit.batAngle, hit.batLength);
    hit.batFace = 0.15;
    hit.pelvis = {-40, -6};
    hit.hipTurn = 28;
    hit.chest = {-30, -53};
    hit.shoulderTurn = 50;
    hit.head = {-22, -73};
    hit.look = 0.7;
    hit.elbowL = {-22, -34};
    hit.elbowR = {-18, -26};
    hit.kneeR = {-40, 28};
    hit.ankleR = {-40, 61};
    hit.kneeL = {-30, 20};
    hit.ankleL = {-28, 50};
    hit.batDepth = 3;
    // The bat runs on down after the ball, then the hands come up high on the off side.
    Pose through = hit;
    through.batAngle = 400;
    through.batLength = 50;
    through.grip = {-4, -14};
    through.elbowL = {-16, -32};
    through.elbowR = {-14, -22};
    through.chest = {-27, -52};
    through.head = {-20, -72};
    through.shoulderTurn = 60;
    through.look = 0.8;
    // The bat now turns back, from 400 to 325, which brings the toe up from below the hands to
    // above them while the grip rises from y -14 to -44.
    Pose finish = through;
    finish.batAngle = 325;
    finish.batLength = 46;
    finish.grip = {-8, -44};
    finish.elbowL = {-18, -52};
    finish.elbowR = {-22, -42};
    finish.shoulderTurn = 70;
    finish.look = 0.9;
    Pose settle = finish;
    settle.batAngle = 340;
    settle.grip = {-10, -38};
    settle.elbowL = {-20, -48};
    settle.elbowR = {-24, -38};
    // The hit has to stay at frame 12, when the bat is on the ball. settle is listed at both 27
    // and 30 so that the pose holds to the end of the clip.
    return join(liftOff(up, 6),
                {{8, back}, {10, down}, {12, hit}, {16, through}, {22, finish}, {27, settle}, {30, settle}});
}

// Glance: forward, the bat comes down by the front pad and the wrists turn it fine to leg.
std::vector<Key> glance() {
    // The front foot strides out at frame 8 with the bat still up at 268 degrees; the body follows
    // it two frames later, the pelvis going from x -58 to -48.
    Pose up = pickUp(0.7);
    up.batAngle = 262;
    Pose stride = up;
    stride.ankleL = {-26, 46};
    stride.kneeL = {-31, 16};
    stride.footL = 0;
    stride.pelvis = {-58, -7};
    stride.grip = {-48, -30};
    stride.batAngle = 268;
    stride.batLength = 30;
    Pose flip = stride;
    flip.pelvis = {-48, -6};
    flip.chest = {-36, -50};
    flip.head = {-26, -70};
    flip.grip = {-22, -12};
    // Between the high bat at 268 and the low one at 458 the drawn length drops to 10, so the bat
    // reads as seen nearly end-on while it comes over. Without the short length it would sweep out
    // a wide arc on the off side.
    flip.batAngle = 380;
    flip.batLength = 10;
    flip.elbowL = {-28, -30};
    flip.elbowR = {-40, -26};
    Pose hit = flip;
    // 458 is 98 degrees plus a full turn, so the bat points almost straight down, with the toe
    // slightly to leg. The step back from (-9, 42) puts the grip near (-3.4, 2.1).
    hit.batAngle = 458;
    hit.batLength = 56;
    hit.grip = gripFor({-9, 42}, hit.batAngle, hit.batLength);
    hit.batFace = 0.35;
    hit.pelvis = {-38, -4};
    hit.hipTurn = 20;
    hit.chest = {-24, -45};
    hit.shoulderTurn = 38;
    hit.head = {-17, -67};
    hit.look = -0.1;
    hit.elbowL = {-14, -22};
    hit.elbowR = {-24, -16};
    hit.kneeL = {-22, 16};
    hit.ankleL = {-21, 46};
    hit.kneeR = {-48, 26};
    hit.ankleR = {-58, 58};
    hit.batDepth = -9;
    // The wrists do the work here: batFace goes from 0.35 to 0.75 while the angle moves on by only
    // 32 degrees. finish leaves the face alone and so keeps it turned.
    Pose turned = hit;
    turned.batAngle = 490;
    turned.batFace = 0.75;
    turned.grip = {-10, 2};
    turned.elbowL = {-18, -24};
    turned.elbowR = {-28, -18};
    turned.look = -0.5;
    turned.shoulderTurn = 32;
    Pose finish = turned;
    finish.batAngle = 500;
    finish.batLength = 56;
    finish.grip = {-16, -6};
    finish.elbowL = {-22, -30};
    finish.elbowR = {-32, -24};
    finish.head = {-19, -68};
    finish.look = -0.8;
    return join(liftOff(up, 6), {{8, stride}, {10, flip}, {12, hit}, {17, turned}, {23, finish}, {30, finish}});
}

// Hook: inside the line of a bouncer, the bat swung across the face at head height to leg.
std::vector<Key> hook() {
    // This lift ends at frame 5, one earlier than in the other strokes, which leaves three frames
    // for the hands to rise to y -58 in the cocked pose at frame 8.
    Pose up = pickUp(1.3);
    up.grip = {-50, -50};
    up.batAngle = 262;
    up.batLength = 48;
    up.elbowL = {-42, -58};
    up.elbowR = {-64, -50};
    Pose cocked = up;
    cocked.grip = {-46, -58};
    cocked.batAngle = 290;
    cocked.batLength = 46;
    cocked.ankleR = {-54, 60};
    cocked.kneeR = {-56, 27};
    cocked.elbowL = {-38, -62};
    cocked.elbowR = {-60, -56};
    Pose swing = cocked;
    swing.pelvis = {-34, -6};
    swing.chest = {-24, -55};
    swing.head = {-18, -75};
    swing.look = 0.1;
    swing.shoulderTurn = 60;
    swing.hipTurn = 45;
    swing.grip = {-18, -68};
    swing.batAngle = 340;
    swing.batLength = 44;
    swing.elbowL = {-10, -64};
    swing.elbowR = {-28, -60};
    swing.ankleR = {-38, 60};
    swing.kneeR = {-36, 27};
    swing.batDepth = 6;
    // The bat is first swung out to 340 and then turns back through 280, where it points upwards,
    // on its way to 185. This extra key at frame 11, with a length of only 20, keeps the bat short
    // while it crosses the upright between the two long poses.
    Pose across = swing;
    across.pelvis = {-22, -6};
    across.chest = {-12, -54};
    across.head = {-6, -74};
    across.batAngle = 280;
    across.batLength = 20;
    across.grip = {-4, -72};
    Pose hit = across;
    // At 185 degrees the bat points to leg with the toe a little above the hands. To put its
    // middle on (-26, -82) the grip goes to about (9.9, -78.9), on the other side of the head at x
    // -2, so the bat passes across the face.
    hit.batAngle = 185;
    hit.batLength = 50;
    hit.grip = gripFor({-26, -82}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.head = {-2, -72};
    hit.look = -0.45;
    hit.chest = {-8, -52};
    hit.shoulderTurn = 95;
    hit.hipTurn = 70;
    hit.pelvis = {-16, -6};
    hit.elbowL = {-12, -70};
    hit.elbowR = {10, -64};
    hit.kneeL = {-32, 22};
    hit.ankleL = {-36, 50};
    hit.kneeR = {-8, 28};
    hit.ankleR = {-6, 60};
    hit.batDepth = 10;
    Pose through = hit;
    through.batAngle = 160;
    through.batLength = 46;
    through.grip = {-22, -72};
    through.shoulderTurn = 125;
    through.elbowL = {-24, -66};
    through.elbowR = {-14, -62};
    through.head = {-6, -74};
    through.look = -0.8;
    through.batDepth = 2;
    Pose finish = through;
    finish.batAngle = 115;
    finish.batLength = 50;
    finish.grip = {-24, -70};
    finish.elbowL = {-28, -58};
    finish.elbowR = {-16, -56};
    finish.shoulderTurn = 140;
    finish.hipTurn = 95;
    finish.batDepth = -8;
    return join(liftOff(up, 5), {{8, cocked}, {10, swing}, {11, across}, {12, hit}, {16, through}, {23, finish},
                                 {30, finish}});
}

// Off drive: a long stride down the line, the bat straight, and a high finish.
std::vector<Key> offdrive() {
    // The stroke turns the bat over twice, once coming down and once going up to the high finish.
    // Each time a pose with a very short bat stands between the long ones.
    Pose up = pickUp(1);
    up.batAngle = 262;
    Pose stride = up;
    stride.ankleL = {-20, 44};
    stride.kneeL = {-26, 14};
    stride.footL = 5;
    stride.pelvis = {-58, -7};
    stride.grip = {-48, -40};
    stride.batAngle = 272;
    stride.batLength = 30;
    Pose flip = stride;
    flip.pelvis = {-44, -6};
    flip.chest = {-30, -52};
    flip.head = {-20, -72};
    flip.grip = {-14, -20};
    flip.batAngle = 380;
    // At a length of 8 the bat all but disappears, which covers the turn from 272 degrees at frame
    // 8 to 440 at frame 12.
    flip.batLength = 8;
    flip.elbowL = {-22, -36};
    flip.elbowR = {-34, -30};
    Pose hit = flip;
    hit.batAngle = 440;
    hit.batLength = 56;
    // 440 is 80 degrees plus a full turn, a nearly upright bat with its toe down. The grip comes
    // out near (9.0, 2.3), above the ball at (16, 42).
    hit.grip = gripFor({16, 42}, hit.batAngle, hit.batLength);
    hit.batFace = 0.05;
    hit.pelvis = {-28, -4};
    hit.hipTurn = 35;
    hit.chest = {-8, -44};
    hit.shoulderTurn = 45;
    hit.head = {0, -66};
    hit.look = 0.2;
    hit.elbowL = {2, -20};
    hit.elbowR = {-8, -14};
    hit.kneeL = {-6, 12};
    hit.ankleL = {-2, 42};
    hit.kneeR = {-42, 28};
    hit.ankleR = {-52, 58};
    hit.batDepth = 4;
    // The bat shortens from 56 to 18 before it turns, with the angle still at 440. flipUp then
    // swings it to 290 at much the same short length, and only in high does it grow back to 50.
    Pose rising = hit;
    rising.batAngle = 440;
    rising.batLength = 18;
    rising.grip = {14, -8};
    rising.elbowL = {6, -30};
    rising.elbowR = {-4, -24};
    Pose flipUp = rising;
    flipUp.batAngle = 290;
    flipUp.batLength = 16;
    flipUp.grip = {13, -20};
    flipUp.batDepth = 6;
    Pose high = flipUp;
    high.batAngle = 280;
    high.batLength = 50;
    high.grip = {12, -52};
    high.elbowL = {16, -60};
    high.elbowR = {-4, -50};
    high.chest = {-6, -52};
    high.head = {0, -73};
    high.batDepth = -6;
    Pose finish = high;
    finish.batAngle = 210;
    finish.batLength = 48;
    finish.grip = {0, -80};
    finish.elbowL = {12, -74};
    finish.elbowR = {-12, -66};
    finish.look = 0.3;
    // The keys at 13.5 and 14.5 fall between the whole frames a clip shows, so neither pose is
    // drawn as it stands. Frame 14 lies midway between them, inside the quick turn from 440 to
    // 290.
    return join(liftOff(up, 6), {{8, stride},
                                 {10, flip},
                                 {12, hit},
                                 {13.5, rising},
                                 {14.5, flipUp},
                                 {19, high},
                                 {25, finish},
                                 {30, finish}});
}

// Pull: a short ball pulled with a horizontal bat round to mid-wicket.
std::vector<Key> pull() {
    // As in the cut, the back foot goes across by frame 8 while the body waits. The bat then
    // swings out to 350, back up through 275 and over to 182, so it ends up pointing to leg.
    Pose up = pickUp(1.1);
    up.batAngle = 262;
    Pose back = up;
    back.ankleR = {-52, 60};
    back.kneeR = {-55, 27};
    back.footR = 5;
    back.batAngle = 275;
    Pose swing = back;
    swing.pelvis = {-40, -6};
    swing.chest = {-30, -54};
    swing.head = {-24, -74};
    swing.grip = {-20, -30};
    swing.batAngle = 350;
    swing.batLength = 44;
    swing.shoulderTurn = 60;
    swing.hipTurn = 40;
    swing.elbowL = {-22, -42};
    swing.elbowR = {-36, -34};
    swing.ankleR = {-40, 60};
    swing.kneeR = {-40, 27};
    swing.batDepth = 5;
    // This key at frame 11 shortens the bat to 22 as it passes the upright, halfway between the
    // long bat pointing to the off side and the long one pointing to leg.
    Pose across = swing;
    across.batAngle = 275;
    across.batLength = 22;
    across.grip = {-6, -16};
    across.pelvis = {-28, -6};
    across.chest = {-16, -53};
    across.head = {-14, -75};
    Pose hit = across;
    hit.batAngle = 182;
    hit.batLength = 52;
    // With angle 182 and length 52 the grip lands near (13.4, -7.7), well to the off side of the
    // body, so that the bat's middle can reach back to (-24, -9).
    hit.grip = gripFor({-24, -9}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.shoulderTurn = 100;
    hit.hipTurn = 70;
    hit.pelvis = {-18, -6};
    hit.chest = {-8, -52};
    hit.head = {-10, -74};
    hit.look = -0.35;
    hit.elbowL = {-10, -24};
    hit.elbowR = {10, -28};
    hit.kneeL = {-34, 22};
    hit.ankleL = {-38, 48};
    hit.footL = -20;
    hit.kneeR = {-8, 28};
    hit.ankleR = {-6, 60};
    // Drawn over him, so the swing across the body reads.
    hit.batDepth = -5;
    // The bat rises again from 182 to 210 and then 250 while the shoulders turn on from 100 to
    // 145, which carries the hands up from y -24 to -48.
    Pose through = hit;
    through.batAngle = 210;
    through.batLength = 50;
    through.grip = {-8, -24};
    through.shoulderTurn = 130;
    through.elbowL = {-22, -32};
    through.elbowR = {-6, -40};
    through.look = -0.7;
    through.batDepth = 3;
    Pose finish = through;
    finish.batAngle = 250;
    finish.batLength = 50;
    finish.grip = {-12, -48};
    finish.elbowL = {-26, -56};
    finish.elbowR = {-8, -52};
    finish.shoulderTurn = 145;
    finish.head = {-12, -75};
    finish.look = -0.8;
    finish.batDepth = -6;
    return join(liftOff(up, 6),
                {{8, back}, {10, swing}, {11, across}, {12, hit}, {17, through}, {24, finish}, {30, finish}});
}

// Swab: the leg-side swipe, from high on the off side down and across the line.
std::vector<Key> swab() {
    // Unlike the hook and the pull, this swing keeps turning one way: the angles climb from 255 at
    // the top to 742 at the finish, more than a full turn.
    Pose up = pickUp(1.4);
    up.grip = {-48, -58};
    up.batAngle = 255;
    up.batLength = 50;
    up.elbowL = {-40, -62};
    up.elbowR = {-62, -52};
    up.shoulderTurn = 12;
    Pose cocked = up;
    cocked.batAngle = 290;
    cocked.grip = {-46, -60};
    cocked.kneeL = {-30, 20};
    cocked.ankleL = {-28, 48};
    cocked.footL = -20;
    Pose swing = cocked;
    swing.pelvis = {-44, -2};
    swing.chest = {-32, -46};
    swing.head = {-26, -66};
    swing.grip = {-26, -40};
    swing.batAngle = 340;
    swing.batLength = 50;
    swing.shoulderTurn = 60;
    swing.hipTurn = 45;
    swing.elbowL = {-24, -52};
    swing.elbowR = {-38, -42};
    swing.batDepth = -4;
    // He drops into the shot: from the swing pose the pelvis goes from y -2 to 6 and the head from
    // -66 to -53. 482 is 122 degrees plus a full turn, so the bat points down and to leg, and the
    // grip falls near (9.4, 9.8).
    Pose hit = swing;
    hit.batAngle = 482;
    hit.batLength = 56;
    hit.grip = gripFor({-12, 44}, hit.batAngle, hit.batLength);
    hit.batFace = 0.25;
    hit.pelvis = {-32, 6};
    hit.hipTurn = 75;
    hit.chest = {-18, -32};
    hit.shoulderTurn = 110;
    hit.head = {-18, -53};
    hit.look = -0.35;
    hit.elbowL = {-10, -6};
    hit.elbowR = {4, -4};
    hit.kneeL = {-42, 22};
    hit.ankleL = {-48, 48};
    hit.kneeR = {-18, 30};
    hit.ankleR = {-12, 60};
    hit.batDepth = -9;
    Pose through = hit;
    through.batAngle = 552;
    through.batLength = 50;
    through.grip = {-24, -12};
    through.shoulderTurn = 135;
    through.chest = {-20, -42};
    through.head = {-20, -62};
    through.elbowL = {-24, -24};
    through.elbowR = {-22, -34};
    through.look = -0.7;
    through.batDepth = 2;
    Pose over = through;
    over.batAngle = 628;
    over.batLength = 50;
    over.grip = {-22, -62};
    over.elbowL = {-30, -52};
    over.elbowR = {-16, -56};
    over.shoulderTurn = 150;
    over.chest = {-22, -50};
    over.head = {-22, -71};
    over.look = -0.9;
    over.batDepth = -6;
    // 742 is 22 degrees plus two full turns. Written as 22 it would point the same way but break
    // the climb from 628, asking for a turn of 606 degrees back instead of 114 onwards.
    Pose finish = over;
    finish.batAngle = 742;
    finish.batLength = 40;
    finish.grip = {-24, -72};
    finish.elbowL = {-32, -60};
    finish.elbowR = {-14, -62};
    finish.shoulderTurn = 160;
    finish.hipTurn = 100;
    finish.batDepth = -8;
    return join(liftOff(up, 6), {{8, cocked}, {10, swing}, {12, hit}, {16, through}, {20, over}, {26, finish},
                                 {30, finish}});
}

// Sweep: down on the back knee, the bat swept low and flat round to square leg.
std::vector<Key> sweep() {
    Pose up = pickUp(0.8);
    up.batAngle = 262;
    // The front foot goes out while he is still nearly upright, with the pelvis at y -2. The drop
    // onto the knee comes between this pose at frame 8 and the hit at 12, with no key in between.
    Pose down = up;
    down.pelvis = {-60, -2};
    down.chest = {-51, -50};
    down.head = {-41, -69};
    down.kneeR = {-62, 34};
    down.ankleR = {-70, 60};
    down.footR = 60;
    down.kneeL = {-30, 14};
    down.ankleL = {-24, 47};
    down.grip = {-46, -36};
    down.batAngle = 275;
    down.batLength = 40;
    // The back knee goes down to y 60, nearly level with its ankle at 64, and the pelvis sinks to
    // 24. The ankle stays at x -70, so the foot does not slide as he kneels. The grip works out
    // near (-26.7, 44.5), which keeps the bat low and almost flat.
    Pose hit = down;
    hit.pelvis = {-44, 24};
    hit.chest = {-32, -6};
    hit.shoulderTurn = 55;
    hit.hipTurn = 15;
    hit.head = {-24, -26};
    hit.look = 0.1;
    hit.kneeR = {-46, 60};
    hit.ankleR = {-70, 64};
    hit.footR = 175;
    hit.kneeL = {-16, 12};
    hit.ankleL = {-12, 46};
    hit.batAngle = 355;
    hit.batLength = 40;
    hit.grip = gripFor({2, 42}, hit.batAngle, hit.batLength);
    hit.batFace = 0.2;
    hit.elbowL = {-40, 18};
    hit.elbowR = {-24, 20};
    hit.batDepth = 4;
    // The legs are not touched from here to the finish, so he stays on his knee while the arms,
    // bat and shoulders move. The short bat at 272 covers the change from 355 on the off side to
    // 182 on the leg side.
    Pose across = hit;
    across.batAngle = 272;
    across.batLength = 20;
    across.grip = {-34, 38};
    across.shoulderTurn = 95;
    across.batDepth = 8;
    Pose through = across;
    through.batAngle = 182;
    through.batLength = 44;
    through.grip = {-34, 34};
    through.shoulderTurn = 125;
    through.elbowL = {-42, 12};
    through.elbowR = {-28, 12};
    through.look = -0.6;
    through.batDepth = 4;
    Pose finish = through;
    finish.batAngle = 230;
    finish.batLength = 48;
    finish.grip = {-40, 16};
    finish.elbowL = {-46, 4};
    finish.elbowR = {-32, 4};
    finish.shoulderTurn = 140;
    finish.head = {-26, -28};
    finish.look = -0.8;
    finish.batDepth = -4;
    return join(liftOff(up, 6), {{8, down}, {12, hit}, {14.5, across}, {18, through}, {24, finish}, {30, finish}});
}

// ---- the rest, none of which meets the ball

// Where a point must be in a pose's own units to be drawn at `screen`.
BatsmanPose::P unplaced(const Pose& p, BatsmanPose::P screen) {
    // This undoes the drawing's placing, in which a point is scaled about the anchor and then
    // moved by the offset. For stagger, screen (0, 56) becomes about (-0.9, 45.2): scaled by 1.08
    // about (-12, 60) and moved down 12, that is (0, 56) again. The scale must not be zero.
    return {p.anchor.x + (screen.x - p.offset.x - p.anchor.x) / p.scale,
            p.anchor.y + (screen.y - p.offset.y - p.anchor.y) / p.scale};
}

// The ball strikes the helmet: the head snaps back, the bat falls, he staggers
// back across his crease and sits down on his stumps at the last frame.
std::vector<Key> headBlow() {
    // Leaning into the ball's line, where the blow meets the helmet.
    Pose hit = stance();
    hit.head = {-29, -80};
    hit.look = 0.3;
    hit.chest = {-44, -57};
    Pose snap = hit;
    snap.head = {-41, -73};
    snap.look = 0.5;
    snap.chest = {-50, -54};
    snap.shoulderTurn = 40;
    snap.grip = {-36, -14};
    snap.batAngle = 70;
    snap.elbowL = {-34, -40};
    snap.elbowR = {-48, -36};
    Pose flinch = snap;
    // Both hands leave the bat, so they need places of their own: handL and handR go up beside the
    // head, while the grip now follows the falling bat alone.
    flinch.freeL = 1;
    flinch.freeR = 1;
    flinch.handL = {-50, -78};
    flinch.handR = {-34, -72};
    flinch.elbowL = {-54, -54};
    flinch.elbowR = {-32, -50};
    flinch.head = {-42, -73};
    flinch.look = 0.2;
    flinch.grip = {-28, 0};
    flinch.batAngle = 50;
    flinch.batLength = 60;
    flinch.batDepth = 4;
    // From here he grows as he comes back towards the stumps and the camera.
    Pose stagger = flinch;
    // anchor, offset and scale act on the whole figure, so the joints below are given in unscaled
    // units. The scale grows from 1.08 to 1.3 and the offset from 12 to 40 over the last four
    // poses, while the anchor stays put.
    stagger.anchor = {-12, 60};
    stagger.offset = {0, 12};
    stagger.scale = 1.08;
    stagger.pelvis = {-36, -2};
    stagger.chest = {-32, -50};
    stagger.head = {-30, -69};
    stagger.kneeR = {-44, 28};
    stagger.ankleR = {-50, 60};
    stagger.kneeL = {-24, 22};
    stagger.ankleL = {-26, 52};
    stagger.handL = {-42, -72};
    stagger.handR = {-26, -66};
    stagger.elbowL = {-46, -50};
    stagger.elbowR = {-22, -46};
    Pose buckle = stagger;
    buckle.offset = {0, 24};
    buckle.scale = 1.16;
    buckle.pelvis = {-22, 8};
    buckle.chest = {-22, -40};
    buckle.head = {-20, -60};
    buckle.look = -0.1;
    buckle.kneeR = {-34, 30};
    buckle.ankleR = {-38, 60};
    buckle.kneeL = {-8, 26};
    buckle.ankleL = {-10, 52};
    buckle.handL = {-38, -46};
    buckle.handR = {2, -44};
    buckle.elbowL = {-36, -48};
    buckle.elbowR = {0, -50};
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
        // This has to run after each pose's anchor, offset and scale are final, since unplaced
        // reads them. The four poses were copied before the loop, so each needs its own turn in
        // it; a new pose with the bat on the ground must be added to the list.
        p->grip = unplaced(*p, {0, 56});
        p->batAngle = 22;
        // Dividing by the scale keeps the bat 50 units long on screen as the figure grows: at 1.3
        // the stored length is about 38.5.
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
    tall.pelvis = {-54, -12};
    tall.hipTurn = 40;
    tall.chest = {-50, -62};
    tall.shoulderTurn = 60;
    tall.head = {-50, -83};
    tall.look = -0.3;
    tall.kneeR = {-62, 22};
    tall.kneeL = {-42, 18};
    tall.freeL = 1;
    tall.handL = {-64, -16};
    tall.elbowL = {-64, -40};
    tall.grip = {-36, -14};
    tall.batAngle = 80;
    tall.elbowR = {-38, -36};
    // Builds one position of the wave from a sway in degrees. The hand is placed first, and the
    // grip is set 7.5 units back along the bat from it, so the hand stays on the handle as the bat
    // tilts. With sway 0 the angle is -72 and the grip is near (-36.3, -92.9).
    auto raised = [&](double sway) {
        Pose p = tall;
        p.batAngle = -72 + sway;
        p.batLength = 50;
        const double a = p.batAngle * M_PI / 180;
        const BatsmanPose::P hand{-34 + sway * 0.2, -100};
        p.grip = {hand.x - 7.5 * std::cos(a), hand.y - 7.5 * std::sin(a)};
        p.elbowR = {-36 + sway * 0.1, -80};
        p.batFace = 0.6;
        p.batDepth = -6;
        p.look = -0.2 + sway / 60;
        return p;
    };
    // The sways of -28 and 16 swing the bat between -100 and -56 degrees. Negative angles continue
    // down from the 80 of the tall pose, so the bat rises past the horizontal on the off side. The
    // last pose is repeated to hold it until frame 36.
    return {{1, s}, {6, tall}, {11, raised(0)}, {15, raised(-28)}, {19, raised(16)}, {23, raised(-28)},
            {27, raised(16)}, {31, raised(-8)}, {36, raised(-8)}};
}

// A jump with both arms up, twice, and the bat held high.
std::vector<Key> celebrate() {
    const Pose s = stance();
    // Takes a copy of a pose and replaces only the arms, bat and look, so the same raised arms fit
    // the jump, the landing and the final stand. The grip again sits 7.5 units back along the bat
    // from the raised hand.
    auto arms = [&](Pose p) {
        p.freeL = 1;
        p.handL = {-68, -104};
        p.elbowL = {-66, -82};
        p.batAngle = -84;
        p.batLength = 60;
        const double a = p.batAngle * M_PI / 180;
        const BatsmanPose::P hand{-32, -106};
        p.grip = {hand.x - 7.5 * std::cos(a), hand.y - 7.5 * std::sin(a)};
        p.elbowR = {-34, -84};
        p.batFace = 0.6;
        p.batDepth = -6;
        p.look = 0;
        return p;
    };
    Pose crouch = s;
    crouch.pelvis = {-56, 2};
    crouch.chest = {-50, -48};
    crouch.head = {-50, -69};
    crouch.shoulderTurn = 70;
    crouch.hipTurn = 50;
    crouch.kneeR = {-64, 30};
    crouch.kneeL = {-44, 26};
    crouch.grip = {-38, -12};
    crouch.elbowR = {-50, -30};
    crouch.elbowL = {-38, -30};
    // The offset lifts the whole figure by 14, on top of the straightened body and legs. The arms
    // go on last because arms overwrites the low hands copied from the crouch.
    Pose air = crouch;
    air.offset = {0, -14};
    air.pelvis = {-54, -14};
    air.chest = {-50, -64};
    air.head = {-50, -85};
    air.kneeR = {-60, 22};
    air.ankleR = {-62, 54};
    air.kneeL = {-42, 18};
    air.ankleL = {-40, 48};
    air.footR = 60;
    air.footL = 50;
    air = arms(air);
    Pose land = arms(crouch);
    land.offset = {0, 0};
    Pose stand = arms(s);
    stand.pelvis = {-54, -12};
    stand.chest = {-50, -62};
    stand.shoulderTurn = 70;
    stand.hipTurn = 50;
    stand.head = {-50, -83};
    stand.kneeR = {-62, 22};
    stand.kneeL = {-42, 18};
    // The first crouch still has both hands on the bat, and the arms go up on the way to frame 10.
    // The second jump reuses the same air and land poses.
    return {{1, s}, {5, crouch}, {10, air}, {15, land}, {20, air}, {25, land}, {31, stand}, {36, stand}};
}

// Shoulders drop, the head goes down, the bat hangs from one hand.
std::vector<Key> sad() {
    const Pose s = stance();
    // He first straightens, the head rising from y -75.5 to -82, so that the drop to -70 and then
    // -62 reads as a slump. The bat tilts with it, from 78 to 62 degrees, and the left hand hangs
    // free.
    Pose up = s;
    up.pelvis = {-54, -12};
    up.chest = {-51, -61};
    up.shoulderTurn = 50;
    up.hipTurn = 35;
    up.head = {-51, -82};
    up.look = -0.1;
    up.kneeR = {-62, 22};
    up.kneeL = {-42, 18};
    up.freeL = 1;
    up.handL = {-62, -12};
    up.elbowL = {-62, -38};
    up.grip = {-38, -10};
    up.batAngle = 78;
    up.batLength = 62;
    up.elbowR = {-44, -36};
    Pose slump = up;
    slump.chest = {-48, -55};
    slump.head = {-45, -70};
    slump.look = 0.1;
    slump.shoulderTurn = 55;
    slump.handL = {-56, -6};
    slump.elbowL = {-58, -32};
    slump.grip = {-32, -4};
    slump.batAngle = 70;
    slump.elbowR = {-40, -30};
    Pose low = slump;
    low.head = {-40, -62};
    low.look = 0.15;
    low.chest = {-46, -50};
    low.shoulderTurn = 62;
    low.pelvis = {-54, -8};
    low.handL = {-54, 0};
    low.elbowL = {-56, -26};
    low.grip = {-30, 2};
    low.batAngle = 62;
    low.elbowR = {-38, -26};
    return {{1, s}, {8, up}, {18, slump}, {28, low}, {36, low}};
}

// The keys are moved into the clip's frame function, so each clip owns its list and nothing is
// shared between instances. The name given here is the one the clip keeps, since
// SymbolLibrary::create fills in a name only when it is empty.
std::unique_ptr<DisplayObject> animation(const std::string& name, int frames, std::vector<Key> keys,
                                         std::vector<FrameLabel> labels = {}) {
    return SymbolKit::clip(
        name, frames,
        [keys = std::move(keys)](MovieClip& m, int frame) {
            Graphics& g = m.graphics();
            // Each frame is drawn from scratch; without the clear, earlier poses would stay
            // visible under the new one.
            g.clear();
            BatsmanFigure::draw(g, BatsmanPoseMath::at(keys, frame));
        },
        std::move(labels));
}

// The last key of each stroke is at this frame, so a change here calls for new end keys in all
// seven.
constexpr int STROKE_FRAMES = 30;

// Waiting, two taps of the bat, then the bat lifted as the ball comes and put down again.
std::unique_ptr<DisplayObject> stanceClip() {
    const Pose rest = stance();
    Pose tap = rest;
    // This pose has the bat raised, with the grip 7 units higher than at rest; the bat comes down
    // again on the return to rest at frames 6 and 10.
    tap.grip = {-44, -13};
    tap.batAngle = 72;
    tap.batLength = 60;
    tap.elbowL = {-45, -38};
    tap.elbowR = {-58, -32};
    Pose lift = pickUp(0.7);
    // Both labels point at frames where he is at rest, so play can jump to either from the waiting
    // pose without a jolt. Repeated keys hold a pose: rest from 10 to 13, and the lifted bat from
    // 18 to 22.
    return animation("Stance", 28,
                     {{1, rest}, {2, rest}, {4, tap}, {6, rest}, {8, tap}, {10, rest}, {12, rest}, {13, rest},
                      {18, lift}, {22, lift}, {28, rest}},
                     {{"tap", 2}, {"lift", 13}});
}

}  // namespace

void registerBatsmanSymbols() {
    // Every create runs the builder again, so the key poses are worked out once for each new clip
    // and not on each frame. The frame count passed with each name matches the last key of its
    // list: 30 for the strokes, 40 for the head blow and 36 for the last three.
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
