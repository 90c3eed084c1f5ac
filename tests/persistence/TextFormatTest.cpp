/*
 * Checks the texts shown for scores, times and percentages, with most cases placed right at the
 * limits where the form changes.
 */
#include <gtest/gtest.h>

#include "persistence/TextFormat.h"

namespace {

TEST(TextFormatTest, ScoresGroupThreeDigitsFromTheRight) {
    // The minus sign does not count as a digit, so -123 gets no comma while -1234 becomes -1,234.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-123456, "-123,456"},
        {2147483647, "2,147,483,647"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(TextFormat::FormatScore(n), text) << n;
    }
}

TEST(TextFormatTest, TimesShowMinutesAndSecondsAndHoursWhenThereAreAny) {
    // 3725 seconds are one hour, two minutes and five seconds. Hours are not padded, and a
    // negative time shows as 00:00.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},       {5, "00:05"},         {42, "00:42"},   {59, "00:59"},      {60, "01:00"},
        {75, "01:15"},      {599, "09:59"},       {3599, "59:59"}, {3600, "1h:00:00"}, {3659, "1h:00:59"},
        {3725, "1h:02:05"}, {36000, "10h:00:00"}, {-3, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TextFormat::FormatTime(seconds), text) << seconds;
    }
}

TEST(TextFormatTest, PercentAndTwoDigits) {
    EXPECT_EQ(TextFormat::FormatPercent(33), "33%");
    EXPECT_EQ(TextFormat::FormatPercent(100), "100%");
    EXPECT_EQ(TextFormat::TwoDigits(0), "00");
    EXPECT_EQ(TextFormat::TwoDigits(7), "07");
    EXPECT_EQ(TextFormat::TwoDigits(10), "10");
    // Two digits are the least, so longer numbers are not cut.
    EXPECT_EQ(TextFormat::TwoDigits(123), "123");
}

}  // namespace
