/*
 * Points the game state at one of several fixed pairs of hit tables, with one helper for each
 * pair. The last call wins: nothing is stacked or remembered, so a feature that goes off must name
 * the pair to use next.
 */
#pragma once

#include "config/Strokes.hpp"
#include "model/GameState.hpp"

// The timing tables in force are always set as a pair, and told apart by
// identity: several tables hold equal values.
namespace HitTables {

// Only addresses are stored, so the tables passed in must outlive their use by the game state; a
// temporary would leave dangling pointers.
inline void use(GameState& gameState, const Strokes::HitResultArray& results, const Strokes::HitScoreArray& scores) {
    gameState.hitResultArray = &results;
    gameState.hitScoreArray = &scores;
}

inline void standard(GameState& g) { use(g, Strokes::HIT_RESULT_ARRAY, Strokes::HIT_SCORE_ARRAY); }
inline void easy(GameState& g) { use(g, Strokes::EASY_HIT_RESULT_ARRAY, Strokes::EASY_HIT_SCORE_ARRAY); }
inline void noStumps(GameState& g) { use(g, Strokes::NOSTUMPS_HIT_RESULT_ARRAY, Strokes::NOSTUMPS_HIT_SCORE_ARRAY); }
inline void noStumpsEasy(GameState& g) {
    use(g, Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, Strokes::NOSTUMPS_EASY_HIT_SCORE_ARRAY);
}
inline void golf(GameState& g) { use(g, Strokes::GOLF_HIT_RESULT_ARRAY, Strokes::GOLF_HIT_SCORE_ARRAY); }
inline void superBat(GameState& g) { use(g, Strokes::SUPERBAT_HIT_RESULT_ARRAY, Strokes::SUPERBAT_HIT_SCORE_ARRAY); }
inline void superBatEasy(GameState& g) {
    use(g, Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY, Strokes::SUPERBAT_EASY_HIT_SCORE_ARRAY);
}

// Looks at the result table alone, which stands for the pair because use sets both. A copy with
// equal values does not match.
inline bool inForce(const GameState& g, const Strokes::HitResultArray& results) { return g.hitResultArray == &results; }

}  // namespace HitTables
