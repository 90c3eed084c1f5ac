#pragma once

#include "platform/Math.h"

// Every layout number of the HUD and the covers, in units of the 1080 x 1920 portrait reference canvas
// (1920 x 1080 in landscape).
namespace hud_layout {

inline constexpr platform::Vector2 ReferenceResolution{1080, 1920};
inline constexpr int HudSortingOrder = 10;
inline constexpr int CoverSortingOrder = 100;
inline constexpr int FpsSortingOrder = 200;

// The top panel: two rows of status, 200 units high (the table starts below it).
inline constexpr float TopPanelHeight = 200;
inline constexpr float StatusRowY = -70;
inline constexpr float ModeRowY = -150;
inline constexpr int StatusFontSize = 40;
inline constexpr int ModeFontSize = 30;
inline constexpr float StatusColumnWidth = 340;

// The winnable indicator's strip above the bottom panel.
inline constexpr platform::Vector2 WinnableSize{720, 48};
inline constexpr platform::Vector2 WinnablePosition{-140, 200};
inline constexpr int WinnableFontSize = 27;

// The bottom panel: a row of buttons; closed it slides below the screen edge.
inline constexpr float BottomPanelHeight = 170;
inline constexpr float ButtonSize = 130;
inline constexpr float ButtonPitch = 150;
inline constexpr int ButtonFontSize = 24;

// The auto-complete button sits above the bottom panel's right end.
inline constexpr platform::Vector2 AutoCompleteSize{260, 110};
inline constexpr platform::Vector2 AutoCompletePosition{-170, 260};

// The game menu drops up from the new-game button.
inline constexpr int MenuRows = 8;
inline constexpr platform::Vector2 MenuRowSize{560, 96};
inline constexpr float MenuRowPitch = 104;
// Above the winnable strip, whose top is at 224.
inline constexpr float MenuBottomY = 232;
inline constexpr float MenuLeftX = 30;
inline constexpr int MenuFontSize = 34;
inline constexpr int MenuPortraitYoffset = 540;
inline constexpr int MenuLandscapeYoffset = 540;

// Landscape (a 1920 x 1080 canvas): one thin status row across the top, the play mode at its left end,
// and a short bottom panel between the side piles of the table.
inline constexpr float LandscapeTopPanelHeight = 100;
inline constexpr float LandscapeStatusRowY = -50;
inline constexpr float LandscapeStatusColumnWidth = 280;
inline constexpr float LandscapeModeX = 330;  // from the left edge
inline constexpr platform::Vector2 LandscapeModeSize{380, 50};
inline constexpr float LandscapeCornerButtonInset = 60;
inline constexpr float LandscapeBottomPanelHeight = 130;
inline constexpr float LandscapeButtonSize = 110;
inline constexpr float LandscapeButtonPitch = 130;
inline constexpr float LandscapeBottomPanelWidth = 7 * LandscapeButtonPitch + 60;
// Right of the game menu's column, which stands at the left edge.
inline constexpr platform::Vector2 LandscapeWinnablePosition{100, 200};
// In the bottom corner beside the panel, under the side piles.
inline constexpr platform::Vector2 LandscapeAutoCompletePosition{-170, 65};
// The game menu's rows stand just above the lower landscape bottom panel, so that the top row stays
// clear of the top panel and its manual button.
inline constexpr float MenuLandscapeRowsDrop = MenuBottomY - (LandscapeBottomPanelHeight + 10);

// "No hints" sign in the middle of the table, hidden again after this long.
inline constexpr platform::Vector2 NoHintsSize{520, 120};
inline constexpr float NoHintsSeconds = 1.5f;

inline constexpr int LoadingFontSize = 48;

// The notice that progress cannot be saved, over every scene and window (under a full-screen ad alone): on
// the table it covers the play-mode line, between the top panel's corner buttons, and leaves the status row
// and the cards free; on the main menu it sits above the title.
inline constexpr int SaveNoticeSortingOrder = 400;
inline constexpr platform::Vector2 SaveNoticeSize{560, 64};
inline constexpr float SaveNoticeY = ModeRowY;
inline constexpr int SaveNoticeFontSize = 30;

}  // namespace hud_layout
