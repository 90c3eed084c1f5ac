#pragma once

// The words of the windows: the rules, the how-to-play page and the statistics labels.
namespace texts {

inline constexpr const char* Rules =
    "The aim: move all 52 cards onto the four foundations,\n"
    "one pile per suit, from Ace up to King.\n\n"
    "The table: seven columns. Only the top card of each\n"
    "column starts face up. The rest of the deck is the stock.\n\n"
    "Columns: build down in alternating colours, a red\n"
    "Nine on a black Ten. You may move a face-up run of\n"
    "cards together. A card that is uncovered turns over.\n"
    "Only a King, or a run that starts with a King,\n"
    "goes into an empty column.\n\n"
    "Stock: tap it to turn one or three cards onto the\n"
    "waste, as set in the options. The top waste card\n"
    "can be played. An empty stock turns the waste back.\n\n"
    "Scoring: Standard rewards every useful move and\n"
    "costs points over time. Vegas pays for each card on\n"
    "a foundation and limits how often the stock turns;\n"
    "cumulative Vegas carries the score to the next deal.";

inline constexpr const char* HowToPlay =
    "Tap a card to send it where it fits best,\n"
    "or drag it to the place you choose.\n\n"
    "Tap the stock to draw. Tap the empty stock\n"
    "to turn the waste over again.\n\n"
    "Undo takes back your last move, as often\n"
    "as you like. Hint shows a useful move.\n\n"
    "When every card is face up and the stock is\n"
    "empty, Auto Complete finishes the game for you.\n\n"
    "Stuck? Every deal can be won: the Solution\n"
    "button plays it through, and you can pause,\n"
    "speed it up or leave at any time.";

// By statistics mode: draw one or three under Standard, Vegas and cumulative Vegas.
inline constexpr const char* ModeTitles[6] = {
    "Draw 1 - Standard", "Draw 3 - Standard",         "Draw 1 - Vegas",
    "Draw 3 - Vegas",    "Draw 1 - Cumulative Vegas", "Draw 3 - Cumulative Vegas"};

// In the order of a statistics group's labels.
inline constexpr const char* StatNames[8] = {"High Score",    "Games Played",       "Games Won",
                                             "Win Rate",      "Shortest Time",      "Winning Streak",
                                             "Losing Streak", "Best Winning Streak"};

}  // namespace texts
