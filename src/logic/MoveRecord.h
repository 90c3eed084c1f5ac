#pragma once

#include <cstdint>
#include <string>

enum class MoveKind : int32_t {
    Nothing = 0,
    Move = 1,
    TurnCard = 2,
    ShiftDeckOnece = 3,
    ShiftDeckTwice = 4,
    ShiftDeckThird = 5,
    ReverseDeck = 6,
};

// Member name of the kind ("ShiftDeckOnece"), or the number when it has none.
std::string ToString(MoveKind kind);

// One move as stored in deal solutions and produced by the hint finder; ids are -1 when unused.
struct MoveRecord {
    MoveKind Kind = MoveKind::Nothing;
    int FromId = -1;
    int ToId = -1;

    MoveRecord() = default;
    explicit MoveRecord(MoveKind kind) : Kind(kind) {}
    MoveRecord(MoveKind kind, int from) : Kind(kind), FromId(from) {}
    MoveRecord(MoveKind kind, int from, int to) : Kind(kind), FromId(from), ToId(to) {}

    MoveRecord Clone() const { return *this; }

    bool operator==(const MoveRecord&) const = default;
};
