#pragma once

#include <array>
#include <string>
#include <vector>

#include "daily/MonthRecord.h"
#include "persistence/MedalKind.h"

class GameSettings;

// The daily challenge in the preference store: each day's deal, a value per day (1 = won) and the
// medals of the months. Today's date comes from CalendarDate::Today.
class CalendarStore {
public:
    static constexpr int MaxDays = 31;
    using DayValues = std::array<int, MaxDays>;

    const std::array<std::string, 12> monthNames{"January",   "Fabruary", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

    // Over GameSettings::Instance(): the medal thresholds, the draw mode and the deal files.
    CalendarStore();
    explicit CalendarStore(GameSettings& settings);

    // "0".."8" get a leading "0"; 9 and more are written as they are.
    static std::string Pad(int n);
    // Day index (0 for the 1st), month 1 to 12, year.
    static std::string DayValueKey(int dayIndex, int month, int year);
    // Day of month, month, year; line 1 or 2 of the deal.
    static std::string DealKey(int day, int month, int year, int line);

    bool HasMonth(int month, int year) const;
    DayValues GetDayValues(int month, int year) const;
    void SetDayValues(int month, int year, const DayValues& values);
    int GetDayValue(int day, int month, int year) const;
    MedalKind MedalFor(int points, int months) const;
    int PointsToNextMedal(int points, int months) const;
    MonthRecord GetMonthRecord(int month, int year) const;
    // Every month with records, from the first one from October 2019 on, while they follow each other.
    std::vector<MonthRecord> GetAllMonths() const;
    MonthSummary GetMonthSummary(int month, int year, const std::vector<MonthRecord>& months) const;
    bool IsToday(int day, int month, int year) const;
    // The day's card line and solution line; drawn from the deal file of the current draw mode and kept
    // the first time the day is asked for, or when what is kept cannot be read.
    std::array<std::string, 2> GetDeal(int day, int month, int year);

private:
    GameSettings& settings_;
};
