#pragma once

#include "persistence/MedalKind.h"

// The records of one daily-challenge month; a missing month is (-1, -1, None, -1, -1).
struct MonthRecord {
    int year = -1;
    int month = -1;  // 1 to 12
    MedalKind medal = MedalKind::None;
    int points = -1;  // sum of the month's day values
    int days = -1;    // days in the month

    friend bool operator==(const MonthRecord&, const MonthRecord&) = default;
};

// What the calendar shows of a month.
struct MonthSummary {
    MedalKind medal = MedalKind::None;
    int pointsToNext = 0;
    int points = 0;
    int days = 0;

    friend bool operator==(const MonthSummary&, const MonthSummary&) = default;
};
