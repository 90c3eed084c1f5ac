/*
 * Gives a move kind its enumerator's exact spelling as text; a value outside the enum, such as 9
 * cast to MoveKind, leaves the switch and comes out as "9".
 */
#include "logic/MoveRecord.h"

std::string ToString(MoveKind kind) {
    switch (kind) {
        case MoveKind::Nothing:
            return "Nothing";
        case MoveKind::Move:
            return "Move";
        case MoveKind::TurnCard:
            return "TurnCard";
        case MoveKind::ShiftDeckOnece:
            return "ShiftDeckOnece";
        case MoveKind::ShiftDeckTwice:
            return "ShiftDeckTwice";
        case MoveKind::ShiftDeckThird:
            return "ShiftDeckThird";
        case MoveKind::ReverseDeck:
            return "ReverseDeck";
    }
    return std::to_string(static_cast<int>(kind));
}
