/*
 * Decides which moves are legal, which are worth making, and how the stock turns. Legality,
 * targets and hints follow the parent and child links of the table items, while turning the stock
 * reorders the deck zone of the board. GetUsefulTargets joins the two: it takes candidates from
 * the table and judges them by their board locations, so table and board must show the same
 * position when it runs. The shuffled queries draw from the shared random member, so their calls
 * affect later random results.
 */
#include "logic/MoveRules.h"

#include "logic/ZoneIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The names cross over because the zone ids fall as the column index rises; CanDrop needs the
// lower id as the start of its range.
constexpr int kFirstTableauId = zone_ids::LastTableau;
constexpr int kLastTableauId = zone_ids::FirstTableau;

// Tests redness alone, so a root, which is not red, counts as differing from a red card. Callers
// have to keep roots out by rank or by an isRoot check.
bool ColoursDiffer(const CardItemBase& a, const CardItemBase& b) {
    return a.isRedSuit() != b.isRedSuit();
}

// Strictly alternating colours: a root is neither red nor black and never matches.
bool OppositeColours(const CardItemBase& a, const CardItemBase& b) {
    return (a.isRedSuit() && b.isBlackSuit()) || (a.isBlackSuit() && b.isRedSuit());
}

}  // namespace

MoveRules::MoveRules(Board& board, ICardTable* table) : board(board), table(table) {}

ICardTable& MoveRules::Table() const {
    if (table == nullptr) {
        throw std::logic_error("No table attached to the move rules");
    }
    return *table;
}

CardItemBase* MoveRules::Item(int id) const {
    return Table().FindCardItem(id);
}

int MoveRules::CountAbove(const CardItemBase* root) {
    int count = 0;
    for (const CardItemBase* item = root->childCard(); item != nullptr; item = item->childCard()) {
        ++count;
    }
    return count;
}

// Suits 0 and 1 are crossed: suit 0 goes to foundation 1 and suit 1 to foundation 0. A suit number
// therefore can't serve as a foundation index, and FoundationToSuit must stay the exact inverse.
int MoveRules::SuitToFoundation(int suit) {
    switch (suit) {
        case 0:
            return zone_ids::Foundation(1);
        case 1:
            return zone_ids::Foundation(0);
        case 2:
            return zone_ids::Foundation(2);
        case 3:
            return zone_ids::Foundation(3);
        default:
            return Board::NoneId;
    }
}

int MoveRules::FoundationToSuit(int foundationId) {
    switch (foundationId) {
        case zone_ids::Foundation(0):
            return 1;
        case zone_ids::Foundation(1):
            return 0;
        case zone_ids::Foundation(2):
            return 2;
        case zone_ids::Foundation(3):
            return 3;
        default:
            return -1;
    }
}

bool MoveRules::CanDrop(int cardId, int targetId) const {
    CardItemBase* card = Item(cardId);
    CardItemBase* target = Item(targetId);
    if (card == nullptr || target == nullptr) {
        return false;
    }
    const bool kingToEmptyColumn = target->Id >= kFirstTableauId && target->Id <= kLastTableauId &&
                                   !target->hasChildCard() && card->King();
    // For a target that is no foundation root FoundationToSuit gives -1, which equals none of the
    // suits 0 to 3.
    const bool aceToEmptyFoundation =
        !target->hasChildCard() && FoundationToSuit(target->Id) == card->Suit && card->Ace();
    CardItemBase* root = target->getRootCard();
    const bool onFoundation = root != nullptr && root->isFoundation;
    const bool buildOnCard = (onFoundation ? card->Suit == target->Suit : ColoursDiffer(*card, *target)) &&
                             target->Rank - card->Rank == 1;
    // A foundation grows by one card at a time, so a card with others lying on it is refused here.
    const bool buildOnFoundation =
        onFoundation && !card->hasChildCard() && card->Suit == target->Suit && card->Rank - target->Rank == 1;
    return kingToEmptyColumn || aceToEmptyFoundation || buildOnCard || buildOnFoundation;
}

// The groups exclude each other: an ace gets its own foundation or nothing, a foundation target
// hides all column targets, and a king gets an empty column only. The card's face is not tested,
// which lets HasPlayableStockCard ask about cards that are still face down.
std::vector<int> MoveRules::GetTargets(int cardId) const {
    std::vector<int> targets;
    CardItemBase* card = Item(cardId);
    if (card == nullptr || card->isRoot || card->isDeck) {
        return targets;
    }
    if (card->Ace()) {
        const int foundation = SuitToFoundation(card->Suit);
        if (!card->CardInFoundationStack() && foundation != Board::NoneId) {
            targets.push_back(foundation);
        }
        return targets;
    }
    for (int f = 0; f < Board::FoundationCount; ++f) {
        const CardItemBase* top = Table().GetFoundationStack(f)->getChildestCard();
        // The top of an empty foundation is its root with suit -1, so it matches no card; aces
        // were handled above.
        if (card->Rank - top->Rank == 1 && card->Suit == top->Suit && !card->hasChildCard()) {
            targets.push_back(top->Id);
        }
    }
    if (!targets.empty()) {
        return targets;
    }
    if (card->King()) {
        for (int t = 0; t < Board::TableauCount; ++t) {
            const CardItemBase* root = Table().GetTableuStack(t);
            if (!root->hasChildCard()) {
                targets.push_back(root->Id);
                // One empty column is as good as another, so the leftmost stands for all of them.
                break;
            }
        }
        return targets;
    }
    for (int t = 0; t < Board::TableauCount; ++t) {
        const CardItemBase* top = Table().GetTableuStack(t)->getChildestCard();
        // Only kings may go to an empty column, and they have returned already.
        if (top->isRoot) {
            continue;
        }
        if (top->Rank - card->Rank == 1 && ColoursDiffer(*card, *top)) {
            targets.push_back(top->Id);
        }
    }
    return targets;
}

std::vector<int> MoveRules::GetShuffledTargets(int cardId) {
    std::vector<int> targets = GetTargets(cardId);
    random.Shuffle(targets);
    return targets;
}

int MoveRules::GetRandomTarget(int cardId) {
    const std::vector<int> targets = GetShuffledTargets(cardId);
    return targets.empty() ? Board::NoneId : random.PickRandom(targets);
}

// Uses the shuffled list, so with two or more targets even this yes-or-no question advances random
// and shifts the sequence of a seeded run.
bool MoveRules::HasTarget(int cardId) {
    return !GetShuffledTargets(cardId).empty();
}

bool MoveRules::IsWon() const {
    int kings = 0;
    for (int f = 0; f < Board::FoundationCount; ++f) {
        if (Table().GetFoundationStack(f)->getChildestCard()->King()) {
            ++kings;
        }
    }
    return kings > 3;
}

bool MoveRules::CanAutoComplete() const {
    for (int t = 0; t < Board::TableauCount; ++t) {
        for (const CardItemBase* item = Table().GetTableuStack(t)->childCard(); item != nullptr;
             item = item->childCard()) {
            if (!item->isOppened) {
                return false;
            }
        }
    }
    // GetDeckStack is the waste pile and GetStockStack the face-down stock.
    return !Table().GetDeckStack()->hasChildCard() && !Table().GetStockStack()->hasChildCard();
}

bool MoveRules::IsStockEmpty() const {
    return !Table().GetStockStack()->hasChildCard();
}

int MoveRules::GetStockCount() const {
    return CountAbove(Table().GetStockStack());
}

int MoveRules::GetViewParentId(int cardId) const {
    const CardItemBase* card = Item(cardId);
    if (card == nullptr || card->parentCard == nullptr || card->parentCard->isRoot) {
        return Board::NoneId;
    }
    return card->parentCard->Id;
}

// The deck zone keeps stock and waste in one list: the next stock card is at the front, the latest
// waste card at the back. Turning one card of a, b, c gives b, c, a with a face up. The id is read
// before the move because the front changes with it.
int MoveRules::TurnOne() {
    std::vector<Card>& cards = board.Zones[Board::DeckZoneIndex].Cards;
    if (cards.empty()) {
        return Board::NoneId;
    }
    const int id = cards.front().Id;
    if (cards.size() > 1) {
        board.MoveCardToEnd(id);
    }
    cards.back().IsOpened = true;
    return id;
}

void MoveRules::UndoTurnOne() {
    std::vector<Card>& cards = board.Zones[Board::DeckZoneIndex].Cards;
    if (cards.empty()) {
        return;
    }
    // The card is closed while it is still at the back; after the move the back is a different
    // card.
    cards.back().IsOpened = false;
    board.MoveCardToFront(cards.back().Id);
}

// Order can stay because a full pass rotates the list back to its start: after a, b and c have all
// been turned, it reads a, b, c again, and closing them makes a the next card.
void MoveRules::SetDeckOpened(bool opened) {
    for (Card& card : board.Zones[Board::DeckZoneIndex].Cards) {
        card.IsOpened = opened;
    }
}

// Searching from the back skips the open waste cards first, so b, c, a with only a open yields c,
// the bottom card of the stock.
int MoveRules::GetLastClosedDeckCard() const {
    const std::vector<Card>& cards = board.Zones[Board::DeckZoneIndex].Cards;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if (!it->IsOpened) {
            return it->Id;
        }
    }
    return board.DeckZoneId;
}

// Priority is waste to foundation, then the columns from left to right, then moves between
// columns. One loop tests each column for an ace on top and for taking the waste card, so a waste
// move to column 1 comes before an ace on column 3.
std::vector<MoveRecord> MoveRules::GetHintMoves() const {
    std::vector<MoveRecord> hints;
    const CardItemBase* waste = Table().GetDeckStack()->getChildestCard();
    for (int f = 0; f < Board::FoundationCount; ++f) {
        const CardItemBase* top = Table().GetFoundationStack(f)->getChildestCard();
        if (waste->Rank - top->Rank == 1 && waste->Suit == top->Suit && !waste->hasChildCard()) {
            hints.emplace_back(MoveKind::Move, waste->Id, top->Id);
            return hints;
        }
    }
    std::array<CardItemBase*, Board::TableauCount> tops{};
    for (int t = 0; t < Board::TableauCount; ++t) {
        tops[t] = Table().GetTableuStack(t)->getChildestCard();
    }
    for (const CardItemBase* top : tops) {
        if (top->Ace()) {
            hints.emplace_back(MoveKind::Move, top->Id, SuitToFoundation(top->Suit));
            return hints;
        }
        if (!waste->isRoot && top->Rank - waste->Rank == 1 && OppositeColours(*waste, *top)) {
            hints.emplace_back(MoveKind::Move, waste->Id, top->Id);
            return hints;
        }
    }
    for (int c = 0; c < Board::TableauCount; ++c) {
        for (const CardItemBase* x = Table().GetTableuStack(c)->childCard(); x != nullptr;
             x = x->childCard()) {
            // Open cards are tried from the bottom of the column up, so the longest movable run is
            // offered first.
            if (!x->isOppened) {
                continue;
            }
            for (int d = 0; d < Board::TableauCount; ++d) {
                if (d == c) {
                    continue;
                }
                // The root of an empty column has no colour, so no king is hinted towards it.
                if (tops[d]->Rank - x->Rank == 1 && OppositeColours(*x, *tops[d])) {
                    hints.emplace_back(MoveKind::Move, x->Id, tops[d]->Id);
                    return hints;
                }
            }
        }
    }
    return hints;
}

bool MoveRules::HasPlayableStockCard(bool drawOne) {
    // Counts stock and waste together, so cards already turned are examined too.
    const int n = board.CountInZone(Board::DeckZoneIndex);
    if (n == 0) {
        return false;
    }
    // Ids first: GetUsefulTargets looks cards up, and the deck zone's list must not be walked meanwhile.
    std::vector<int> examined;
    if (drawOne) {
        for (int i = 0; i < n; ++i) {
            examined.push_back(board.Zones[Board::DeckZoneIndex].Cards[i].Id);
        }
    } else {
        // Picks the card that ends each group of three, and the last card whatever the remainder:
        // 7 cards give the indices 2, 5 and 6, a single card gives index 0.
        for (int i = -1; i < n - 1;) {
            i = std::min(i + 3, n - 1);
            examined.push_back(board.Zones[Board::DeckZoneIndex].Cards[i].Id);
        }
    }
    for (int id : examined) {
        if (!GetUsefulTargets(id).empty()) {
            return true;
        }
    }
    return false;
}

// Results keep the shuffled order of the candidates. A candidate is dropped when moving there
// would neither build a foundation, bring a deck card into play, uncover a card nor free a column.
std::vector<int> MoveRules::GetUsefulTargets(int cardId) {
    std::vector<int> result;
    std::vector<int> candidates = GetTargets(cardId);
    random.Shuffle(candidates);
    if (candidates.empty()) {
        return result;
    }
    std::vector<CardLocation> targets;
    targets.reserve(candidates.size());
    for (int id : candidates) {
        targets.push_back(board.Lookup(id));
    }
    const CardLocation card = board.Lookup(cardId);
    if (card.IsFoundationZone || card.InFoundation) {
        return result;
    }
    // Only a foundation that already holds a card is matched here; an ace going to an empty
    // foundation is added further down.
    if (card.InDeck || (card.InTableau && card.IsTop)) {
        for (const CardLocation& target : targets) {
            if (target.IsCard && target.InFoundation) {
                result.push_back(target.Id);
            }
        }
    }
    if (card.IsCard && card.Card->IsKing()) {
        // A king at the bottom of its column would only swap one empty column for another.
        if (card.Position == 0) {
            return result;
        }
        for (const CardLocation& target : targets) {
            if (target.IsTableauZone) {
                result.push_back(target.Id);
                break;
            }
        }
        return result;
    }
    if (card.IsCard && card.Card->IsAce()) {
        for (const CardLocation& target : targets) {
            if (target.IsFoundationZone) {
                result.push_back(target.Id);
                break;
            }
        }
    }
    if (card.InDeck) {
        for (const CardLocation& target : targets) {
            if (target.IsCard && target.InTableau) {
                result.push_back(target.Id);
            }
        }
    }
    if (!card.InTableau) {
        return result;
    }
    const CardLocation below = board.Lookup(card.ParentId);
    // The card below is already face up, so leaving it uncovers nothing; foundation targets found
    // earlier still count.
    if (below.IsCard && below.Card->IsOpened) {
        return result;
    }
    for (const CardLocation& target : targets) {
        if (target.IsCard && target.InTableau) {
            result.push_back(target.Id);
        }
    }
    return result;
}
