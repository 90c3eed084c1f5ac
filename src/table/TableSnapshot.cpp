// The table as data: the card list for the dump, the layout written into the saved game, the restore
// operations of a saved game, and the medal of the month.
#include "table/SolitaireStageViewHelperClass.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "daily/CalendarStore.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "table/CardHeader.h"
#include "table/CardItem.h"
#include "table/PileWalk.h"

// Works in two passes: the first walks the piles to note each card's root and index, the second
// builds the list. The result therefore follows the registry's order, not the order of cards in a
// pile.
std::vector<CardInfo> SolitaireStageViewHelperClass::GetCardInfos() {
    std::vector<CardInfo> infos;
    infos.reserve(registry_.size());
    // One walk per pile gives every card its place.
    std::unordered_map<const CardItem*, std::pair<CardItem*, int>> places;
    for (CardItem* root : registry_) {
        if (!root->isRoot) {
            continue;
        }
        const std::vector<CardItem*> pile = root->getChildCardsList();
        // The deck pile with zone index 0 is numbered from the other end: of five cards the first
        // in the list gets 4 and the last gets 0. Other piles, the remaining deck pile included,
        // count upward from 0.
        const bool fromTop = root->isDeck && root->debugZoneIndex == 0;
        for (size_t i = 0; i < pile.size(); ++i) {
            places[pile[i]] = {root, fromTop ? static_cast<int>(pile.size() - 1 - i) : static_cast<int>(i)};
        }
    }
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            continue;
        }
        // Must come before Rank and Suit are copied below.
        item->CheckRankAndSuit();
        const auto place = places.find(item);
        // A card that no pile walk reached takes its root from its own links and is listed with
        // index -1.
        CardItem* root = place != places.end() ? place->second.first : item->getRootItem();
        CardInfo info;
        info.Id = item->Id;
        info.Open = item->isOppened;
        info.Rank = static_cast<::Rank>(item->Rank);
        info.Suit = static_cast<::Suit>(item->Suit);
        info.Zone =
            root->isFoundation ? ZoneKind::Foundation : (root->isDeck ? ZoneKind::Deck : ZoneKind::Tableu);
        info.ZoneIndex = root->debugZoneIndex;
        info.InStackIndex = place != places.end() ? place->second.second : -1;
        infos.push_back(info);
    }
    return infos;
}

// Rewrites the card groups from scratch; without the clearing, every save would add to the groups
// of the last. A root that is missing or has no CardHeader adds no group.
void SolitaireStageViewHelperClass::SaveAllCardInMatch() {
    if (savedGame == nullptr) {
        return;
    }
    savedGame->ClearDataGroup();
    std::vector<CardItem*> roots(tableuStacks.begin(), tableuStacks.end());
    roots.insert(roots.end(), foundationStacks.begin(), foundationStacks.end());
    roots.push_back(stockStack);
    roots.push_back(containerStack);
    for (CardItem* root : roots) {
        if (root == nullptr) {
            continue;
        }
        if (auto* header = root->GetComponent<CardHeader>()) {
            savedGame->AddDataGroup(header->GetAllChildCard());
        }
    }
}

void SolitaireStageViewHelperClass::ResetDeckForResume() {
    if (containerStack != nullptr) {
        const std::vector<CardItem*> waste = containerStack->getChildCardsList();
        // Lays all but the last two waste cards flat: of five, the first three go to zero and two
        // keep their place. Written as i + 2 because size() - 2 would wrap to a huge number for a
        // waste of none or one.
        for (size_t i = 0; i + 2 < waste.size(); ++i) {
            waste[i]->rect().SetLocalPosition({0, 0, 0});
        }
    }
    if (stockStack != nullptr) {
        for (CardItem* card : stockStack->getChildCardsList()) {
            card->openCard(false);
        }
    }
}

// Returns false, with the table untouched, for an unknown id, a root as the card, or a card laid
// on itself.
bool SolitaireStageViewHelperClass::PlaceCardForResume(int cardId, int onId, bool faceUp) {
    CardItem* card = FindItem(cardId);
    CardItem* target = FindItem(onId);
    if (card == nullptr || target == nullptr || card->isRoot || card == target) {
        return false;
    }
    // Refused here because attachCard throws in this case.
    if (table_view::RestsOn(target, card)) {
        return false;
    }
    if (target->hasChildCard() && target->childCard() != card) {
        // Something else lies there: lay the card on the pile's top instead of splitting it.
        target = target->getChildestItem();
        // The card is already the top of that pile, so there is nothing to lay it on.
        if (target == card) {
            return false;
        }
    }
    // Without animation no arrival is left pending, so the next restore step finds this card
    // already in place.
    MoveCard(card, target, false);
    card->openCard(faceUp);
    return true;
}

// Hands the id back if it names a pile's root; a plain card or an unknown id gives -1.
int SolitaireStageViewHelperClass::PileRootId(int groupId) const {
    const CardItem* item = FindItem(groupId);
    return item != nullptr && item->isRoot ? groupId : -1;
}

void SolitaireStageViewHelperClass::SaveMedalCurrentMonth() {
    const GameSettings& settings = GameSettings::Instance();
    platform::PlayerPrefs::SetInt(
        CalendarStore::DayValueKey(settings.calendarGameDay - 1, settings.calendarGameMonth,
                                   settings.calendarGameYear),
        1);
}

int SolitaireStageViewHelperClass::TurnUpColumnTops() {
    int turned = 0;
    for (CardItem* root : tableuStacks) {
        CardItem* top = root->getChildestItem();
        // In an empty column the topmost item is the root itself, which must not be turned.
        if (top != root && !top->isOppened) {
            top->openCard(true);
            ++turned;
        }
    }
    return turned;
}
