/*
 * Builds small tables from text and checks which move the hint search proposes, whether the stock
 * still offers a playable card, and which targets of a card are worth a move. Pile strings run
 * from the bottom card to the top one, and a leading # marks a face-down card. A move names the
 * card and the card it lands on, or the negative id of the pile's root when the pile is empty.
 */
#include <gtest/gtest.h>

#include "TestTable.h"

namespace {

// An empty result means that no move was found.
std::vector<MoveRecord> Hint(const Layout& layout) {
    TestTable table(layout);
    return table.logic->GetHintMoves();
}

MoveRecord MoveOf(int from, int to) {
    return MoveRecord(MoveKind::Move, from, to);
}

TEST(HintFinder, ScanOrderPicksTheFirstHit) {
    struct Case {
        const char* name;
        Layout layout;
        std::vector<MoveRecord> hint;
    };
    // The second and third cases fix the scan as column by column: with 8H in the waste, the AD on
    // column 1 wins over the 9C on column 2, but that 9C wins over the AS on column 3. In the
    // first case the foundation beats both the Ace on column 1 and the 6S, which would also take
    // the 5H.
    const Case cases[] = {
        {"waste to foundation comes first",
         {"#2C 5H", {"AH 2H 3H 4H", "", "", ""}, {"AS", "6S", "", "", "", "", ""}},
         {MoveOf(Id("5H"), Id("4H"))}},
        {"an Ace on column 1 beats the waste card that fits column 2",
         {"8H", {}, {"AD", "9C", "", "", "", "", ""}},
         {MoveOf(Id("AD"), -102)}},
        {"the waste card onto column 2 comes before the Ace on column 3",
         {"8H", {}, {"KD", "9C", "AS", "", "", "", ""}},
         {MoveOf(Id("8H"), Id("9C"))}},
        {"a face-up card deep in a column onto another column's top",
         {"", {}, {"#2D", "#3D 9C 8H", "#4D", "#5D", "TD", "", ""}},
         {MoveOf(Id("9C"), Id("TD"))}},
        {"a lower card of the same column fits first",
         {"", {}, {"", "#3D 9C 8H", "", "9S", "TD", "", ""}},
         {MoveOf(Id("9C"), Id("TD"))}},
        {"a tableau top is never sent to a foundation unless it is an Ace",
         {"", {"AH", "", "", ""}, {"2H", "", "", "", "", "", ""}},
         {}},
        {"a King is never proposed for an empty column", {"", {}, {"#2D KS", "", "", "", "", "", ""}}, {}},
        {"nothing fits and the waste is empty",
         {"#3C #7D", {}, {"#2D 5S", "#9C 9H", "KD", "", "", "", ""}},
         {}},
        {"face-down cards are not proposed", {"", {}, {"#9C 2D", "TD", "", "", "", "", ""}}, {}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, so a second proposed move would fail the case as well.
        EXPECT_EQ(Hint(c.layout), c.hint) << c.name;
    }
}

TEST(HintFinder, PlayableStockCardExaminesTheDrawnCards) {
    // One Ace among seven stock cards; nothing else can move anywhere.
    for (int aceAt = 0; aceAt < 7; ++aceAt) {
        std::vector<std::string> stock = {"#3D", "#4D", "#5D", "#6D", "#7D", "#8D", "#9D"};
        stock[static_cast<std::size_t>(aceAt)] = "#AS";
        std::string deck;
        for (const std::string& card : stock) {
            deck += card + " ";
        }
        // The column tops are Kings and Queens, which take only Queens and Jacks at most, so none
        // of the diamonds 3 to 9 fits a column, and no foundation has been started for them.
        TestTable table(Layout{deck, {}, {"KC", "KH", "KS", "KD", "QC", "QH", "QS"}});
        // Turning three at a time uncovers indexes 2 and 5, and the last short turn uncovers index
        // 6. An Ace at 0, 1, 3 or 4 stays buried, and only the call with true finds it.
        const bool drawThreeSees = aceAt == 2 || aceAt == 5 || aceAt == 6;
        EXPECT_EQ(table.logic->HasPlayableStockCard(false), drawThreeSees) << "Ace at " << aceAt;
        EXPECT_TRUE(table.logic->HasPlayableStockCard(true)) << "Ace at " << aceAt;
    }
    TestTable empty(Layout{"", {}, {"KC", "", "", "", "", "", ""}});
    EXPECT_FALSE(empty.logic->HasPlayableStockCard(true));
}

TEST(HintFinder, UsefulTargetsLeaveOutMovesThatUncoverNothing) {
    struct Case {
        const char* name;
        Layout layout;
        const char* card;
        std::vector<int> targets;  // GetTargets
        std::vector<int> useful;   // GetUsefulTargets
    };
    // In the first three cases 8H may legally go onto 9S. That is useful when it frees the
    // face-down KD or empties the column, but not when it only uncovers the face-up 9C. A King
    // alone in column 1 would merely trade one empty column for another, -106 being the root of
    // column 2.
    const Case cases[] = {
        {"lying on a face-up card", {"", {}, {"#KD 9C 8H", "9S", "", "", "", "", ""}}, "8H", {Id("9S")}, {}},
        {"lying on a face-down card",
         {"", {}, {"#KD 8H", "9S", "", "", "", "", ""}},
         "8H",
         {Id("9S")},
         {Id("9S")}},
        {"at the bottom of a column",
         {"", {}, {"8H", "9S", "", "", "", "", ""}},
         "8H",
         {Id("9S")},
         {Id("9S")}},
        {"a King at a column's bottom", {"", {}, {"KH", "", "", "", "", "", ""}}, "KH", {-106}, {}},
        {"a King on a face-down card", {"", {}, {"#2D KH", "", "", "", "", "", ""}}, "KH", {-106}, {-106}},
        {"a waste card to the tableau",
         {"8H", {}, {"9S", "", "", "", "", "", ""}},
         "8H",
         {Id("9S")},
         {Id("9S")}},
        {"a top card to its foundation",
         {"", {"AH", "", "", ""}, {"#3C 2H", "", "", "", "", "", ""}},
         "2H",
         {Id("AH")},
         {Id("AH")}},
        {"an Ace to its empty foundation", {"#AD", {}, {"", "", "", "", "", "", ""}}, "AD", {-102}, {-102}},
        {"a card already on a foundation",
         {"", {"AH 2H", "", "", ""}, {"3S", "", "", "", "", "", ""}},
         "2H",
         {Id("3S")},
         {}},
    };
    for (const Case& c : cases) {
        TestTable table(c.layout);
        EXPECT_EQ(table.logic->rules.GetTargets(Id(c.card)), c.targets) << c.name;
        EXPECT_EQ(table.logic->rules.GetUsefulTargets(Id(c.card)), c.useful) << c.name;
    }
}

}  // namespace
