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
    int* bound;
    int operator()(int n) const {
        *bound = n;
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
        EXPECT_EQ(library.PickDeal(), c.last) << c.what;
        EXPECT_EQ(bound, c.count) << c.what;
    }
}

TEST(DealLibrary, SplitsAtEveryLineFeedKeepingEmptyPieces) {
    DealLibrary library("a\r\nb\r\n", false);
    EXPECT_EQ(library.lines, (std::vector<std::string>{"a\r", "b\r", ""}));
    EXPECT_FALSE(library.IsDrawOne());
}

TEST(DealLibrary, PicksTheDealTheRandomSourceNames) {
    std::string text = "d1\r\ns1\r\nd2\r\ns2\r\n";
    int bound = 0;
    EXPECT_EQ(DealLibrary(text, true, FixedPick{0, &bound}).PickDeal(), (Pair{"d1", "s1"}));
    EXPECT_EQ(DealLibrary(text, true, FixedPick{1, &bound}).PickDeal(), (Pair{"d2", "s2"}));
    EXPECT_THROW(DealLibrary(text, true, FixedPick{2, &bound}).PickDeal(), std::logic_error);
}

TEST(DealLibrary, DefaultRandomSourceReachesEveryDeal) {
    DealLibrary library("d1\r\ns1\r\nd2\r\ns2\r\nd3\r\ns3\r\n", true);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(library.PickDeal()[0]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"d1", "d2", "d3"}));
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
        DealLibrary library(text, c.drawOne, [&pick](int) { return pick; });
        ASSERT_EQ(library.Count(), 2000) << c.asset;
        for (int index : {0, 1999}) {
            pick = index;
            auto deal = library.PickDeal();
            EXPECT_EQ(DealParser::ParseDeck(deal[0]).size(), 52u) << c.asset << " deal " << index;
            EXPECT_FALSE(DealParser::ParseSolution(deal[1]).empty()) << c.asset << " deal " << index;
        }
    }
}

}  // namespace
