/*
 * Sets the run multiplier and adds the golden ball type, in layers: applyExtra changes the game
 * state alone, applyInstant adds the TV image, and apply adds the crowd's gasp.
 */
#include "features/GoldenBalls.hpp"

#include "config/Constant.hpp"
#include "display/GameDisplay.hpp"
#include "engine/audio/SoundManager.hpp"
#include "features/FeatureSounds.hpp"
#include "model/BallType.hpp"
#include "model/GameState.hpp"

GoldenBalls::GoldenBalls(GameState& gameState, GameDisplay& display, SoundManager& soundManager)
    : gameState_(gameState), display_(display), soundManager_(soundManager) {}

void GoldenBalls::applyExtra() {
    gameState_.runMultiplier = 6;
    gameState_.ballType.add(BallType::GOLDEN_BALL);
}

void GoldenBalls::applyInstant() {
    applyExtra();
    display_.showTvImage(Constant::TV_GOLDENBALL);
}

void GoldenBalls::apply() {
    applyInstant();
    soundManager_.playSound(FeatureSounds::CROWD_SURPRISED);
}

void GoldenBalls::remove() {
    // Set to a flat 1 rather than divided by 6, so a second remove still leaves 1.
    gameState_.runMultiplier = 1;
    gameState_.ballType.remove(BallType::GOLDEN_BALL);
    display_.showTvDedivivize();
}
