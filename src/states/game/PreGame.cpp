/*
 * Resets everything within enter and moves on at once, so the state never waits. One completed
 * game is enough to go to StartGame; with none, the help screens are reset before Welcome is
 * entered.
 */
#include "states/game/PreGame.hpp"

#include "data/HelpStore.hpp"
#include "data/Id.hpp"
#include "data/StatsStore.hpp"
#include "display/GameDisplay.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/GameState.hpp"
#include "states/game/StartGame.hpp"
#include "states/game/Welcome.hpp"

PreGame::PreGame(StateMachine& fsm, GameState& gameState, StatsStore& statsStore, HelpStore& helpStore,
                 GameDisplay& display, DisplayObject& pauseButton)
    : fsm_(fsm),
      gameState_(gameState),
      statsStore_(statsStore),
      helpStore_(helpStore),
      display_(display),
      pauseButton_(pauseButton) {}

void PreGame::enter() {
    gameState_.reset(true);
    pauseButton_.setVisible(false);
    display_.reset();
    if (statsStore_.retrieve(Id::statsGamesPlayed) > 0) {
        // The return matters: without it the change to Welcome would follow this one.
        fsm_.changeState<StartGame>();
        return;
    }
    helpStore_.resetAll();
    fsm_.changeState<Welcome>();
}
