#include <gtest/gtest.h>

#include <set>

#include "TestTable.h"

namespace {

// A middle-game table with an empty column 4 and column 7 and a few foundation cards.
Layout Sample() {
    Layout layout;
    layout.deck = "#3D #9C QD";
    layout.foundations = {"AH", "", "AC", ""};
    layout.tableau = {"#KD 8S", "8D", "#4S 2C AD", "", "#5H 8C 7H 6S", "#QH KS", ""};
    return layout;
}

TEST(MoveRules, CanDropFollowsTheFourTests) {
    TestTable table(Sample());
    struct Case {
        const char* card;
        int target;
        bool legal;
    };
    const Case cases[] = {
        {"KS", -108, true},       // King to an empty column
        {"QH", -108, false},      // only a King goes to an empty column
        {"KS", -105, false},      // the column is not empty
        {"AD", -102, true},       // Ace to its own empty foundation
        {"AD", -104, false},      // not its foundation
        {"AD", -101, false},      // the Heart foundation is not empty
        {"7H", Id("8S"), true},   // red on black, one lower
        {"7H", Id("8D"), false},  // red on red
        {"6S", Id("7H"), true},   // black on red
        {"QH", Id("8S"), false},  // wrong rank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.logic->CanDrop(Id(c.card), c.target), c.legal) << c.card << " on " << c.target;
    }
    // A single Two of Clubs goes on the Ace of Clubs; with the Ace of Diamonds on it, it does not.
    EXPECT_FALSE(table.logic->CanDrop(Id("2C"), Id("AC")));
    TestTable single(Layout{"", {"", "", "AC", ""}, {"2C", "7S", "", "", "", "", ""}});
    EXPECT_TRUE(single.logic->CanDrop(Id("2C"), Id("AC")));
    // A black seven on a black eight is refused.
    EXPECT_FALSE(single.logic->CanDrop(Id("7S"), Id("8S")));
    EXPECT_FALSE(table.logic->CanDrop(999, -108));
}

TEST(MoveRules, AnAceOffersOnlyItsFoundation) {
    TestTable table(Layout{"#5C AS", {"AH", "", "", ""}, {"AD", "#9C AC", "", "", "", "", ""}});
    EXPECT_EQ(table.logic->rules.GetTargets(Id("AD")), std::vector<int>{-102});
    EXPECT_EQ(table.logic->rules.GetTargets(Id("AC")), std::vector<int>{-103});
    EXPECT_EQ(table.logic->rules.GetTargets(Id("AS")), std::vector<int>{-104});
    EXPECT_TRUE(table.logic->rules.GetTargets(Id("AH")).empty());  // already home
}

TEST(MoveRules, TargetsComeInTheRulesOrder) {
    TestTable table(Sample());
    const MoveRules& rules = table.logic->rules;
    struct Case {
        int card;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {Id("KS"), {-108}},      // first empty column only, though column 7 is empty too
        {Id("7H"), {Id("8S")}},  // a run moves with its bottom card
        {Id("6S"), {}},          // the red seven is not a top
        {Id("QD"), {Id("KS")}},  // from the waste
        {Id("2C"), {}},          // has a card on it: no foundation target
        {-105, {}},              // a pile root
        {-100, {}},              // the stock root
        {-300, {}},              // the waste root
        {999, {}},               // not on the table
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.GetTargets(c.card), c.targets) << c.card;
    }
    // A foundation target wins over any tableau target.
    TestTable both(Layout{"", {"AH", "", "", ""}, {"2H", "3S", "", "", "", "", ""}});
    EXPECT_EQ(both.logic->rules.GetTargets(Id("2H")), std::vector<int>{Id("AH")});
    // No empty column: a King has nowhere to go.
    TestTable full(Layout{"", {"", "", "", ""}, {"KH", "2S", "3S", "4S", "5S", "6S", "7S"}});
    EXPECT_TRUE(full.logic->rules.GetTargets(Id("KH")).empty());
}

TEST(MoveRules, RandomTargetPicksEachLegalTarget) {
    TestTable table(Layout{"", {"", "", "", ""}, {"8S", "8C", "7H", "", "", "", ""}});
    table.logic->rules.random.Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 64; ++i) {
        seen.insert(table.logic->GetRandomTarget(Id("7H")));
    }
    EXPECT_EQ(seen, (std::set<int>{Id("8S"), Id("8C")}));
    EXPECT_TRUE(table.logic->HasTarget(Id("7H")));
    EXPECT_EQ(table.logic->GetRandomTarget(Id("8S")), -1);
    EXPECT_FALSE(table.logic->HasTarget(Id("8S")));
}

TEST(MoveRules, WonOnlyWithFourKings) {
    const std::string hearts = "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";
    const std::string diamonds = "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD";
    const std::string clubs = "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC";
    const std::string spadesToQueen = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS";
    TestTable almost(Layout{"", {hearts, diamonds, clubs, spadesToQueen}, {"KS", "", "", "", "", "", ""}});
    EXPECT_FALSE(almost.logic->IsWon());
    TestTable won(Layout{"", {hearts, diamonds, clubs, spadesToQueen + " KS"}, {}});
    EXPECT_TRUE(won.logic->IsWon());
}

TEST(MoveRules, AutoCompleteNeedsAnOpenTableauAndAnEmptyDeck) {
    const Layout open{"", {"AH", "", "", ""}, {"KS QH", "9C", "", "", "", "", ""}};
    struct Case {
        Layout layout;
        bool canComplete;
    };
    Layout faceDown = open;
    faceDown.tableau[1] = "#TD 9C";
    Layout stock = open;
    stock.deck = "#2H";
    Layout waste = open;
    waste.deck = "2H";
    const Case cases[] = {{open, true}, {faceDown, false}, {stock, false}, {waste, false}};
    for (const Case& c : cases) {
        TestTable table(c.layout);
        EXPECT_EQ(table.logic->CanAutoComplete(), c.canComplete)
            << c.layout.deck << "|" << c.layout.tableau[1];
    }
}

TEST(MoveRules, StockCountAndViewParent) {
    TestTable table(Sample());
    EXPECT_EQ(table.logic->GetStockCount(), 2);
    EXPECT_FALSE(table.logic->IsStockEmpty());
    EXPECT_EQ(table.logic->GetViewParentId(Id("8S")), Id("KD"));
    EXPECT_EQ(table.logic->GetViewParentId(Id("8D")), -1);  // lies on the root
    EXPECT_EQ(table.logic->GetViewParentId(Id("QD")), -1);  // alone in the waste
    TestTable empty(Layout{"QD", {}, {}});
    EXPECT_TRUE(empty.logic->IsStockEmpty());
    EXPECT_EQ(empty.logic->GetStockCount(), 0);
}

TEST(MoveRules, TurnOneAndItsUndoKeepTheDeckZoneShape) {
    TestTable one(Layout{"#9C", {}, {}});
    EXPECT_EQ(one.logic->TurnOne(), Id("9C"));
    EXPECT_EQ(one.logic->board.Zones[0].Cards, ParseCards("9C"));

    TestTable none(Layout{"", {}, {}});
    EXPECT_EQ(none.logic->TurnOne(), -1);
    EXPECT_TRUE(none.logic->board.Zones[0].Cards.empty());
    none.logic->UndoTurnOne();  // nothing to take back: no change
    EXPECT_TRUE(none.logic->board.Zones[0].Cards.empty());

    TestTable table(Layout{"#2D #3D #4D 5S 6S", {}, {}});
    const std::vector<Card> before = table.logic->board.Zones[0].Cards;
    EXPECT_EQ(table.logic->TurnOne(), Id("2D"));
    EXPECT_EQ(table.logic->board.Zones[0].Cards, ParseCards("#3D #4D 5S 6S 2D"));
    table.logic->UndoTurnOne();
    EXPECT_EQ(table.logic->board.Zones[0].Cards, before);
}

TEST(MoveRules, RedealKeepsTheOrderAndLastClosedCardIsTheStockBottom) {
    TestTable table(Layout{"#2D #3D 4D 5S", {}, {}});
    EXPECT_EQ(table.logic->GetLastClosedDeckCard(), Id("3D"));
    table.logic->SetDeckOpened(false);
    EXPECT_EQ(table.logic->board.Zones[0].Cards, ParseCards("#2D #3D #4D #5S"));
    EXPECT_EQ(table.logic->GetLastClosedDeckCard(), Id("5S"));
    table.logic->SetDeckOpened(true);
    EXPECT_EQ(table.logic->board.Zones[0].Cards, ParseCards("2D 3D 4D 5S"));
    EXPECT_EQ(table.logic->GetLastClosedDeckCard(), -100);
    TestTable empty(Layout{"", {}, {}});
    EXPECT_EQ(empty.logic->GetLastClosedDeckCard(), -100);
}

TEST(MoveRules, FoundationSuitTablesBothWays) {
    const std::pair<int, int> pairs[] = {{0, -102}, {1, -101}, {2, -103}, {3, -104}};
    for (const auto& [suit, foundation] : pairs) {
        EXPECT_EQ(MoveRules::SuitToFoundation(suit), foundation);
        EXPECT_EQ(MoveRules::FoundationToSuit(foundation), suit);
    }
    EXPECT_EQ(MoveRules::SuitToFoundation(4), -1);
    EXPECT_EQ(MoveRules::SuitToFoundation(-1), -1);
    EXPECT_EQ(MoveRules::FoundationToSuit(-105), -1);
    EXPECT_EQ(MoveRules::FoundationToSuit(-100), -1);
}

TEST(MoveRules, TableQueriesWithoutATableRaise) {
    GameLogic logic(ShuffledDeck(2), {});
    EXPECT_THROW(logic.IsWon(), std::logic_error);
    EXPECT_NO_THROW(logic.TurnOne());  // board operations need no table
}

}  // namespace
