/*
 * Tests a library that reads deals from a text, two lines each, a deck followed by its solution.
 * Picking goes through a function that receives the number of candidates and returns an index, so
 * the tests can replace chance with a fixed choice. A picked deal is checked first; a bad one is
 * noted with its line number and another is drawn, until a good one turns up or none are left and
 * an exception is raised. Made-up lines are enough for counting and searching, but picking needs
 * real decks taken from the shipped files.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "platform/Resources.h"

namespace {

using Pair = std::array<std::string, 2>;

// Always the given index, and remembers the bound it was asked for.
struct FixedPick {
    int index;
    // Points to an int owned by the test, so the bound can still be read after a temporary library
    // is gone. It also lets the const call operator write to it.
    int* bound;
    int operator()(int n) const {
        *bound = n;
        // Returned as it is, even when it lies outside the bound, which lets a test try a bad
        // index.
        return index;
    }
};

TEST(DealLibrary, CountsCompleteLinePairsAndDropsOnlyCarriageReturns) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        Pair last;
    };
    // The last two cases differ in one detail: the empty piece after the final line feed is no
    // line, but a line holding just a carriage return is an empty solution. So "d1, s1, d2" counts
    // one deal, while "d1" and a blank line also count one.
    std::vector<Case> cases = {
        {"CR LF file", "d1\r\ns1\r\nd2\r\ns2\r\n", 2, {"d2", "s2"}},
        {"LF-only file keeps every last digit", "d1\ns1\nd2\ns2\n", 2, {"d2", "s2"}},
        {"no final line end keeps the last deal", "d1\r\ns1\r\nd2\r\ns2", 2, {"d2", "s2"}},
        {"half a deal at the end is not a deal", "d1\r\ns1\r\nd2\r\n", 1, {"d1", "s1"}},
        {"an empty last solution line still pairs", "d1\r\n\r\n", 1, {"d1", ""}},
    };
    for (const Case& c : cases) {
        int bound = 0;
        DealLibrary library(c.text, true, FixedPick{c.count - 1, &bound});
        EXPECT_EQ(library.Count(), c.count) << c.what;
        EXPECT_EQ(library.GetDeal(c.count - 1), c.last) << c.what;
    }
}

TEST(DealLibrary, FindsTheIndexOfADeckLineAndNothingForAPrefixOrAStranger) {
    const DealLibrary library("d1\r\ns1\r\nd22\r\ns2\r\nd3\ns3", true);
    EXPECT_EQ(library.FindDeck("d1"), 0);
    EXPECT_EQ(library.FindDeck("d22"), 1);
    EXPECT_EQ(library.FindDeck("d3"), 2);
    EXPECT_EQ(library.FindDeck("d2"), -1) << "a prefix of a deck line is not that deck";
    EXPECT_EQ(library.FindDeck("s1"), -1) << "solution lines are not decks";
    EXPECT_EQ(library.FindDeck("d9"), -1);
}

TEST(DealLibrary, SplitsAtEveryLineFeedKeepingEmptyPieces) {
    DealLibrary library("a\r\nb\r\n", false);
    // The stored pieces keep their carriage returns, and the final line feed adds an empty piece.
    // The deals returned by GetDeal come without them.
    EXPECT_EQ(library.lines, (std::vector<std::string>{"a\r", "b\r", ""}));
    EXPECT_FALSE(library.IsDrawOne());
}

// Three deals of the shipped draw-one file, as the text of a file of their own.
std::vector<Pair> ShippedDeals(int count) {
    // Real deals are needed because PickDeal refuses made-up lines such as "d1". The count must
    // not exceed the number of deals in the shipped file.
    DealLibrary shipped(platform::Resources::LoadText("deals/draw1.txt"), true);
    std::vector<Pair> deals;
    for (int i = 0; i < count; ++i) {
        deals.push_back(shipped.GetDeal(i));
    }
    return deals;
}

std::string FileOf(const std::vector<Pair>& deals) {
    std::string text;
    for (const Pair& deal : deals) {
        text += deal[0] + "\r\n" + deal[1] + "\r\n";
    }
    return text;
}

TEST(DealLibrary, PicksTheDealTheRandomSourceNames) {
    const std::vector<Pair> deals = ShippedDeals(2);
    const std::string text = FileOf(deals);
    int bound = 0;
    EXPECT_EQ(DealLibrary(text, true, FixedPick{0, &bound}).PickDeal(), deals[0]);
    EXPECT_EQ(bound, 2);
    EXPECT_EQ(DealLibrary(text, true, FixedPick{1, &bound}).PickDeal(), deals[1]);
    // With two deals the valid indexes are 0 and 1. An index of 2 from the random source is a
    // logic error, unlike the runtime error for a file without a usable deal.
    EXPECT_THROW(DealLibrary(text, true, FixedPick{2, &bound}).PickDeal(), std::logic_error);
}

TEST(DealLibrary, DefaultRandomSourceReachesEveryDeal) {
    const std::vector<Pair> deals = ShippedDeals(3);
    DealLibrary library(FileOf(deals), true);
    std::set<std::string> seen;
    // If the draws are even, the chance of missing one of three deals in 300 tries is about 3 *
    // (2/3)^300, far too small to make this test fail by luck.
    for (int i = 0; i < 300; ++i) {
        seen.insert(library.PickDeal()[0]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{deals[0][0], deals[1][0], deals[2][0]}));
}

// A deal the game could not deal or play is skipped with its line named; the others are still picked.
TEST(DealLibrary, ABadDealIsSkippedWithItsLineAndTheOthersArePicked) {
    const std::vector<Pair> deals = ShippedDeals(2);
    // The deck's tokens, changed one at a time.
    auto tokens = [](const std::string& deck) {
        std::vector<std::string> out;
        size_t start = 0;
        // Each round ends at a separator, so the text after the last one is added once the loop is
        // over.
        for (size_t end; (end = deck.find('*', start)) != std::string::npos; start = end + 1) {
            out.push_back(deck.substr(start, end - start));
        }
        out.push_back(deck.substr(start));
        return out;
    };
    auto join = [](const std::vector<std::string>& t) {
        std::string deck;
        for (size_t i = 0; i < t.size(); ++i) {
            deck += (i ? "*" : "") + t[i];
        }
        return deck;
    };
    // id:rank:suit:open with the id, rank or face changed.
    auto withField = [&](const std::string& deck, size_t card, int field, const std::string& value) {
        std::vector<std::string> t = tokens(deck);
        std::vector<std::string> f;
        size_t start = 0;
        for (size_t end; (end = t[card].find(':', start)) != std::string::npos; start = end + 1) {
            f.push_back(t[card].substr(start, end - start));
        }
        f.push_back(t[card].substr(start));
        f[static_cast<size_t>(field)] = value;
        t[card] = f[0] + ":" + f[1] + ":" + f[2] + ":" + f[3];
        return join(t);
    };
    // Exchanges only the ids of the first two cards. Every id still occurs once, so the fault
    // shows only when an id is compared with its rank and suit.
    auto swapped = [&](const std::string& deck) {
        std::vector<std::string> t = tokens(deck);
        const std::string a = t[0].substr(0, t[0].find(':'));
        const std::string b = t[1].substr(0, t[1].find(':'));
        t[0] = b + t[0].substr(t[0].find(':'));
        t[1] = a + t[1].substr(t[1].find(':'));
        return join(t);
    };
    auto allUp = [&](const std::string& deck) {
        std::string out = deck;
        for (size_t i = 0; i < 52; ++i) {
            out = withField(out, i, 3, "1");
        }
        return out;
    };
    // Card 3 takes card 4's rank and suit under its own id: the same card twice.
    auto twice = [&](const std::string& deck) {
        const std::string fourth = tokens(deck)[4];
        const size_t rank = fourth.find(':') + 1;
        const size_t suit = fourth.find(':', rank) + 1;
        const std::string withRank = withField(deck, 3, 1, fourth.substr(rank, suit - 1 - rank));
        return withField(withRank, 3, 2, fourth.substr(suit, fourth.find(':', suit) - suit));
    };
    struct Case {
        const char* what;
        std::string deck;
        const char* says;
    };
    const std::string d = deals[0][0];
    const Case cases[] = {
        {"id 0", withField(d, 3, 0, "0"), "is not 1 to 52"},
        {"id 99", withField(d, 3, 0, "99"), "is not 1 to 52"},
        {"a card twice", twice(d), "does not name"},
        {"swapped ids", swapped(d), "does not name"},
        {"every card face up", allUp(d), "face up where the deal has it face down"},
        {"not a deck at all", "d1", "deck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            deals[1][0] + "\r\n" + deals[1][1] + "\r\n" + c.deck + "\r\n" + deals[0][1] + "\r\n";
        std::vector<int> bounds;
        // Draws the last candidate: the bad deal first, then what is left.
        DealLibrary library(text, true, [&bounds](int n) {
            bounds.push_back(n);
            return n - 1;
        });
        // Counting looks only at complete pairs, so the bad deal is included.
        EXPECT_EQ(library.Count(), 2);
        const std::vector<std::string> all = library.CheckAll();
        ASSERT_EQ(all.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(all[0].rfind("line 3: ", 0), 0u) << all[0];
        EXPECT_NE(all[0].find(c.says), std::string::npos) << all[0];
        EXPECT_EQ(library.PickDeal(), deals[1]) << "the bad deal is skipped";
        // The first draw is among 2 and takes index 1, the bad deal. The second is among the 1
        // left and takes the good one. CheckAll makes no draw of its own.
        EXPECT_EQ(bounds, (std::vector<int>{2, 1}));
        ASSERT_EQ(library.Problems().size(), 1u);
        EXPECT_EQ(library.Problems()[0], all[0]);
    }
    // A deck line left without its solution is named too, and a file of bad deals picks none.
    DealLibrary unpaired(FileOf({deals[0]}) + deals[1][0] + "\r\n", true);
    EXPECT_EQ(unpaired.CheckAll(), (std::vector<std::string>{"line 3: a deck line without its solution line"}));
    DealLibrary none(allUp(d) + "\r\n" + deals[0][1] + "\r\n", true);
    // The only candidate is bad, so picking runs out and raises, yet the reason stays readable in
    // Problems.
    EXPECT_THROW(none.PickDeal(), std::runtime_error);
    EXPECT_EQ(none.Problems().size(), 1u);
}

TEST(DealLibrary, AFileWithoutACompleteDealCannotPick) {
    for (std::string text : {"", "\r\n", "only one line\r\n"}) {
        DealLibrary library(text, true);
        EXPECT_EQ(library.Count(), 0);
        EXPECT_THROW(library.PickDeal(), std::runtime_error) << "\"" << text << "\"";
    }
}

}  // namespace

namespace {

TEST(DealLibrary, ShippedFilesAreFoundPickedAndParsed) {
    struct Case {
        const char* asset;
        bool drawOne;
    };
    for (const Case& c : {Case{"deals/draw1.txt", true}, Case{"deals/draw3.txt", false}}) {
        std::string text = platform::Resources::LoadText(c.asset);
        int pick = 0;
        // Captures the index by reference, so one library can be asked for different deals by
        // changing pick.
        DealLibrary library(text, c.drawOne, [&pick](int) { return pick; });
        ASSERT_EQ(library.Count(), 2000) << c.asset;
        // The first and the last deal, as the ends of the file are where a lost or shifted line
        // would show.
        for (int index : {0, 1999}) {
            pick = index;
            auto deal = library.PickDeal();
            EXPECT_EQ(DealParser::ParseDeck(deal[0]).size(), 52u) << c.asset << " deal " << index;
            EXPECT_FALSE(DealParser::ParseSolution(deal[1]).empty()) << c.asset << " deal " << index;
        }
    }
}

}  // namespace
