/*
 * Respaces a column shortly after a check is requested, provided its card count differs from
 * lastCount. It measures the wanted spacing, shrinks it to the room the view reports, then moves
 * the cards.
 */
#include "table/BetweenDistanceCard.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Tween.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

std::pair<float, float> BetweenDistanceCard::FitShares(float closedRun, float openRun, float room) {
    if (room < 0 || closedRun + openRun <= room) {
        return {1.0f, 1.0f};
    }
    // Face-down cards close up first, down to a floor, so that the face-up run stays readable.
    constexpr float closedFloor = 0.4f;
    // With runs of 100 closed and 200 open, room 250 gives shares 0.5 and 1; room 200 hits the
    // floor and gives 0.4 and 0.8.
    const float closed =
        closedRun > 0 ? std::clamp((room - openRun) / closedRun, closedFloor, 1.0f) : 1.0f;
    const float open = openRun > 0 ? (room - closed * closedRun) / openRun : 0.0f;
    // Face-up cards are never squeezed harder than face-down ones. With the same runs and room
    // 100, open would be 0.3, below 0.4, so both get 100 / 300, about 0.33.
    if (openRun <= 0 || open < closed) {
        const float both = std::max(0.0f, room / (closedRun + openRun));
        return {both, both};
    }
    return {closed, std::min(open, 1.0f)};
}

int BetweenDistanceCard::CountItems() const {
    auto* root = GetComponent<CardItem>();
    if (root == nullptr) {
        return 0;
    }
    return 1 + static_cast<int>(root->getChildCardsList().size());
}

void BetweenDistanceCard::Start() {
    StartRoutine(RememberCount());
}

platform::Routine BetweenDistanceCard::RememberCount() {
    co_await platform::WaitSeconds(1.0f);
    lastCount = CountItems();
}

void BetweenDistanceCard::CheckDistanceCard(bool reset) {
    // A new request replaces one still waiting, so a burst of calls leads to a single respacing.
    if (pending_) {
        StopRoutine(pending_);
        pending_ = {};
    }
    if (reset) {
        // The count includes the root and is at least 1, so 0 forces a respacing even with the
        // same cards.
        lastCount = 0;
    }
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    pending_ = StartRoutine(Respace());
}

platform::Routine BetweenDistanceCard::Respace() {
    co_await platform::WaitSeconds(0.1f);
    // The wait is over and the rest runs without pausing, so there is nothing left for
    // CheckDistanceCard to stop.
    pending_ = {};
    auto* root = GetComponent<CardItem>();
    if (root == nullptr) {
        co_return;
    }
    std::vector<CardItem*> items{root};
    for (CardItem* card : root->getChildCardsList()) {
        items.push_back(card);
    }
    const int n = static_cast<int>(items.size());
    if (n == lastCount) {
        co_return;
    }
    lastCount = n;
    if (n < 3) {
        co_return;
    }
    const bool loaded = view == nullptr || view->IsLoaded();
    const bool vertical = view == nullptr || view->IsVertical();
    const float ratio = SolitaireStageViewHelperClass::RatioResolution();
    // Subtree positions 2 .. n-1 (1-based): every card above the first one on the root.
    std::vector<std::pair<bool, float>> steps;
    float closedRun = 0;
    float openRun = 0;
    for (int i = 2; i < n; ++i) {
        const CardItem* card = items[static_cast<size_t>(i)];
        const CardItem* below = items[static_cast<size_t>(i - 1)];
        // The first face-up card on a face-down one also counts as closed, because the card below
        // shows only its back.
        const bool closed = !card->isOppened || !below->isOppened;
        const float spacing = closed ? root->offsetForAllChilds.y : root->offsetForAllChildsOpened.y;
        const float d = CardItem::OffSetChildCard(n, closed, vertical, ratio, spacing);
        // Offsets are negative going down, so subtracting them builds the positive sums FitShares
        // expects.
        steps.emplace_back(closed, d);
        (closed ? closedRun : openRun) -= d;
    }
    // The column's last card ends above the HUD's bottom panel and the banner.
    const auto [closedShare, openShare] =
        FitShares(closedRun, openRun, view != nullptr ? view->ColumnRoom(root) : -1.0f);
    for (int i = 2; i < n; ++i) {
        CardItem* card = items[static_cast<size_t>(i)];
        // steps starts at card 2, hence i - 2: with n = 5, cards 2, 3 and 4 use entries 0, 1 and
        // 2.
        const auto [closed, spacing] = steps[static_cast<size_t>(i - 2)];
        const float d = spacing * (closed ? closedShare : openShare);
        if (closed) {
            card->offsetForAllChilds = {0, d};
        } else {
            card->offsetForAllChildsOpened = {0, d};
        }
        if (loaded) {
            platform::Tween::MoveAnchored(&card->rect(), {0, d}, 0.1f)->SetEase(platform::Ease::Linear);
        } else {
            card->rect().SetLocalPosition({0, d, 0});
        }
    }
}
