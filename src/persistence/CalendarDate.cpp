/*
 * Does calendar arithmetic on plain year, month and day values, reads and writes them as text, and
 * supplies the current day from a replaceable source or the system clock.
 */
#include "persistence/CalendarDate.h"

#include <charconv>
#include <ctime>

namespace {

std::function<CalendarDate()>& TodaySource() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::function<CalendarDate()> source;
    return source;
}

}  // namespace

bool CalendarDate::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarDate::DaysInMonth(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IsLeapYear(year) ? 29 : 28;
        default:
            return 0;
    }
}

bool CalendarDate::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

CalendarDate CalendarDate::OneMonthBack() const {
    CalendarDate back{year, month - 1, day};
    if (back.month < 1) {
        back.month = 12;
        back.year -= 1;
    }
    const int last = DaysInMonth(back.month, back.year);
    // 31 March 2024 becomes 29 February, and 31 January only changes month and year because
    // December is as long.
    if (back.day > last) {
        back.day = last;
    }
    return back;
}

std::string CalendarDate::ToStoredText() const {
    return std::to_string(year) + ":" + std::to_string(month) + ":" + std::to_string(day);
}

// Not the inverse of ToStoredText, which joins with ":" while this expects "-".
std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    auto number = [](std::string_view part, std::size_t maxDigits, int& out) {
        if (part.empty() || part.size() > maxDigits) {
            return false;
        }
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // Requiring the whole part to be consumed rejects "9x", where from_chars alone would stop
        // after the 9 and succeed.
        return ec == std::errc() && end == part.data() + part.size();
    };
    const auto first = text.find('-');
    const auto second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    CalendarDate date;
    // A day such as "-9" does pass as a number; IsValid, tested last, turns it away.
    if (first != 4 || !number(text.substr(0, first), 4, date.year) ||
        !number(text.substr(first + 1, second - first - 1), 2, date.month) ||
        !number(text.substr(second + 1), 2, date.day) || !date.IsValid()) {
        return std::nullopt;
    }
    return date;
}

CalendarDate CalendarDate::Today() {
    if (TodaySource()) {
        return TodaySource()();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void CalendarDate::SetTodaySource(std::function<CalendarDate()> source) {
    TodaySource() = std::move(source);
}
