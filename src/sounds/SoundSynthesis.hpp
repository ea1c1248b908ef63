#pragma once

#include "platform/audio/SoundData.hpp"

// The makers of the game's sounds, one per sound class.
namespace synth {

// Bat, ball and stumps.
SoundData hit();
SoundData hitBig();
SoundData hitThickEdge();
SoundData hitBaseball();
SoundData hitGolfBall();
SoundData hitSuperball();
SoundData hitSuperballBig();
SoundData hitMiss();
SoundData ballBounce();
SoundData bodyBlow();
SoundData stumpsHit();
SoundData flamingBall();

// The crowd.
SoundData crowdAmbient();
SoundData crowdCheer();
SoundData crowdBigCheer();
SoundData crowdBoo();
SoundData crowdLaughing();
SoundData crowdSurprised();
SoundData crowdCountdown10();

// The machine and the stadium.
SoundData bowloBlink();
SoundData bowloPrepare();
SoundData bowloRelease();
SoundData bowloEvilEye();
SoundData spotlightsOnOff();
SoundData tvSmash();
SoundData chaChing();

// Music and the baseball stadium.
SoundData superSixtySecsMusic();
SoundData superSixtySecsEnd();
SoundData baseballOrgan();
SoundData baseballTrumpets();
SoundData baseballPeanuts();
SoundData baseballHotDog();
SoundData baseballCottoncandy();

}  // namespace synth
