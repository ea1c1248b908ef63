/*
 * Puts the golf hit tables in force along with the golf ball type, so that timing and ball change
 * together, and shows them on the TV.
 */
#include "features/GolfBalls.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "features/HitTables.hpp"
#include "model/BallType.hpp"
#include "model/GameState.hpp"

GolfBalls::GolfBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void GolfBalls::applyInstant() {
    gameState_.ballType.add(BallType::GOLF_BALL);
    HitTables::golf(gameState_);
    display_.showTvImage(Constant::TV_GOLFBALL);
}

void GolfBalls::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void GolfBalls::applyExtra() { applyInstant(); }

void GolfBalls::remove() {
    gameState_.ballType.remove(BallType::GOLF_BALL);
    // Goes to the standard tables whatever was in force before golf, since the earlier pair is not
    // remembered.
    HitTables::standard(gameState_);
    display_.showTvDedivivize();
}
