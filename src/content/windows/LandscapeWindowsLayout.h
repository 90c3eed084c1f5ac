#pragma once

#include "platform/Math.h"

// The landscape arrangements of the statistics window, its history page, the result windows and the win
// window, in the pop-up canvas's portrait units: on a landscape screen these windows are drawn at the size
// a unit has when the same device is held upright, so their text keeps its portrait size. The panels fit
// the shortest of the landscape screens so drawn (a 19.5:9 phone: about 2170 x 1080 units) and the
// narrowest (a 4:3 tablet: about 1440 units wide). The statistics table alone is wider: a tablet draws it
// a little smaller, still larger than upright, where the window shrinks to the screen's height. Positions are
// panel centres' offsets; y grows upwards.
namespace landscape_layout {
// The least room kept between a panel and the edge of the safe area.
inline constexpr float SafeMargin = 16;
// Every button is at least this tall: 44 points, at three portrait units a point.
inline constexpr float TouchHeight = 132;
inline constexpr float ButtonWidth = 320;
inline constexpr float ButtonGap = 24;
inline constexpr float PanelInset = 40;  // from the panel's edge to its contents

// The statistics window: the figures as one table, a row per statistic and a column per game mode, and
// under it the daily-challenge medals on the left and the buttons on the right.
inline constexpr platform::Vector2 StatsSize{1680, 900};
inline constexpr float StatsTableTop = 168;  // below the panel's top edge
inline constexpr float StatsNameWidth = 300;
// Wide enough for "Cumulative" on a line of its own at the portrait size.
inline constexpr float StatsColumnWidth = 216;
inline constexpr float StatsHeadHeight = 108;  // a mode's name on up to three lines
inline constexpr float StatsRowHeight = 54;
inline constexpr float StatsButtonWidth = 300;
inline constexpr float StatsMedalsX = -760;  // the crown's centre; the trophy follows
inline constexpr float StatsMedalStep = 240;
inline constexpr platform::Vector2 StatsMedalIcon{80, 80};

// The history page: the six mode tabs in one row under the title, the list of games on the left with the
// back button under it, the three charts stacked on the right.
inline constexpr float HistoryTabsTop = 168;  // below the panel's top edge
inline constexpr platform::Vector2 HistoryPanelSize{1400, 900};
inline constexpr platform::Vector2 HistoryTabSize{212, TouchHeight};
inline constexpr float HistoryTabGap = 8;
inline constexpr float HistoryListWidth = 720;
// Date, deal, result, score, time: left edge and width within the list's width.
inline constexpr float HistoryColumnX[5] = {12, 222, 344, 468, 590};
inline constexpr float HistoryColumnWidth[5] = {200, 110, 116, 110, 120};
inline constexpr float HistoryContentTop = 330;  // below the panel's top edge
inline constexpr float HistoryListHeight = 300;
inline constexpr platform::Vector2 HistoryEmptySize{1280, 300};  // the words shown for a mode without games
inline constexpr float HistoryChartGap = 12;
inline constexpr platform::Vector2 HistoryChartSize{576, 168};

// The result window: its figures on the left, the record line and the buttons in a column on the right.
inline constexpr platform::Vector2 ResultSize{1400, 700};
inline constexpr float ResultTableX = -250;   // the figures' centre
inline constexpr float ResultColumnX = 430;   // the buttons' centre
inline constexpr float ResultTableTop = 200;  // below the panel's top edge
inline constexpr float ResultRowHeight = 124;
inline constexpr platform::Vector2 ResultRecordSize{500, 100};
inline constexpr float ResultButtonsBottom = 80;  // above the panel's foot

// The daily result window: the date and the win logo on the left, its buttons on the right.
inline constexpr platform::Vector2 ScrollSize{1300, 620};
inline constexpr float ScrollDateX = -230;   // the date's and the logo's centre
inline constexpr float ScrollColumnX = 390;  // the buttons' centre
inline constexpr float ScrollDateTop = 20;   // below the title band
inline constexpr platform::Vector2 ScrollDateSize{760, 100};
inline constexpr float ScrollLogoGap = 10;
inline constexpr platform::Vector2 ScrollLogoSize{700, 260};
inline constexpr float ScrollButtonsWidth = 440;

// The rules and the how-to-play page: the text in one wide column that scrolls, the buttons under it.
inline constexpr platform::Vector2 PageSize{1600, 900};
inline constexpr float PageBodyTop = 164;  // below the panel's top edge
inline constexpr float PageBodyWidth = 1480;
inline constexpr float PageBodyGap = 20;  // between the text and the buttons

// The win window: a wider band; the words keep their portrait size.
inline constexpr platform::Vector2 WinBandSize{1500, 340};
}  // namespace landscape_layout
