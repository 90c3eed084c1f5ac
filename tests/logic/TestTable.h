#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "logic/GameLogic.h"
#include "logic/TableMirror.h"

// Readable failure output for the board's records.
inline void PrintTo(const Card& card, std::ostream* out) {
    *out << card.ToString();
}
inline void PrintTo(const CardInfo& info, std::ostream* out) {
    *out << info.ToString();
}
inline void PrintTo(const MoveRecord& record, std::ostream* out) {
    *out << ToString(record.Kind) << ":" << record.FromId << ":" << record.ToId;
}

// Cards are written rank then suit, "TH" the ten of Hearts; a leading '#' means face down.
// Ids follow suit * 13 + rank, as in the standard deck below.
inline int CardId(int rank, int suit) {
    return suit * 13 + rank;
}

inline Card ParseCard(const std::string& text) {
    const bool down = !text.empty() && text[0] == '#';
    const std::string token = down ? text.substr(1) : text;
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "DHCS";
    const auto rank = ranks.find(token.at(0));
    const auto suit = suits.find(token.at(1));
    if (token.size() != 2 || rank == std::string::npos || suit == std::string::npos) {
        throw std::invalid_argument("bad card text " + text);
    }
    const int r = static_cast<int>(rank) + 1;
    const int s = static_cast<int>(suit);
    return Card(CardId(r, s), r, s, !down);
}

inline int Id(const std::string& text) {
    return ParseCard(text).Id;
}

inline std::vector<Card> ParseCards(const std::string& list) {
    std::vector<Card> cards;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        cards.push_back(ParseCard(word));
    }
    return cards;
}

// A position written pile by pile, bottom card first. The deck zone lists stock cards ('#', index 0 is the
// next to turn) then waste cards (face up, the last on top).
struct Layout {
    std::string deck;
    std::array<std::string, 4> foundations;
    std::array<std::string, 7> tableau;
};

// A game and a table view mirror, laid out from a Layout (or dealt from a deck) and wired together.
struct TestTable {
    TableMirror mirror;
    std::unique_ptr<GameLogic> logic;

    explicit TestTable(const Layout& layout) {
        logic = std::make_unique<GameLogic>(std::vector<Card>{}, std::vector<MoveRecord>{}, &mirror);
        Board& board = logic->board;
        board.Zones[Board::DeckZoneIndex].Cards = ParseCards(layout.deck);
        for (int f = 0; f < 4; ++f) {
            board.Zones[Board::FirstFoundationIndex + f].Cards = ParseCards(layout.foundations[f]);
        }
        for (int t = 0; t < 7; ++t) {
            board.Zones[Board::FirstTableauIndex + t].Cards = ParseCards(layout.tableau[t]);
        }
        for (int z = 0; z < Board::ZoneCount; ++z) {
            board.InitialZones[z] = board.Zones[z].Clone();
        }
        mirror.LayOut(board);
    }

    explicit TestTable(std::vector<Card> deck) {
        logic = std::make_unique<GameLogic>(std::move(deck), std::vector<MoveRecord>{}, &mirror);
        const ZoneIdTable ids = logic->GetZoneIdTable();
        mirror.InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds, logic->GetInitialCards(),
                         MakeTableauPattern());
    }
};

// Differences between the logic's and the mirror's card lists, matched by id; empty when they agree.
inline std::string CardListDifferences(ICardListSource& logic, ICardListSource& view) {
    const std::vector<CardInfo> a = logic.GetCardInfos();
    const std::vector<CardInfo> b = view.GetCardInfos();
    std::string differences;
    if (a.size() != b.size()) {
        differences +=
            "logic lists " + std::to_string(a.size()) + " cards, view " + std::to_string(b.size()) + "\n";
    }
    // The test ids are small, so a table by id replaces a search.
    constexpr int kMaxId = 128;
    std::array<const CardInfo*, kMaxId> byId{};
    for (const CardInfo& info : b) {
        if (info.Id < 0 || info.Id >= kMaxId || byId[static_cast<std::size_t>(info.Id)] != nullptr) {
            return differences + "view lists an unexpected or repeated id " + std::to_string(info.Id) + "\n";
        }
        byId[static_cast<std::size_t>(info.Id)] = &info;
    }
    for (const CardInfo& info : a) {
        const CardInfo* other =
            info.Id >= 0 && info.Id < kMaxId ? byId[static_cast<std::size_t>(info.Id)] : nullptr;
        if (other == nullptr) {
            differences += "view lacks " + info.ToString() + "\n";
        } else if (!(info == *other)) {
            differences += "logic " + info.ToString() + "\n view " + other->ToString() + "\n";
        }
    }
    return differences;
}
