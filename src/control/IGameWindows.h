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

// The windows over the table (pop-up manager, result, win, calendar, settings, statistics) and the
// advertisements between games, as the game control opens them.
class IGameWindows {
public:
    virtual ~IGameWindows() = default;
    // The win window; onClosed runs when it closes (at once when there is no window to show).
    virtual void ShowWin(std::function<void()> onClosed) = 0;
    // The result window: (value, record) of score, time and moves, the won flag and its choices.
    virtual void ShowResult(const std::array<std::pair<std::string, std::string>, 3>& lines, bool won,
                            std::vector<WindowChoice> choices) = 0;
    // The scrolling result of a daily-challenge game: the heading's score text, text lines, won, choices.
    // The deal's caption the next result window shows.
    virtual void SetDealCaption(const std::string& /*caption*/) {}
    virtual void ShowScroll(const std::string& score, std::vector<std::string> lines, bool won,
                            std::vector<WindowChoice> choices) = 0;
    virtual void ShowDialog(const std::string& title, const std::string& text,
                            std::vector<WindowChoice> choices) = 0;
    // A window with one line to edit, OK and Cancel; OK hands the text to onOk after the window closes.
    virtual void ShowInput(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*hint*/,
                           std::function<void(const std::string&)> /*onOk*/) {}
    virtual void ClosePopUp() = 0;
    virtual void ShowCalendar() = 0;
    virtual void ShowSettings() = 0;
    virtual void ShowStats() = 0;
    // The how-to-play page; its button leads to the rules.
    virtual void ShowManual() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedWithoutReward() = 0;
};
