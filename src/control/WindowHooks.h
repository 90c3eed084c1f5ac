#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One choice of a window that ends a game: its label, its skin and its action.
struct WindowChoice {
    std::string label;
    int skinIndex = 0;
    std::function<void()> action;
};

// The windows over the table (pop-up manager, result, win, calendar, settings, statistics, ads), which
// the game reaches only through these hooks; each may be none, and then the game goes on without it.
struct WindowHooks {
    // The win window; it calls onClosed when it closes.
    std::function<void(std::function<void()> onClosed)> showWin;
    // The result window: (value, record) of score, time and moves, the won flag and its choices.
    std::function<void(const std::array<std::pair<std::string, std::string>, 3>& lines, bool won,
                       std::vector<WindowChoice> choices)>
        showResult;
    // The scrolling result of a daily-challenge game: the heading's score text, text lines, won, choices.
    std::function<void(const std::string& score, std::vector<std::string> lines, bool won,
                       std::vector<WindowChoice> choices)>
        showScroll;
    std::function<void(const std::string& title, const std::string& text, std::vector<WindowChoice> choices)>
        showDialog;
    std::function<void()> closePopUp;
    std::function<void()> showCalendar;
    std::function<void()> showSettings;
    std::function<void()> showStats;
    std::function<void()> showInterstitial;
    std::function<void()> showRewardedWithoutReward;
};

// The hooks of the running game; the parts that provide the windows fill them in.
WindowHooks& GameWindows();
