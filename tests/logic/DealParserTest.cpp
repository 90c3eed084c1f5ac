/*
 * Feeds the deal parser lines of text and compares the cards, moves or error texts that come back.
 * Deck tests start from a valid line of 52 tokens and usually change a single one, so that a
 * failure points to one rule. Fields are separated by colons and tokens by asterisks, for decks
 * and solutions alike. One test also deals the parsed cards on a board and reads them back in the
 * same order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "logic/Board.h"
#include "logic/DealParser.h"

namespace {

// Card k (0..51) as "id:rank:suit:open" with id = suit * 13 + rank.
std::string Token(int k, const std::string& open = "0") {
    // For k = 27 the suit is 27 / 13 = 2 and the rank 27 % 13 + 1 = 2, so the id is 28 and the
    // token "28:2:2:0". The id always comes out as k + 1.
    int suit = k / 13, rank = k % 13 + 1;
    return std::to_string(suit * 13 + rank) + ":" + std::to_string(rank) + ":" + std::to_string(suit) + ":" +
           open;
}

std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    for (int k = 0; k < 52; ++k) {
        tokens.push_back(Token(k));
    }
    return tokens;
}

std::string Join(const std::vector<std::string>& tokens) {
    std::string line;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // No separator is written after the last token. An empty string put first or last in the
        // list therefore yields a line that starts or ends with an asterisk.
        line += (i ? "*" : "") + tokens[i];
    }
    return line;
}

// Catches only invalid_argument; any other exception leaves the helper and fails the test. The
// fallback text contains none of the expected messages.
std::string ErrorOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(DealParser, DeckReadsEveryFieldInTokenOrder) {
    auto tokens = Tokens();
    // The face field is a bare 1 because white space is not forgiven there: " 1" would read as
    // face down.
    tokens[0] = " +1 : 1 :\t0 :1";  // sign and white space around numbers
    auto cards = DealParser::ParseDeck(Join(tokens));
    ASSERT_EQ(cards.size(), 52u);
    for (int k = 0; k < 52; ++k) {
        EXPECT_EQ(cards[k].Id, k / 13 * 13 + k % 13 + 1);
        EXPECT_EQ(cards[k].Rank, k % 13 + 1);
        EXPECT_EQ(cards[k].Suit, k / 13);
        EXPECT_FALSE(cards[k].IsCommunityScored);
        EXPECT_FALSE(cards[k].IsThronScored);
    }
    EXPECT_TRUE(cards[0].IsOpened);
}

TEST(DealParser, OnlyTheText1IsFaceUp) {
    struct Case {
        std::string field;
        bool opened;
    };
    // None of these texts is an error, not even the empty one, which still leaves four fields.
    // Everything listed except the exact "1" means face down.
    for (const Case& c :
         std::vector<Case>{{"1", true}, {"0", false}, {"", false}, {"true", false}, {" 1", false}}) {
        auto tokens = Tokens();
        tokens[30] = Token(30, c.field);
        EXPECT_EQ(DealParser::ParseDeck(Join(tokens))[30].IsOpened, c.opened)
            << "field 4 \"" << c.field << "\"";
    }
}

TEST(DealParser, DeckDealtOnABoardComesBackInTokenOrder) {
    auto tokens = Tokens();
    // Both swaps exchange a card dealt to a column with one that goes to the stock, which begins
    // at position 28. Cards put back in id order instead of line order would be noticed.
    std::swap(tokens[0], tokens[51]);
    std::swap(tokens[5], tokens[29]);
    auto cards = DealParser::ParseDeck(Join(tokens));
    Board board(cards);
    auto initial = board.GetInitialCards();
    ASSERT_EQ(initial.size(), 52u);
    for (size_t i = 0; i < 52; ++i) {
        EXPECT_EQ(initial[i].Id, cards[i].Id) << "position " << i;
    }
}

TEST(DealParser, DeckLinesTheGameCannotDealAreRejectedByName) {
    struct Case {
        const char* what;
        // Changes a fresh list of valid tokens in place, so that cases do not affect each other.
        std::function<void(std::vector<std::string>&)> edit;
        std::string message;  // a part of the error text
    };
    // Tokens are counted from 1 in the messages, so t[7] is token 8. Most edits keep the token's
    // own id, leaving one fault to report. With a stray separator the line has 53 tokens, but the
    // message names the empty token: fields are checked before the number of cards.
    std::vector<Case> cases = {
        {"51 cards", [](auto& t) { t.pop_back(); }, "holds 51 cards, a deal needs 52"},
        {"53 cards", [](auto& t) { t.push_back("60:1:0:0"); }, "holds 53 cards"},
        {"repeated id", [](auto& t) { t[7] = "1:8:0:0"; },
         "token 8 \"1:8:0:0\": id 1 is used by an earlier card"},
        {"rank 0", [](auto& t) { t[2] = "3:0:0:0"; }, "rank 0 is not 1 to 13"},
        {"rank 14", [](auto& t) { t[2] = "3:14:0:0"; }, "rank 14 is not 1 to 13"},
        {"suit 4", [](auto& t) { t[2] = "3:3:4:0"; }, "suit 4 is not 0 to 3"},
        {"suit -1", [](auto& t) { t[2] = "3:3:-1:0"; }, "suit -1 is not 0 to 3"},
        {"no-card id", [](auto& t) { t[2] = "-1:3:0:0"; }, "id -1 is reserved"},
        {"stock zone id", [](auto& t) { t[2] = "-100:3:0:0"; }, "id -100 is reserved"},
        {"last column id", [](auto& t) { t[2] = "-111:3:0:0"; }, "id -111 is reserved"},
        {"waste root id", [](auto& t) { t[2] = "-300:3:0:0"; }, "id -300 is reserved"},
        {"not a number", [](auto& t) { t[4] = "5:x:0:0"; },
         "token 5 \"5:x:0:0\": rank \"x\" is not a number"},
        {"number with junk", [](auto& t) { t[4] = "5:5a:0:0"; }, "rank \"5a\" is not a number"},
        {"too few fields", [](auto& t) { t[9] = "10:10:0"; },
         "token 10 \"10:10:0\": has 3 fields, a card needs 4"},
        {"separator first", [](auto& t) { t.insert(t.begin(), ""); }, "token 1 \"\": has 1 fields"},
        {"separator last", [](auto& t) { t.push_back(""); }, "token 53 \"\": has 1 fields"},
        {"id too large", [](auto& t) { t[2] = "99999999999:3:0:0"; }, "id \"99999999999\" is not a number"},
    };
    for (const Case& c : cases) {
        auto tokens = Tokens();
        c.edit(tokens);
        std::string line = Join(tokens);
        EXPECT_NE(ErrorOf([&] { DealParser::ParseDeck(line); }).find(c.message), std::string::npos)
            << c.what << ": " << ErrorOf([&] { DealParser::ParseDeck(line); });
    }
    // An empty line counts as one empty token, not as a deck of no cards.
    EXPECT_NE(ErrorOf([] { DealParser::ParseDeck(""); }).find("has 1 fields"), std::string::npos);
}

TEST(DealParser, SolutionReadsKindFromAndTo) {
    // Blanks and a plus sign are accepted around the numbers here too. A record of kind 0 keeps
    // its two ids although it stands for no move.
    auto records = DealParser::ParseSolution("4:-1:-1*1:27:-103* 2 : +14 : -1 *0:5:9*6:-1:-1");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], MoveRecord(MoveKind::ShiftDeckTwice, -1, -1));
    EXPECT_EQ(records[1], MoveRecord(MoveKind::Move, 27, -103));
    EXPECT_EQ(records[2], MoveRecord(MoveKind::TurnCard, 14, -1));
    EXPECT_EQ(records[3], MoveRecord(MoveKind::Nothing, 5, 9));
    EXPECT_EQ(records[4], MoveRecord(MoveKind::ReverseDeck, -1, -1));
}

TEST(DealParser, SolutionLinesThePlaybackCannotUseAreRejectedByName) {
    struct Case {
        std::string line;
        std::string message;
    };
    // The parser refuses a kind outside 0 to 6, whereas the command factory skips one. "1:5:" has
    // three fields, so its empty last one is reported as a bad number and not as a missing field.
    std::vector<Case> cases = {
        {"3:-1:-1*7:-1:-1", "move token 2 \"7:-1:-1\": kind 7 is not 0 to 6"},
        {"-1:-1:-1", "kind -1 is not 0 to 6"},
        {"1:5", "move token 1 \"1:5\": has 2 fields, a move needs 3"},
        {"", "move token 1 \"\": has 1 fields"},
        {"3:-1:-1*", "move token 2 \"\": has 1 fields"},
        {"*3:-1:-1", "move token 1 \"\": has 1 fields"},
        {"1:a:-101", "from id \"a\" is not a number"},
        {"1:5:", "to id \"\" is not a number"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf([&] { DealParser::ParseSolution(c.line); });
        EXPECT_NE(error.find(c.message), std::string::npos) << "\"" << c.line << "\": " << error;
    }
}

}  // namespace
