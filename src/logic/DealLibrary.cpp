/*
 * Splits a deal file into lines, treats each two neighbouring lines as a deck and its solution,
 * and hands out deals by index, by deck text or at random. Lines are stored as they came, carriage
 * returns included, and are cleaned when read. Nothing is validated on loading: PickDeal checks
 * the deals it draws, CheckAll checks the whole file, and both rely on DealProblem.
 */
#include "logic/DealLibrary.h"

#include <memory>
#include <random>
#include <stdexcept>

#include "logic/DealParser.h"
#include "logic/RandomHelper.h"

namespace {

// Removes one carriage return at most; the split at line feeds leaves it at the end of each CR LF
// line.
std::string WithoutCarriageReturn(const std::string& piece) {
    if (!piece.empty() && piece.back() == '\r') {
        return piece.substr(0, piece.size() - 1);
    }
    return piece;
}

}  // namespace

DealLibrary::DealLibrary(std::string_view text, bool drawOne, RandomSource random)
    : drawOne(drawOne), random(std::move(random)) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // The rest of the text is kept even when empty, so "a\nb\n" gives "a", "b" and "", which
        // Count reads as one deal.
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The parameter of the same name was moved from above, so the member has to be named through
    // this.
    if (!this->random) {
        // The logic reads no entropy of its own: the game passes the engine's generator, and without
        // one the sequence is the same on every run.
        auto engine = std::make_shared<std::mt19937>(RandomHelper::DefaultSeed);
        // The engine sits behind a shared pointer, so copies of this function advance one common
        // sequence instead of each restarting it.
        this->random = [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
    }
}

int DealLibrary::Count() const {
    // The piece after the last line feed is a line only when it holds something.
    size_t complete = lines.size();
    if (!lines.empty() && lines.back().empty()) {
        --complete;
    }
    // Integer division drops a deck line that has no solution: 5 lines make 2 deals.
    return static_cast<int>(complete / 2);
}

std::array<std::string, 2> DealLibrary::GetDeal(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("deal " + std::to_string(index) + " is not in a file of " +
                                std::to_string(Count()) + " deals");
    }
    return {WithoutCarriageReturn(lines[2 * index]), WithoutCarriageReturn(lines[2 * index + 1])};
}

int DealLibrary::FindDeck(std::string_view deck) const {
    const std::string wanted = WithoutCarriageReturn(std::string(deck));
    for (int i = 0; i < Count(); ++i) {
        const std::string& line = lines[2 * static_cast<size_t>(i)];
        // Compares without copying each line: the start must equal the wanted deck, and after it
        // only a single carriage return may follow. A longer line that merely begins with the deck
        // does not match.
        if (std::string_view(line).substr(0, wanted.size()) == wanted &&
            (line.size() == wanted.size() || (line.size() == wanted.size() + 1 && line.back() == '\r'))) {
            return i;
        }
    }
    return -1;
}

// The parser already guarantees 52 cards with distinct ids, so once each id is within 1 to 52,
// every one of them occurs exactly once.
std::string DealLibrary::DealProblem(std::string_view deck, std::string_view solution) {
    std::vector<Card> cards;
    try {
        cards = DealParser::ParseDeck(deck);
        DealParser::ParseSolution(solution);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    // The seven columns take 1..7 cards in deal order; only the last card of each is dealt face up.
    size_t nextTop = 0;
    size_t column = 0;
    // nextTop is the position of the next column's last card. It starts at 0 and grows by 2, 3, 4
    // and so on, giving 0, 2, 5, 9, 14, 20 and 27.
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        if (card.Id < 1 || card.Id > 52) {
            return "card " + std::to_string(i + 1) + ": id " + std::to_string(card.Id) + " is not 1 to 52";
        }
        // Suit 2 with rank 1 must have id 2 * 13 + 1 = 27.
        if (card.Id != card.Suit * 13 + card.Rank) {
            return "card " + std::to_string(i + 1) + ": id " + std::to_string(card.Id) +
                   " does not name rank " + std::to_string(card.Rank) + " of suit " + std::to_string(card.Suit);
        }
        // After the seventh column nextTop stands at 35, and the column test keeps that stock card
        // from counting as a top.
        const bool top = column < 7 && i == nextTop;
        if (top) {
            ++column;
            nextTop += column + 1;
        }
        if (card.IsOpened != top) {
            return "card " + std::to_string(i + 1) + " is dealt face " + (card.IsOpened ? "up" : "down") +
                   " where the deal has it face " + (top ? "up" : "down");
        }
    }
    return {};
}

std::vector<std::string> DealLibrary::CheckAll() const {
    std::vector<std::string> found;
    for (int i = 0; i < Count(); ++i) {
        const std::array<std::string, 2> deal = GetDeal(i);
        if (const std::string why = DealProblem(deal[0], deal[1]); !why.empty()) {
            found.push_back("line " + std::to_string(2 * i + 1) + ": " + why);
        }
    }
    // A last deck line with no solution line after it.
    size_t written = lines.size();
    // Blank lines at the end, with or without a carriage return, are not counted, so an odd count
    // means that the last deck has no partner.
    while (written > 0 && WithoutCarriageReturn(lines[written - 1]).empty()) {
        --written;
    }
    if (written % 2 == 1) {
        found.push_back("line " + std::to_string(written) + ": a deck line without its solution line");
    }
    return found;
}

std::array<std::string, 2> DealLibrary::PickDeal() {
    if (Count() == 0) {
        throw std::runtime_error("the deal file holds no complete deal");
    }
    std::vector<int> candidates(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        candidates[static_cast<size_t>(i)] = i;
    }
    while (!candidates.empty()) {
        const int count = static_cast<int>(candidates.size());
        const int k = random(count);
        // An index out of range would read outside the candidates, so a faulty random source is
        // stopped here.
        if (k < 0 || k >= count) {
            throw std::logic_error("random source gave " + std::to_string(k) + " outside [0, " +
                                   std::to_string(count) + ")");
        }
        const int index = candidates[static_cast<size_t>(k)];
        std::array<std::string, 2> deal = GetDeal(index);
        const std::string why = DealProblem(deal[0], deal[1]);
        if (why.empty()) {
            return deal;
        }
        problems.push_back("line " + std::to_string(2 * index + 1) + ": " + why);
        // A rejected deal leaves the candidates, so the loop ends after at most Count() draws. The
        // list is rebuilt on each call, so a later pick can draw and report the same deal again.
        candidates.erase(candidates.begin() + k);
    }
    throw std::runtime_error("the deal file holds no playable deal");
}

