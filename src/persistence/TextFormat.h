#pragma once

#include <string>

// The number formats the result and statistics windows share.
class TextFormat {
public:
    // 12345 -> "12,345"; the sign stays in front of the digits (-1234 -> "-1,234").
    static std::string FormatScore(int n);
    // 42 -> "00:42", 75 -> "01:15", 3725 -> "1h:02:05"; a negative time shows as 0.
    static std::string FormatTime(int seconds);
    // 33 -> "33%".
    static std::string FormatPercent(int n);
    // 7 -> "07", 12 -> "12".
    static std::string TwoDigits(int n);
};
