/*
 * Plays fifty random clicks and drags on a dealt table and, after each one, compares the piles on
 * screen with those of the logic and checks that the cards lie at rest. Fixed seeds let a failing
 * run be repeated.
 */
#include <random>

#include "TableFixture.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::Vector2;

namespace {

// Every card rests at its parent's child offset, and no card is left outside a pile.
void ExpectSettledLayout(SolitaireStageViewHelperClass& view, int action) {
    for (const auto& [id, item] : view.cardsById) {
        // Roots are the piles themselves and have no parent to rest on.
        if (item->isRoot) {
            continue;
        }
        ASSERT_NE(item->parentCard, nullptr) << "card " << id << " on no pile after action " << action;
        // The parent is recorded twice, as a card link and in the scene tree; a move that updates
        // only one of them is caught here.
        ASSERT_EQ(item->getParentCard(), item->ParentItem()) << "links and scene differ for card " << id;
        const Vector2 offset = SolitaireStageViewHelperClass::GetChildOffset(item->ParentItem());
        const platform::Vector3 at = item->rect().LocalPosition();
        EXPECT_NEAR(at.x, offset.x, 0.01f) << "card " << id << " after action " << action;
        EXPECT_NEAR(at.y, offset.y, 0.01f) << "card " << id << " after action " << action;
    }
}

}  // namespace

TEST_F(TableFixture, RandomPressesAndDragsKeepTheTableInStepWithTheLogic) {
    Deal(ShuffledDeck(77));
    std::mt19937 random(77);
    std::uniform_real_distribution<float> x(0, static_cast<float>(Width));
    // Free drops land between 35 and 90 percent of the height: 350 to 900 if it were 1000.
    std::uniform_real_distribution<float> y(static_cast<float>(Height) * 0.35f,
                                            static_cast<float>(Height) * 0.9f);
    const auto cardPoint = [&]() {
        std::vector<CardItem*> items;
        for (const auto& [id, item] : view->cardsById) {
            items.push_back(item);
        }
        std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
        CardItem* item = items[pick(random)];
        // A card with another on it is pressed on its visible part, since its centre may belong to
        // the card above.
        return item->ParentItem() != nullptr && item->hasChildCard() ? VisiblePoint(item) : Center(item);
    };
    for (int action = 0; action < 50; ++action) {
        switch (action % 3) {
            case 0:
                harness->Click(cardPoint());
                break;
            case 1:
                harness->Drag(cardPoint(), cardPoint(), 6);
                break;
            default:
                harness->Drag(cardPoint(), {x(random), y(random)}, 6);
                break;
        }
        Settle();
        // Stops at the first difference, because later actions would only build on the wrong
        // state.
        ASSERT_EQ(ViewInfos(), LogicInfos()) << "after action " << action;
        ExpectSettledLayout(*view, action);
    }
    // Guards against a run in which the presses hit nothing and the comparisons hold trivially.
    EXPECT_GT(game->history.size(), 5u) << "the actions moved cards";
}
