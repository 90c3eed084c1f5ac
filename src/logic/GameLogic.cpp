/*
 * Ties one deal's board, rules and solution together and answers questions about where cards lie.
 * The queries by id go through the board's lookup, which tells zones from cards, and the scoring
 * flags are kept on the cards themselves. GetCardInfos walks all zones and translates board
 * positions into the zone kinds and indexes that its callers read.
 */
#include "logic/GameLogic.h"

#include <stdexcept>

// The board must be built before the rules that refer to it. Members are initialised in the order
// the class declares them, so keep board declared ahead of rules.
GameLogic::GameLogic(std::vector<Card> deck, std::vector<MoveRecord> solution, ICardTable* table)
    : board(std::move(deck)), rules(board, table), solution(std::move(solution)) {}

int GameLogic::GetParentId(int cardId) {
    return board.Lookup(cardId).ParentId;
}

bool GameLogic::IsInFoundation(int id) {
    const CardLocation location = board.Lookup(id);
    return location.IsFoundationZone || location.InFoundation;
}

bool GameLogic::IsInTableau(int id) {
    const CardLocation location = board.Lookup(id);
    return location.IsTableauZone || location.InTableau;
}

bool GameLogic::IsThronScored(int cardId) {
    const CardLocation location = board.Lookup(cardId);
    // IsCard is tested first because Card is only meant to be followed for an id that names a
    // card.
    return location.IsCard && location.Card->IsThronScored;
}

void GameLogic::SetThronScored(int cardId, bool value) {
    const CardLocation location = board.Lookup(cardId);
    if (location.IsCard) {
        location.Card->IsThronScored = value;
    }
}

bool GameLogic::IsCommunityScored(int cardId) {
    const CardLocation location = board.Lookup(cardId);
    return location.IsCard && location.Card->IsCommunityScored;
}

void GameLogic::SetCommunityScored(int cardId, bool value) {
    const CardLocation location = board.Lookup(cardId);
    if (location.IsCard) {
        location.Card->IsCommunityScored = value;
    }
}

ZoneKind GameLogic::ZoneKindOf(int zoneIndex) {
    if (zoneIndex == Board::DeckZoneIndex) {
        return ZoneKind::Deck;
    }
    if (zoneIndex >= Board::FirstFoundationIndex && zoneIndex <= Board::LastFoundationIndex) {
        return ZoneKind::Foundation;
    }
    if (zoneIndex >= Board::FirstTableauIndex && zoneIndex <= Board::LastTableauIndex) {
        return ZoneKind::Tableu;
    }
    throw std::out_of_range("Out of raange zone");
}

// Stock and waste share one board zone, so the card's face decides between them; for other zones
// opened has no effect. The first tableau zone gives 0.
int GameLogic::ZoneIndexInKind(int zoneIndex, bool opened) {
    if (zoneIndex == Board::DeckZoneIndex) {
        return opened ? 1 : 0;
    }
    if (zoneIndex >= Board::FirstFoundationIndex && zoneIndex <= Board::LastFoundationIndex) {
        return zoneIndex - Board::FirstFoundationIndex;
    }
    if (zoneIndex >= Board::FirstTableauIndex && zoneIndex <= Board::LastTableauIndex) {
        return zoneIndex - Board::FirstTableauIndex;
    }
    throw std::out_of_range("Out of range zone index");
}

std::vector<CardInfo> GameLogic::GetCardInfos() {
    std::vector<CardInfo> infos;
    infos.reserve(52);
    for (int z = 0; z < Board::ZoneCount; ++z) {
        const std::vector<Card>& cards = board.Zones[z].Cards;
        std::size_t runStart = 0;
        for (std::size_t p = 0; p < cards.size(); ++p) {
            const Card& card = cards[p];
            // A change of face starts a new run. Deck zone cards lying down, down, up, up are
            // numbered 0, 1, 0, 1, so stock and waste each count from 0.
            if (p > 0 && cards[p - 1].IsOpened != card.IsOpened) {
                runStart = p;
            }
            CardInfo info;
            info.Id = card.Id;
            info.Open = card.IsOpened;
            info.Rank = static_cast<Rank>(card.Rank);
            info.Suit = static_cast<Suit>(card.Suit);
            info.Zone = ZoneKindOf(z);
            info.ZoneIndex = ZoneIndexInKind(z, card.IsOpened);
            // Tableau and foundation cards keep their plain position, counted across face-down and
            // face-up cards alike.
            info.InStackIndex = static_cast<int>(z == Board::DeckZoneIndex ? p - runStart : p);
            infos.push_back(info);
        }
    }
    return infos;
}
