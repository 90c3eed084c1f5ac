/*
 * Builds display strings from whole numbers and keeps no state; FormatTime joins hour, minute and
 * second parts padded by TwoDigits.
 */
#include "persistence/TextFormat.h"

std::string TextFormat::FormatScore(int n) {
    std::string text = std::to_string(n);
    const size_t firstDigit = text[0] == '-' ? 1 : 0;
    // Works from the right so positions still to come stay valid: 1234567 gets a comma at 4, then
    // at 1; 123 gets none.
    for (size_t i = text.size(); i > firstDigit + 3; i -= 3) {
        text.insert(i - 3, ",");
    }
    return text;
}

std::string TextFormat::FormatTime(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    std::string text;
    if (seconds >= 3600) {
        text = std::to_string(seconds / 3600) + "h:";
        seconds %= 3600;
    }
    if (seconds < 60) {
        return text + "00:" + TwoDigits(seconds);
    }
    return text + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string TextFormat::FormatPercent(int n) {
    return std::to_string(n) + "%";
}

std::string TextFormat::TwoDigits(int n) {
    std::string text = std::to_string(n);
    return text.size() == 1 ? "0" + text : text;
}
