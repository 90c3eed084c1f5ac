/*
 * Keeps the fixed wording of the windows as constants, which are inline so that several source
 * files can include them and share one definition. The arrays are read by position, so their order
 * matters as much as their words. The two mode tables follow the number that
 * ScoreKeeper::StatsMode computes: draw three under Vegas gives 2 + 1 = 3, which is "Draw 3 -
 * Vegas".
 */
#pragma once

// The words of the windows: the rules, the how-to-play page and the statistics labels.
namespace texts {

// The pieces join into one string with nothing between them, so a piece that breaks off in
// mid-sentence must end in a space. The scoring paragraph describes what ScoreKeeper does with its
// time penalty, recycle limits and carried score, and has to change along with it.
inline constexpr const char* Rules =
    "Goal: build all 52 cards onto the four foundations, one pile per suit, from Ace up to King.\n\n"
    "Table: seven columns, each with only its top card face up. The rest of the deck is the stock.\n\n"
    "Columns: build down in alternating colours, such as a red Nine on a black Ten. A face-up run moves "
    "as one. A card that is uncovered turns face up. Only a King, or a run that starts with a King, may "
    "fill an empty column.\n\n"
    "Stock: tap it to turn one or three cards onto the waste, as the options say. The top card of the "
    "waste can be played. Tap the empty stock to turn the waste back.\n\n"
    "Scoring: Standard rewards useful moves and costs points as time passes. Vegas pays for each card "
    "on a foundation and limits how often the stock turns. Cumulative Vegas carries the score on to the "
    "next deal.";

// The key names are plain text and not derived from the key handling, so a changed shortcut has to
// be changed here as well.
inline constexpr const char* HowToPlay =
    "Tap a card to send it where it fits, or drag it to the place you choose.\n\n"
    "Tap the stock to draw. Tap the empty stock to turn the waste over again.\n\n"
    "Undo takes back your last move, as often as you like. Hint shows a useful move.\n\n"
    "Once every card is face up and the stock is empty, Auto Complete finishes the game for you.\n\n"
    "Stuck? Every deal can be won: Solution plays it through, and you can pause, speed it up or leave "
    "at any time.\n\n"
    "On a keyboard: Ctrl+Z or Backspace undo, H hint, Space or D draw, N game menu, A auto complete, "
    "F1 this page, Escape back, Enter a dialog's first choice, F11 or Alt+Enter full screen.";

// By statistics mode: draw one or three under Standard, Vegas and cumulative Vegas.
inline constexpr const char* ModeTitles[6] = {
    "Draw 1 - Standard", "Draw 3 - Standard",         "Draw 1 - Vegas",
    "Draw 3 - Vegas",    "Draw 1 - Cumulative Vegas", "Draw 3 - Cumulative Vegas"};

// In the order of a statistics group's labels.
inline constexpr const char* StatNames[8] = {"High Score",    "Games Played",       "Games Won",
                                             "Win Rate",      "Shortest Time",      "Winning Streak",
                                             "Losing Streak", "Best Winning Streak"};

// The history page's mode tabs, by statistics mode.
inline constexpr const char* ModeTabs[6] = {"Draw 1 Standard", "Draw 3 Standard", "Draw 1 Vegas",
                                            "Draw 3 Vegas",    "Draw 1 Cumul.",   "Draw 3 Cumul."};
// The records ScoreKeeper writes also hold moves, undos and hints, which have no heading here.
inline constexpr const char* HistoryColumns[5] = {"Date", "Deal", "Result", "Score", "Time"};
// A deal the player never touched leaves no record, because RecordHistory skips a game that was
// not counted as played.
inline constexpr const char* HistoryEmpty =
    "No games here yet.\n\nFinish or leave a game in this mode\nand it shows up on this page.";

}  // namespace texts
