/*
 * Blanks fill each row left of the diagonal: row 2 reads blank, blank, "1", "0", "0", "0", "0".
 */
#include "logic/IStageView.h"

TableauPattern MakeTableauPattern() {
    TableauPattern pattern;
    for (int row = 0; row < 7; ++row) {
        for (int pile = 0; pile < 7; ++pile) {
            pattern[row][pile] = std::string(1, pile < row ? ' ' : (pile == row ? '1' : '0'));
        }
    }
    return pattern;
}
