#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A day of the Gregorian calendar. Ordering is by year, then month, then day, which is the calendar
// order for every valid date.
struct CalendarDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to DaysInMonth

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;

    static bool IsLeapYear(int year);
    // 28 to 31; 0 for a month outside 1 to 12.
    static int DaysInMonth(int month, int year);

    bool IsValid() const;
    // The same day number one month earlier, held to the last day of that month (31 March gives the
    // last day of February).
    CalendarDate OneMonthBack() const;
    // Year, month and day as plain decimals joined by ":" ("2024:3:9").
    std::string ToStoredText() const;

    // "YYYY-MM-DD" (month and day of one or two digits); none for any other text or a date that does
    // not exist.
    static std::optional<CalendarDate> Parse(std::string_view text);

    // Today's local date, or what the source set by SetTodaySource answers (tests fix the date).
    static CalendarDate Today();
    // An empty function restores the system clock.
    static void SetTodaySource(std::function<CalendarDate()> source);
};
