#pragma once

#include <array>

// The fixed ids of the table's piles. Cards carry the ids of the deal text (1..52); everything else that
// names a pile uses these, so they live in one place.
namespace zone_ids {

inline constexpr int None = -1;
// The stock-and-waste zone of the logic; also the id of the view's stock root.
inline constexpr int Stock = -100;
// The view's waste root.
inline constexpr int Waste = -300;
// Foundations in pile order: the Heart, Diamonds, Clubs and Spades foundations.
inline constexpr int FirstFoundation = -101;
inline constexpr int LastFoundation = -104;
// Tableau columns 1 to 7.
inline constexpr int FirstTableau = -105;
inline constexpr int LastTableau = -111;
inline constexpr int FoundationCount = 4;
inline constexpr int TableauCount = 7;

// Foundation i (0..3) and column i (0..6).
constexpr int Foundation(int index) {
    return FirstFoundation - index;
}
constexpr int Tableau(int index) {
    return FirstTableau - index;
}

constexpr bool IsFoundation(int id) {
    return id <= FirstFoundation && id >= LastFoundation;
}
constexpr bool IsTableau(int id) {
    return id <= FirstTableau && id >= LastTableau;
}
// A foundation or a column.
constexpr bool IsPile(int id) {
    return id <= FirstFoundation && id >= LastTableau;
}
// Any pile root of the table: stock, waste, a foundation or a column.
constexpr bool IsRoot(int id) {
    return id == Stock || id == Waste || IsPile(id);
}
// Index of a foundation id (0..3) or a column id (0..6), or -1.
constexpr int FoundationIndex(int id) {
    return IsFoundation(id) ? FirstFoundation - id : -1;
}
constexpr int TableauIndex(int id) {
    return IsTableau(id) ? FirstTableau - id : -1;
}

inline constexpr std::array<int, FoundationCount> Foundations{Foundation(0), Foundation(1), Foundation(2),
                                                              Foundation(3)};
inline constexpr std::array<int, TableauCount> Tableaus{Tableau(0), Tableau(1), Tableau(2), Tableau(3),
                                                        Tableau(4), Tableau(5), Tableau(6)};

}  // namespace zone_ids
