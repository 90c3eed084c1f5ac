#pragma once

#include <array>

#include "platform/Math.h"

// Every layout number of the table, in table units of the 1080 x 1920 portrait reference canvas.
namespace table_layout {

inline constexpr platform::Vector2 ReferenceResolution{1080, 1920};
// The canvas follows the screen width in portrait, so cards keep their size on taller phones.
inline constexpr float MatchWidthOrHeight = 0.0f;
// Landscape: the table is laid out on a 1920 x 1080 canvas that follows the screen height; squarish
// screens (tablets) take a taller one, so the side piles stay clear of the screen's edges.
inline constexpr platform::Vector2 LandscapeReference{1920, 1080};
inline constexpr platform::Vector2 LandscapeReferenceTablet{1920, 1440};

// A card: seven columns with gaps across the short side; the art paints faces at this aspect.
inline constexpr platform::Vector2 CardSize{146, 204};
// The reference card rectangles the card scale is taken from.
inline constexpr platform::Vector2 SizeCardPortrait{146, 204};
inline constexpr platform::Vector2 SizeCardLandSpace{132, 185};

// Column pitch, centre to centre; the drop radius is 1.5 pitches.
inline constexpr float ColumnPitch = 150;
inline constexpr float DropRadiusPitches = 1.5f;
// Centres of the top row (foundations, stock, waste) and of the tableau roots, down from the top
// edge; the top 200 units belong to the HUD's status bars.
inline constexpr float TopRowY = -322;
inline constexpr float TableauY = -566;

// Between a column's last card and the HUD's bottom panel (or the banner) under it.
inline constexpr float FloorGap = 10;

// Child offsets the roots carry: cards on a tableau root run downward, everything else lies square.
inline constexpr platform::Vector2 TableuClosedOffset{0, -40};
inline constexpr platform::Vector2 TableuOpenOffset{0, -90};
inline constexpr platform::Vector2 SquareOffset{0, 0};
// The waste fan, handed to the deck by the scene builder: the top three cards, each this far right of
// the one below.
inline constexpr float WasteFan = 75;

// Column index (0..6) of each top-row pile for a right-handed player; a left-handed layout mirrors it
// (column c becomes 6 - c) except that the waste stays left of its fan.
inline constexpr std::array<int, 4> FoundationColumnsRight{0, 1, 2, 3};
inline constexpr int WasteColumnRight = 4;
inline constexpr int StockColumnRight = 6;
inline constexpr std::array<int, 4> FoundationColumnsLeft{3, 4, 5, 6};
inline constexpr int WasteColumnLeft = 1;
inline constexpr int StockColumnLeft = 0;

// Landscape: the tableau in the middle of a 1920 x 1080 canvas under the HUD's 100-unit status row,
// foundations stacked down one side, stock and waste down the other, all above the bottom panel.
inline constexpr float LandscapeColumnPitch = 140;
inline constexpr float LandscapeTableauY = -230;
inline constexpr float LandscapeSideX = 800;  // distance of the side piles from the centre
inline constexpr float LandscapeSideTopY = -215;
inline constexpr float LandscapeSidePitchY = 195;

// An anchored position: anchor (fractions of the parent) and the offset from it.
struct Anchored {
    platform::Vector2 anchor;
    platform::Vector2 position;
};

inline constexpr float ColumnX(int column, float pitch = ColumnPitch) {
    return (static_cast<float>(column) - 3.0f) * pitch;
}

// Where each root sits: foundations 0..3, tableau 0..6, stock, waste.
struct TableAnchors {
    std::array<Anchored, 4> foundations;
    std::array<Anchored, 7> tableau;
    Anchored stock;
    Anchored waste;
};

inline constexpr TableAnchors Anchors(bool portrait, bool leftHand) {
    TableAnchors a{};
    const platform::Vector2 top{0.5f, 1.0f};
    if (portrait) {
        for (int f = 0; f < 4; ++f) {
            const int column = leftHand ? FoundationColumnsLeft[static_cast<size_t>(f)]
                                        : FoundationColumnsRight[static_cast<size_t>(f)];
            a.foundations[static_cast<size_t>(f)] = {top, {ColumnX(column), TopRowY}};
        }
        for (int t = 0; t < 7; ++t) {
            a.tableau[static_cast<size_t>(t)] = {top, {ColumnX(t), TableauY}};
        }
        a.stock = {top, {ColumnX(leftHand ? StockColumnLeft : StockColumnRight), TopRowY}};
        a.waste = {top, {ColumnX(leftHand ? WasteColumnLeft : WasteColumnRight), TopRowY}};
        return a;
    }
    const float foundationSide = leftHand ? LandscapeSideX : -LandscapeSideX;
    const float deckSide = -foundationSide;
    for (int f = 0; f < 4; ++f) {
        a.foundations[static_cast<size_t>(f)] = {
            top, {foundationSide, LandscapeSideTopY - LandscapeSidePitchY * static_cast<float>(f)}};
    }
    for (int t = 0; t < 7; ++t) {
        a.tableau[static_cast<size_t>(t)] = {top, {ColumnX(t, LandscapeColumnPitch), LandscapeTableauY}};
    }
    a.stock = {top, {deckSide, LandscapeSideTopY}};
    // Under the stock, half a fan to its left, so the fan opens to the right clear of the tableau.
    a.waste = {top, {deckSide - WasteFan, LandscapeSideTopY - LandscapeSidePitchY}};
    return a;
}

// Smoothing times of card movements, seconds (smaller is quicker). Moves settle in about four
// smoothing times; solution playback at 1x is slow enough to follow each card with the eye.
inline constexpr float SpeedDeal = 0.05f;
inline constexpr float SpeedDeck = 0.045f;
inline constexpr float SpeedMove = 0.055f;
inline constexpr float SpeedUndo = 0.055f;
inline constexpr float SpeedHint = 0.09f;
inline constexpr float SpeedAutoComplete = 0.045f;
inline constexpr float SpeedSolution1x = 0.14f;
inline constexpr float SpeedSolution2x = 0.08f;
inline constexpr float SpeedSolution3x = 0.05f;
// A moving card closer than this to its place snaps onto it.
inline constexpr float ArrivalDistance = 5;

// The salute burst.
inline constexpr int SaluteBurst = 18;
inline constexpr float SaluteLifetime = 0.7f;

}  // namespace table_layout
