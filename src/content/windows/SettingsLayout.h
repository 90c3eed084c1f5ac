#pragma once

#include "platform/Math.h"

// Sizes and places of the settings screen and the appearance collections, in the pop-up canvas's
// reference units (portrait). Three units are about one point on a phone, so 132 units make a
// 44-point touch target.
namespace settings_layout {
inline constexpr platform::Vector2 PanelSize{1040, 1880};
// A panel taller or wider than the screen shrinks to fit it, with this share of the screen kept free.
inline constexpr float ScreenMargin = 0.02f;
inline constexpr float BodyTop = 160;  // below the panel's top edge
inline constexpr float BodyWidth = 960;
inline constexpr float RowGap = 12;

inline constexpr platform::Vector2 SwitchCell{470, 112};
inline constexpr platform::Vector2 SwitchGap{20, 10};
inline constexpr int SwitchColumns = 2;
inline constexpr int SwitchFont = 36;
inline constexpr platform::Vector2 TrackSize{120, 64};
inline constexpr float KnobTravel = 28;  // the knob's centre either side of the track's

inline constexpr float ChoiceRowHeight = 120;
inline constexpr float CaptionWidth = 210;
inline constexpr int CaptionFont = 36;
inline constexpr float ChoiceGap = 12;
inline constexpr float ChoiceHeight = 112;
inline constexpr int ChoiceFont = 36;
// The scoring block: one row, or the row and the reset button.
inline constexpr float ScoringBlockHeight = ChoiceRowHeight;
inline constexpr float ScoringBlockHeightCumulative = 2 * ChoiceRowHeight + RowGap;
inline constexpr platform::Vector2 ResetSize{560, 112};

inline constexpr float PreviewRowHeight = 290;
inline constexpr platform::Vector2 PreviewSize{280, 290};
inline constexpr platform::Vector2 PreviewPicture{200, 210};
inline constexpr int PreviewFont = 32;

inline constexpr float EntryRowHeight = 120;
inline constexpr int EntryFont = 34;
inline constexpr platform::Vector2 BackSize{360, 120};

inline constexpr platform::Color MarkerCover{0.93f, 0.93f, 0.91f, 0.78f};
inline constexpr platform::Color Caption{0.17f, 0.19f, 0.22f, 1};
inline constexpr platform::Color TileBacking{0.17f, 0.19f, 0.22f, 0.10f};

// The collection windows.
inline constexpr platform::Vector2 CollectionSize{1000, 1500};
inline constexpr float TilesTop = 170;  // below the panel's top edge
inline constexpr platform::Vector2 CardTile{220, 310};
inline constexpr platform::Vector2 BackgroundTile{300, 230};
inline constexpr float TileGap = 24;
inline constexpr float TileInset = 14;
inline constexpr platform::Vector2 CheckMarkSize{70, 70};
inline constexpr int WatchAdFont = 32;
}  // namespace settings_layout
