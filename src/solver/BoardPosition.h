#pragma once

#include "logic/Board.h"
#include "solver/Solver.h"

namespace solver {

// The board as the solver sees it: face-down and face-up cards of each column, the waste and the stock,
// the cards home. redealsLeft is SolveLimits::kUnlimitedRedeals when the rules do not count redeals.
Position PositionFromBoard(const Board& board, bool drawOne, int redealsLeft);

}  // namespace solver
