#pragma once

#include "platform/Math.h"

// Every size and place of the main menu, in the pop-up canvas's reference units (1080 x 1920 upright;
// in landscape at least 1920 wide and 1400 high, 1500 on a tablet).
namespace main_menu_layout {

inline constexpr platform::Color Background{0.05f, 0.29f, 0.16f, 1};
inline constexpr platform::Color Subtitle{1, 1, 1, 0.85f};
inline constexpr int TitleFont = 150;
inline constexpr int SubtitleFont = 56;
inline constexpr float SuitPitch = 120;
inline constexpr platform::Vector2 SuitSize{84, 84};

// Upright: the name, the suits under it, the buttons hanging from a line below the suits.
inline constexpr float TitleY = 430;
inline constexpr float SubtitleY = 290;
inline constexpr float SuitsY = 140;
inline constexpr platform::Vector2 ButtonSize{560, 130};
inline constexpr float ButtonGap = 36;
// The top of the first button: under the suit marks, whose lower edge is at 98.
inline constexpr float ButtonsTop = 60;
inline constexpr int ButtonFont = 46;
// The development build's row, below the screen's top edge by more than any notch takes.
inline constexpr float DebugTop = 100;
inline constexpr float DebugWidth = 400;
inline constexpr float DebugGap = 30;
inline constexpr float DebugRowHeight = 120;

// Landscape: two halves, the name with its suits (and the development row under them) on one, the
// buttons on the other, each this far from the middle. The buttons are taller than upright ones: the
// landscape canvas is 1400 units on the screen's shorter side, where a thumb's 44 points take 171.
inline constexpr float LandscapeSideOffset = 470;
inline constexpr platform::Vector2 LandscapeSideSize{900, 1000};
inline constexpr float LandscapeTitleY = 230;
inline constexpr float LandscapeSubtitleY = 90;
inline constexpr float LandscapeSuitsY = -40;
inline constexpr float LandscapeDebugY = -300;
inline constexpr platform::Vector2 LandscapeButtonSize{620, 180};
inline constexpr float LandscapeButtonGap = 30;
inline constexpr int LandscapeButtonFont = 56;
inline constexpr platform::Vector2 LandscapeDebugSize{400, 180};
inline constexpr int LandscapeDebugFont = 36;

}  // namespace main_menu_layout
