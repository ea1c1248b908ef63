#pragma once

// The special-ball kinds in force, as a set of bits.
class BallType {
public:
    static constexpr int PLAIN_BALL = 0;
    static constexpr int GOLDEN_BALL = 1;
    static constexpr int GOLF_BALL = 2;
    static constexpr int BASEBALL = 4;
    static constexpr int INVISI_BALL = 8;
    static constexpr int SUPER_BALL = 16;

    void clear() { kinds = PLAIN_BALL; }
    void add(int kindBits) { kinds |= kindBits; }
    void remove(int kindBits) { kinds &= ~kindBits; }
    // True when the set shares a bit with the given kinds; never for PLAIN_BALL.
    bool isA(int kindBits) const { return (kinds & kindBits) != 0; }

private:
    int kinds = PLAIN_BALL;
};
