#pragma once

#include "platform/Math.h"

// Sizes and places of the settings screen and the appearance collections, in the pop-up canvas's
// reference units (portrait). A phone's short side is about 360 points, so three units make a point
// and 132 units a 44-point touch target; the panels are sized to keep that scale on a phone.
namespace settings_layout {
inline constexpr platform::Vector2 PanelSize{1040, 1700};
// A panel taller or wider than the screen shrinks to fit it, with this share of the screen kept free.
inline constexpr float ScreenMargin = 0.01f;
inline constexpr float BodyTop = 160;  // below the panel's top edge
inline constexpr float BodyWidth = 960;
inline constexpr float RowGap = 8;
// Every control is at least this tall: 44 points.
inline constexpr float TouchHeight = 132;

inline constexpr platform::Vector2 SwitchCell{309, TouchHeight};
inline constexpr platform::Vector2 SwitchGap{16, 6};
inline constexpr int SwitchColumns = 3;
inline constexpr int SwitchFont = 30;
inline constexpr float SwitchLabelY = 32;  // the label above the slider
inline constexpr float SwitchTrackY = -30;
inline constexpr platform::Vector2 TrackSize{120, 64};
inline constexpr float KnobTravel = 28;  // the knob's centre either side of the track's

inline constexpr float ChoiceRowHeight = TouchHeight;
inline constexpr float CaptionWidth = 210;
inline constexpr int CaptionFont = 36;
inline constexpr float ChoiceGap = 12;
inline constexpr float ChoiceHeight = TouchHeight;
inline constexpr int ChoiceFont = 36;
inline constexpr float ChoiceMargin = 14;  // least room either side of a choice's caption
// The scoring block: one row, or the row and the reset button.
inline constexpr float ScoringBlockHeight = ChoiceRowHeight;
inline constexpr float ScoringBlockHeightCumulative = 2 * ChoiceRowHeight + RowGap;
inline constexpr platform::Vector2 ResetSize{560, TouchHeight};

inline constexpr float PreviewRowHeight = 228;
inline constexpr platform::Vector2 PreviewSize{280, 228};
inline constexpr platform::Vector2 PreviewPicture{200, 160};
inline constexpr int PreviewFont = 32;

inline constexpr float EntryRowHeight = TouchHeight;
inline constexpr int EntryFont = 34;
inline constexpr platform::Vector2 BackSize{360, TouchHeight};
inline constexpr float BackBottom = 36;

// Landscape: the switches in a column of their own on the left with the back button below them, the
// choices, previews and entries on the right, so nothing has to shrink to fit the short side.
inline constexpr int LandscapeSwitchColumns = 2;
inline constexpr float LandscapeColumnGap = 60;
inline constexpr float LandscapeSwitchWidth =
    LandscapeSwitchColumns * SwitchCell.x + (LandscapeSwitchColumns - 1) * SwitchGap.x;
inline constexpr float LandscapeBodyWidth = LandscapeSwitchWidth + LandscapeColumnGap + BodyWidth;
inline constexpr platform::Vector2 LandscapePanelSize{LandscapeBodyWidth + 80, 1130};

inline constexpr platform::Color MarkerCover{0.93f, 0.93f, 0.91f, 0.78f};
inline constexpr platform::Color Caption{0.17f, 0.19f, 0.22f, 1};
inline constexpr platform::Color TileBacking{0.17f, 0.19f, 0.22f, 0.10f};

// The collection windows.
inline constexpr platform::Vector2 CollectionSize{1000, 1380};
inline constexpr float TilesTop = 170;  // below the panel's top edge
inline constexpr platform::Vector2 CardTile{220, 310};
inline constexpr platform::Vector2 FaceTile{220, 220};
inline constexpr platform::Vector2 BackgroundTile{300, 230};
inline constexpr float TileGap = 24;
inline constexpr float TileInset = 14;
inline constexpr platform::Vector2 CheckMarkSize{70, 70};
inline constexpr int WatchAdFont = 32;
}  // namespace settings_layout
