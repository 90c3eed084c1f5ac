#pragma once

#include "platform/Math.h"

// Every size and place of the calendar and the medal collection, in the pop-up canvas's reference units
// (1080 x 1920, matched half way), one arrangement per layout. Positions are from the panel's centre.
namespace calendar_layout {

struct Arrangement {
    platform::Vector2 panelSize;
    platform::Vector2 panelCentre;  // from the screen's centre; upright, raised clear of the banner
    platform::Vector2 monthRow;  // centre of the title between the arrows
    float arrowGap;              // from the title's centre to each arrow's centre
    platform::Vector2 arrowSize;
    int titleFont;
    platform::Vector2 gridCentre;
    platform::Vector2 cellSize;
    float cellGap;
    float weekdayRowAbove;  // the weekday names' centre above the grid's top edge
    int weekdayFont;
    int dayFont;
    platform::Vector2 dateText;  // the selected day
    int dateFont;
    platform::Vector2 ranking;  // centre of the ranking panel
    platform::Vector2 rankingSize;
    platform::Vector2 buttonRow;  // centre of the row of play, medals and back
    platform::Vector2 buttonSize;
    float buttonGap;
};

// Phones and tablets upright: the month row, the grid, the day, the ranking and the buttons in a column.
inline constexpr Arrangement Portrait{
    {1020, 1440}, {0, 75}, {0, 510}, 400, {120, 110}, 58, {0, 53}, {124, 104}, 8, 40, 30, 46,
    {0, -320}, 46, {0, -440}, {940, 160}, {0, -620}, {290, 120}, 28};
// Long screens on their side: the grid on the left, the month, the day and the ranking on the right.
inline constexpr Arrangement Landscape{
    {1800, 1000}, {0, 0}, {440, 290}, 330, {110, 100}, 54, {-400, -50}, {112, 96}, 8, 34, 28, 40,
    {440, 130}, 44, {440, -90}, {760, 180}, {440, -350}, {230, 110}, 20};
// Squarer screens on their side (tablets): the grid keeps a gap from the month arrow, the ranking and
// the buttons to its right.
inline constexpr Arrangement TabletLandscape{
    {1700, 1200}, {0, 0}, {420, 380}, 320, {110, 100}, 54, {-390, -40}, {112, 112}, 8, 36, 30, 44,
    {420, 200}, 46, {420, -40}, {740, 190}, {420, -410}, {230, 115}, 20};

inline constexpr float RankMedalSize = 130;
inline constexpr float RankBarWidth = 520;
inline constexpr float RankBarHeight = 28;
inline constexpr float RankMarkSize = 46;
inline constexpr int RankFont = 38;
inline constexpr float HaloScale = 1.08f;      // the halo a little outside its cell
inline constexpr float MedalShare = 0.62f;     // a won day's medal, of the cell's short side
inline constexpr float TodayDotSize = 14;      // today's mark under the number
inline constexpr float MedalPopSeconds = 0.6f;  // the medal of a day just won springs up

inline constexpr platform::Vector2 CollectionSize{980, 1180};
inline constexpr platform::Vector2 CollectionMedal{200, 200};
inline constexpr float CollectionColumnGap = 300;
inline constexpr float CollectionRowTop = 290;   // first row's medal centre, from the panel's centre
inline constexpr float CollectionRowGap = 380;
inline constexpr int CollectionLabelFont = 38;

}  // namespace calendar_layout
