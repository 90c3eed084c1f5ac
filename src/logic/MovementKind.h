#pragma once

// The speed class of the next card movements on the table: the stage manager picks it, the table's
// movement smoothing applies it.
enum class MovementKind : int {
    Deal = 0,
    Deck = 1,
    Move = 2,
    Undo = 3,
    Hint = 4,
    AutoComplete = 5,
    Solution1x = 6,
    Solution2x = 7,
    Solution3x = 8,
};
