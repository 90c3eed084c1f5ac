/*
 * Keeps the daily challenge in PlayerPrefs: a value for each day of a month and the two text lines
 * of a day's deal. The keys are built from day, month and year, and the month records, points and
 * medals are worked out from the day values on request, not stored. GetDeal draws a deal when a
 * day has no readable one and stores it, so later calls return the same deal.
 */
#include "daily/CalendarStore.h"

#include <algorithm>
#include <exception>

#include "persistence/CalendarDate.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "persistence/GameSettings.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Time.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

constexpr CalendarDate kFirstMonth{2019, 10, 1};

CalendarDate NextMonth(CalendarDate date) {
    date.month += 1;
    if (date.month > 12) {
        date.month = 1;
        date.year += 1;
    }
    return date;
}

std::string DayText(int day, int month, int year) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

}  // namespace

CalendarStore::CalendarStore() : CalendarStore(GameSettings::Instance()) {}

CalendarStore::CalendarStore(GameSettings& settings) : settings_(settings) {}

std::string CalendarStore::Pad(int n) {
    return n <= 8 ? "0" + std::to_string(n) : std::to_string(n);
}

// The day counts from 0 here but from 1 in DealKey: 1 October 2019 gives "00102019" here and
// "01102019D1" there. Changing either form would lose touch with what is already stored.
std::string CalendarStore::DayValueKey(int dayIndex, int month, int year) {
    return Pad(dayIndex) + Pad(month) + std::to_string(year);
}

std::string CalendarStore::DealKey(int day, int month, int year, int line) {
    return Pad(day) + Pad(month) + std::to_string(year) + (line == 1 ? "D1" : "D2");
}

bool CalendarStore::HasMonth(int month, int year) const {
    // The first day's key stands for the whole month, which holds because SetDayValues writes from
    // index 0.
    return PlayerPrefs::HasKey(DayValueKey(0, month, year));
}

CalendarStore::DayValues CalendarStore::GetDayValues(int month, int year) const {
    // Zeroed, so in a 30-day month the last slot stays 0 and the sum over all 31 slots is still
    // right.
    DayValues values{};
    const int days = CalendarDate::DaysInMonth(month, year);
    for (int i = 0; i < days; ++i) {
        values[i] = PlayerPrefs::GetInt(DayValueKey(i, month, year), 0);
    }
    return values;
}

void CalendarStore::SetDayValues(int month, int year, const DayValues& values) {
    const int days = CalendarDate::DaysInMonth(month, year);
    for (int i = 0; i < days; ++i) {
        PlayerPrefs::SetInt(DayValueKey(i, month, year), values[i]);
    }
}

int CalendarStore::GetDayValue(int day, int month, int year) const {
    if (!HasMonth(month, year) || day < 1) {
        return 0;
    }
    // Days above 31 are read as the 31st.
    return PlayerPrefs::GetInt(DayValueKey(std::min(day, MaxDays) - 1, month, year), 0);
}

// Counts the thresholds reached, each multiplied by months, and stops at the first one missed, so
// the list must rise. With thresholds of 10, 20 and 30, 25 points in one month reach two. The
// count is cast to MedalKind, so the order of that enum matters.
MedalKind CalendarStore::MedalFor(int points, int months) const {
    int reached = 0;
    for (int threshold : settings_.calendarRankLevelUp) {
        if (points < months * threshold) {
            break;
        }
        ++reached;
    }
    return static_cast<MedalKind>(std::min(reached, static_cast<int>(MedalKind::Gold)));
}

// With the same thresholds, 25 points lack 5 to the next medal; past the last threshold the answer
// is 0.
int CalendarStore::PointsToNextMedal(int points, int months) const {
    for (int threshold : settings_.calendarRankLevelUp) {
        if (points < months * threshold) {
            return months * threshold - points;
        }
    }
    return 0;
}

MonthRecord CalendarStore::GetMonthRecord(int month, int year) const {
    const DayValues values = GetDayValues(month, year);
    int points = 0;
    for (int v : values) {
        points += v;
    }
    return MonthRecord{year, month, MedalFor(points, 1), points, CalendarDate::DaysInMonth(month, year)};
}

std::vector<MonthRecord> CalendarStore::GetAllMonths() const {
    // Months after today's have no records; stopping there keeps an empty store from looping forever.
    const CalendarDate today = CalendarDate::Today();
    const CalendarDate last{today.year, today.month, 1};
    CalendarDate date = kFirstMonth;
    while (date <= last && !HasMonth(date.month, date.year)) {
        date = NextMonth(date);
    }
    std::vector<MonthRecord> months;
    // Ends at the first month without records: with November, December and February stored,
    // February is not returned.
    while (HasMonth(date.month, date.year)) {
        months.push_back(GetMonthRecord(date.month, date.year));
        date = NextMonth(date);
    }
    return months;
}

MonthSummary CalendarStore::GetMonthSummary(int month, int year,
                                            const std::vector<MonthRecord>& months) const {
    // A month not in the list keeps the default record, so its points and days come back as -1.
    MonthRecord found;
    for (const MonthRecord& record : months) {
        if (record.year == year && record.month == month) {
            found = record;
        }
    }
    return MonthSummary{found.medal, PointsToNextMedal(found.points, 1), found.points, found.days};
}

bool CalendarStore::IsToday(int day, int month, int year) const {
    return CalendarDate::Today() == CalendarDate{year, month, day};
}

std::array<std::string, 2> CalendarStore::GetDeal(int day, int month, int year) {
    const std::string key1 = DealKey(day, month, year, 1);
    const std::string key2 = DealKey(day, month, year, 2);
    if (PlayerPrefs::HasKey(key1) && PlayerPrefs::HasKey(key2)) {
        std::array<std::string, 2> stored{PlayerPrefs::GetString(key1), PlayerPrefs::GetString(key2)};
        try {
            // Parsed as a test of readability; the results are dropped, and a throw leads on to
            // drawing a new deal.
            DealParser::ParseDeck(stored[0]);
            DealParser::ParseSolution(stored[1]);
            return stored;
        } catch (const std::exception& e) {
            Log::Error("Stored deal of " + DayText(day, month, year) + " under \"" + key1 + "\"/\"" + key2 +
                       "\" cannot be read (" + e.what() + "); a new deal replaces it");
        }
    }
    // The draw mode matters when a deal is drawn; a readable stored deal is returned whatever the
    // mode is now.
    const bool drawOne = settings_.isOneCardSet;
    const std::string& file = drawOne ? settings_.textAssetOneCard : settings_.textAssetThreeCards;
    const std::string text = platform::Resources::LoadText(file);
    DealLibrary library(text, drawOne, [](int n) { return platform::Random::Range(0, n); });
    const std::array<std::string, 2> deal = library.PickDeal();
    for (const std::string& problem : library.Problems()) {
        Log::Error("Deal file " + file + ", " + problem + "; that deal is skipped");
    }
    // Both lines are replaced together, so a card line is not left beside the solution of another
    // deal.
    PlayerPrefs::SetString(key1, deal[0]);
    PlayerPrefs::SetString(key2, deal[1]);
    return deal;
}
