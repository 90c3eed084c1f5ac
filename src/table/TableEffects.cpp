// Card motion the player watches without acting: turning over, the move hint, the shake, the highlight.
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/ITableHud.h"

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool up) {
    // The last request decides: an undo's turn down right after a move's turn up wins over the turn-over
    // still to come or under way.
    const int request = ++card->turnRequests;
    // Only a closed card turning up is delayed and animated. Turning down, or up when already
    // open, takes effect at once.
    if (up && !card->isOppened) {
        const float delay = GameSettings::Instance().isSolutionMode ? 0.23f : 0.02f;
        // The request number goes along to be compared after the wait: if this turn up is number 4
        // and an undo makes number 5, the routine finds 5 and leaves the card alone.
        StartRoutine(TurnLater(platform::Ref<CardItem>(card), delay, request));
        return;
    }
    // Stopped first, or a flip under way could go on and change the face set here.
    card->StopFlip();
    card->openCard(up);
}

platform::Routine SolitaireStageViewHelperClass::TurnLater(platform::Ref<CardItem> card, float delay,
                                                           int request) {
    // Counted down however the routine ends, stopped with its owner included.
    struct Pending {
        int& count;
        explicit Pending(int& c) : count(c) { ++count; }
        ~Pending() { --count; }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    Pending pending(pendingTurns);
    co_await platform::WaitSeconds(delay);
    // The card may have been destroyed during the wait, so the reference is tested before its
    // counter is read.
    if (card && card->turnRequests == request) {
        card->openCardAnim(true);
    }
}

platform::Routine SolitaireStageViewHelperClass::EnableActionsLater(float delay) {
    co_await platform::WaitSeconds(delay);
    if (hud != nullptr) {
        hud->VisibleButtonsAction(true);
    }
}

// Shows a move without making it: no parent link is changed here, so on arrival the card is set
// back at its offset over the parent it still has.
void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* card, CardItem* target) {
    card->allowClick(false);
    BringStackToFront(card);
    if (hud != nullptr) {
        hud->VisibleButtonsAction(false);
    }
    // Brings the buttons back after 0.2 seconds even if the glide takes longer or its arrival is
    // never reported; the arrival enables them as well.
    StartRoutine(EnableActionsLater(0.2f));
    auto* move = card->GetComponent<CardMove>();
    platform::Ref<CardItem> ref(card);
    auto arrive = [this, ref] {
        if (!ref) {
            return;
        }
        CardItem* c = ref.Get();
        if (CardItem* below = c->getParentCard()) {
            setOffset(c, below, GetChildOffset(below));
        }
        c->allowClick(true);
        RefreshWasteClicks(c);
        if (hud != nullptr) {
            hud->VisibleButtonsAction(true);
        }
    };
    // Without a mover the ending runs at once, or the card would be left unable to take clicks.
    if (move == nullptr) {
        arrive();
        return;
    }
    move->Move(card->Id, &card->rect(), &target->rect(), GetChildOffset(target), std::move(arrive));
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    if (auto* shaker = card->GetComponent<CardShakerAnim>()) {
        shaker->Shake();
    }
}

void SolitaireStageViewHelperClass::HighlightCard(CardItem* card) {
    blinkStack(card, true);
}

// Adds the card and the cards lying on it to the highlighted list. Duplicates are not filtered, so
// a second call lists them again. A null card throws whichever way the flag is set.
void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool on) {
    if (card == nullptr) {
        throw std::runtime_error("Can't blink card is null!");
    }
    if (!on) {
        return;
    }
    highlightedCards.emplace_back(card);
    for (CardItem* above : card->getChildCardsList()) {
        highlightedCards.emplace_back(above);
    }
}

void SolitaireStageViewHelperClass::UnblinkAll() {
    const bool broken =
        std::any_of(highlightedCards.begin(), highlightedCards.end(),
                    [](const platform::Ref<CardItem>& ref) { return !ref || ref->IsDestroyed(); });
    // A card destroyed while highlighted is only logged; the list is emptied either way, so no
    // dead reference is carried over.
    if (broken) {
        platform::Log::Error("Detected null reference in blink cards. List forced cleared!");
    }
    highlightedCards.clear();
}
