#pragma once

#include "platform/Math.h"

// Every size and place of the windows over the table, in the pop-up canvas's reference units.
namespace windows_layout {
inline constexpr platform::Vector2 ReferenceResolution{1080, 1920};
inline constexpr float MatchWidthOrHeight = 0.5f;
// Landscape: the reference the whole of which stays on screen (squarish screens get a taller one).
inline constexpr platform::Vector2 LandscapeReference{1920, 1400};
inline constexpr platform::Vector2 LandscapeReferenceTablet{1920, 1500};
// The least room left around a window shrunk to fit its screen.
inline constexpr float FitMargin = 30;
inline constexpr int PopUpSortingOrder = 200;
inline constexpr int MessageBoxSortingOrder = 300;

inline constexpr platform::Color Backdrop{0, 0, 0, 0.55f};
inline constexpr platform::Color Ink{0.17f, 0.19f, 0.22f, 1};
inline constexpr platform::Color SoftInk{0.38f, 0.40f, 0.44f, 1};
inline constexpr platform::Color Gold{0.96f, 0.78f, 0.26f, 1};
inline constexpr platform::Color HeadInk{1, 1, 1, 1};

inline constexpr float HeaderHeight = 120;
inline constexpr int TitleFont = 54;
inline constexpr int BodyFont = 40;
inline constexpr int ButtonFont = 42;
inline constexpr platform::Vector2 ButtonSize{320, 120};
inline constexpr float ButtonSpacing = 40;
inline constexpr float ButtonRowHeight = 130;
inline constexpr float ButtonRowBottom = 50;

inline constexpr platform::Vector2 DialogSize{920, 640};

inline constexpr platform::Vector2 ResultSize{940, 980};
inline constexpr float ResultTableTop = 190;  // below the panel's top edge
inline constexpr float ResultRowHeight = 130;
inline constexpr int ResultLabelFont = 42;
inline constexpr int ResultValueFont = 50;
inline constexpr float ResultColumns[3] = {-260, 60, 300};  // label, this game, best (centre x)

inline constexpr platform::Vector2 ScrollSize{900, 760};

inline constexpr platform::Vector2 StatsSize{1020, 1800};
inline constexpr float StatsMedalsTop = 150;
inline constexpr float StatsGroupsTop = 300;
inline constexpr platform::Vector2 StatsGroupSize{460, 410};
inline constexpr float StatsGroupGap = 20;
inline constexpr float StatsRowHeight = 41;
inline constexpr int StatsGroupTitleFont = 29;
inline constexpr int StatsRowFont = 28;
inline constexpr platform::Vector2 StatsButtonSize{300, 120};
inline constexpr float StatsButtonSpacing = 20;

// The history page shares the statistics window's panel size; tops are below the panel's top edge.
inline constexpr float HistoryTabsTop = 170;
inline constexpr platform::Vector2 HistoryTabSize{300, 64};
inline constexpr float HistoryTabGap = 14;
inline constexpr int HistoryTabFont = 26;
inline constexpr float HistoryListTop = 330;
inline constexpr float HistoryListHeight = 440;
inline constexpr float HistoryRowHeight = 44;
inline constexpr int HistoryRowFont = 28;
// Date, deal, result, score, time: left edge and width within the list's width.
inline constexpr float HistoryColumnX[5] = {20, 300, 470, 640, 790};
inline constexpr float HistoryColumnWidth[5] = {270, 140, 150, 140, 130};
inline constexpr platform::Vector2 HistoryChartSize{940, 230};
inline constexpr float HistoryChartGap = 18;

inline constexpr platform::Vector2 RulesSize{980, 1600};
inline constexpr int RulesFont = 36;

}  // namespace windows_layout
