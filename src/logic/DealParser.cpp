/*
 * Parses the deck and solution lines of a deal into cards and move records. Both parsers split a
 * line into tokens at "*" and each token into fields at ":", read the numbers through Field, and
 * then check their ranges. The first fault found ends the parse with an exception, so a caller
 * never receives a partial result. The pieces are views into the given line, which must stay alive
 * during the call.
 */
#include "logic/DealParser.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include "logic/ZoneIds.h"

namespace {

// Pieces between separators, empty ones kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // An empty text still gives one empty piece, so an empty line fails the field count check
    // instead of passing as an empty deck or solution.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

[[noreturn]] void Fail(const char* what, size_t index, std::string_view token, const std::string& fault) {
    // Tokens are counted from 1 in the message, while index counts from 0.
    throw std::invalid_argument(std::string(what) + " token " + std::to_string(index + 1) + " \"" +
                                std::string(token) + "\": " + fault);
}

// An optionally signed decimal int with white space around it; nullopt-like false when it is not one.
bool ReadInt(std::string_view text, int& out) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) {
        ++b;
    }
    while (e > b && IsSpace(text[e - 1])) {
        --e;
    }
    bool negative = false;
    if (b < e && (text[b] == '+' || text[b] == '-')) {
        negative = text[b] == '-';
        ++b;
    }
    // A lone sign or nothing but white space is not a number.
    if (b == e) {
        return false;
    }
    long long value = 0;
    for (size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        // Checking after every digit keeps the value from overflowing however long the text is.
        // One above the int maximum is let through because -2147483648 needs it; the test after
        // the sign is applied then rejects a positive 2147483648.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return false;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

int Field(const char* what, size_t index, std::string_view token, const std::vector<std::string_view>& fields,
          size_t field, const char* name) {
    int value = 0;
    // Failure becomes an exception that quotes both the whole token and the bad field, so callers
    // can use the result without a check.
    if (!ReadInt(fields[field], value)) {
        Fail(what, index, token,
             std::string(name) + " \"" + std::string(fields[field]) + "\" is not a number");
    }
    return value;
}

bool IsReservedId(int id) {
    // Zone ids are negative and count downwards, so Stock is the upper end of the range and
    // LastTableau the lower.
    return id == zone_ids::None || (id <= zone_ids::Stock && id >= zone_ids::LastTableau) || id == zone_ids::Waste;
}

}  // namespace

std::vector<Card> DealParser::ParseDeck(std::string_view line) {
    auto tokens = Split(line, '*');
    std::vector<Card> cards;
    cards.reserve(tokens.size());
    std::unordered_set<int> ids;
    for (size_t i = 0; i < tokens.size(); ++i) {
        auto fields = Split(tokens[i], ':');
        // Fields after the fourth are ignored.
        if (fields.size() < 4) {
            Fail("deck", i, tokens[i], "has " + std::to_string(fields.size()) + " fields, a card needs 4");
        }
        int id = Field("deck", i, tokens[i], fields, 0, "id");
        int rank = Field("deck", i, tokens[i], fields, 1, "rank");
        int suit = Field("deck", i, tokens[i], fields, 2, "suit");
        if (IsReservedId(id)) {
            Fail("deck", i, tokens[i],
                 "id " + std::to_string(id) + " is reserved for no card, a zone or the waste");
        }
        // The insert reports false when the id is already in the set, which catches a duplicate at
        // its second use.
        if (!ids.insert(id).second) {
            Fail("deck", i, tokens[i], "id " + std::to_string(id) + " is used by an earlier card");
        }
        if (rank < 1 || rank > 13) {
            Fail("deck", i, tokens[i], "rank " + std::to_string(rank) + " is not 1 to 13");
        }
        if (suit < 0 || suit > 3) {
            Fail("deck", i, tokens[i], "suit " + std::to_string(suit) + " is not 0 to 3");
        }
        // The flag is compared exactly, without the trimming numbers get: "1" followed by a space
        // or carriage return is face down. Line ends must therefore be removed before the call.
        cards.emplace_back(id, rank, suit, fields[3] == "1");
    }
    // The count is tested last, so a malformed token is reported ahead of a wrong number of cards.
    if (cards.size() != 52) {
        throw std::invalid_argument("deck line holds " + std::to_string(cards.size()) +
                                    " cards, a deal needs 52");
    }
    return cards;
}

std::vector<MoveRecord> DealParser::ParseSolution(std::string_view line) {
    auto tokens = Split(line, '*');
    std::vector<MoveRecord> records;
    records.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        auto fields = Split(tokens[i], ':');
        if (fields.size() < 3) {
            Fail("move", i, tokens[i], "has " + std::to_string(fields.size()) + " fields, a move needs 3");
        }
        int kind = Field("move", i, tokens[i], fields, 0, "kind");
        int from = Field("move", i, tokens[i], fields, 1, "from id");
        int to = Field("move", i, tokens[i], fields, 2, "to id");
        // Checked before the cast, so that only kinds 0 to 6 become a MoveKind. The two ids are
        // taken as they are, without asking whether such a card or zone exists.
        if (kind < 0 || kind > 6) {
            Fail("move", i, tokens[i], "kind " + std::to_string(kind) + " is not 0 to 6");
        }
        records.emplace_back(static_cast<MoveKind>(kind), from, to);
    }
    return records;
}
