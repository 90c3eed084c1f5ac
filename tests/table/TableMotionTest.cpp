/*
 * Checks how cards travel across the table and where its piles stand: the time chosen for a
 * movement kind, the damping step itself, the hand-off of shared objects to the cards, a move
 * replaced halfway, and the room between piles in four layouts. Most tests share the fixture's
 * view and harness and run in the order deal, act, step or settle, then read positions. The
 * damping test needs no table, because it keeps position and velocity in its own variables.
 */
#include <string>
#include <vector>
#include "TableFixture.h"
#include "content/stage/TableLayoutNumbers.h"
#include "platform/RectTransform.h"

#include "table/BetweenDistanceCard.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/CardTouchHandler.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::Vector3;

TEST_F(TableFixture, EachMovementKindSelectsItsOwnSmoothingTime) {
    SmoothMovementManager* manager = SmoothMovementManager::instance();
    ASSERT_NE(manager, nullptr);
    const std::pair<MovementKind, float> kinds[] = {
        {MovementKind::Deal, table_layout::SpeedDeal},
        {MovementKind::Deck, table_layout::SpeedDeck},
        {MovementKind::Move, table_layout::SpeedMove},
        {MovementKind::Undo, table_layout::SpeedUndo},
        {MovementKind::Hint, table_layout::SpeedHint},
        {MovementKind::AutoComplete, table_layout::SpeedAutoComplete},
        {MovementKind::Solution1x, table_layout::SpeedSolution1x},
        {MovementKind::Solution2x, table_layout::SpeedSolution2x},
        {MovementKind::Solution3x, table_layout::SpeedSolution3x},
    };
    // The kinds are selected one after another on the one shared manager, so the time left by the
    // previous row has to be replaced for the next check to pass.
    for (const auto& [kind, seconds] : kinds) {
        manager->SetMovingSpeed(kind);
        EXPECT_EQ(manager->currentSpeedType, kind);
        EXPECT_FLOAT_EQ(manager->GetSmoothSpeed(), seconds) << static_cast<int>(kind);
    }
    // The loop ends with Solution3x selected, so that is the time which must survive here.
    // Reordering the rows above changes the expected value.
    manager->SetMovingSpeed(9);
    EXPECT_FLOAT_EQ(manager->GetSmoothSpeed(), table_layout::SpeedSolution3x)
        << "an unknown kind keeps the time";
    // These are durations: a faster playback needs a smaller number. The order is checked when the
    // test is compiled.
    static_assert(table_layout::SpeedSolution1x > table_layout::SpeedSolution2x &&
                  table_layout::SpeedSolution2x > table_layout::SpeedSolution3x);
}

TEST(CardMoveSmoothing, ApproachesWithoutOvershootAndStopsAtTheTarget) {
    Vector3 velocity{0, 0, 0};
    Vector3 at{0, 0, 0};
    const Vector3 target{300, -120, 0};
    float last = Vector3::Distance(at, target);
    int steps = 0;
    // The start is about 323 units away. The cap of 200 steps turns a damping that never converges
    // into a failed count below instead of an endless loop.
    while (Vector3::Distance(at, target) >= 5 && steps < 200) {
        // The velocity is passed by reference and carried from step to step; starting each step
        // from zero would give a different, slower curve.
        at = CardMove::SmoothDamp(at, target, velocity, 0.06f, 1.0f / 45);
        const float d = Vector3::Distance(at, target);
        EXPECT_LE(d, last + 1e-3f);
        // Distance alone can miss an overshoot, as a point slightly past the target may still be
        // nearer than before. Since x runs from 0 up to 300, exceeding 300 shows it.
        EXPECT_LE(at.x, target.x + 1e-3f) << "passed the target";
        last = d;
        ++steps;
    }
    // About three smoothing times at 45 frames a second.
    EXPECT_GE(steps, 5);
    // 3 x 0.06 s x 45 gives about 8 steps, so 5 to 14 leaves room on both sides.
    EXPECT_LE(steps, 14);
    // A step that would pass the target lands on it, at rest.
    velocity = {5000, 0, 0};
    // One unit is left, but 5000 units a second over 0.1 s would carry the card far beyond it. The
    // velocity must be cleared as well, or the next step would start with that speed.
    const Vector3 landed = CardMove::SmoothDamp({299, 0, 0}, {300, 0, 0}, velocity, 0.06f, 0.1f);
    EXPECT_EQ(landed, (Vector3{300, 0, 0}));
    EXPECT_EQ(velocity, (Vector3{0, 0, 0}));
}

// The parts reach their own table through what they were handed, not through the scene's globals: a
// part left without its hand-off would fall back to defaults (another speed, an upright column, no shake).
TEST_F(TableFixture, EveryPartOfTheTableIsHandedItsOwnViewDeckAndMovementManager) {
    Deal(ShuffledDeck(41));
    ASSERT_NE(view->movementManager, nullptr);
    ASSERT_NE(view->deckContainer, nullptr);
    EXPECT_EQ(view->deckContainer->view, view);
    for (CardItem* root : view->tableuStacks) {
        auto* spacing = root->GetComponent<BetweenDistanceCard>();
        ASSERT_NE(spacing, nullptr);
        EXPECT_EQ(spacing->view, view) << "column " << root->debugZoneIndex;
    }
    int cards = 0;
    // Samples the stock and the shortest and longest columns, so both stock cards and dealt cards
    // are looked at.
    for (CardItem* root : {view->stockStack, view->tableuStacks[0], view->tableuStacks[6]}) {
        for (CardItem* card : root->getChildCardsList()) {
            ++cards;
            EXPECT_EQ(card->view, view) << card->Id;
            ASSERT_NE(card->GetComponent<CardMove>(), nullptr);
            EXPECT_EQ(card->GetComponent<CardMove>()->manager, view->movementManager) << card->Id;
            auto* touch = card->GetComponent<CardTouchHandler>();
            ASSERT_NE(touch, nullptr);
            EXPECT_EQ(touch->view, view) << card->Id;
            EXPECT_EQ(touch->deck, view->deckContainer) << card->Id;
        }
    }
    // 28 of the 52 cards go to the columns and 24 stay in the stock; the first column holds 1 and
    // the seventh 7. Without this count, empty lists would let the checks above pass unseen.
    EXPECT_EQ(cards, 24 + 1 + 7);
}

TEST_F(TableFixture, ACardMovedTwiceToOnePlaceArrivesOnceAndRunsOnlyTheSecondAction) {
    Deal(ShuffledDeck(40));
    CardItem* card = view->stockStack->getChildestItem();
    CardMove* move = card->GetComponent<CardMove>();
    CardItem* target = view->tableuStacks[0]->getChildestItem();
    int first = 0;
    int second = 0;
    move->Move(card->Id, &card->rect(), &target->rect(), {0, -90}, [&first] { ++first; });
    harness->Step(2);
    // Sent while the first move is two frames old. The card still reaches the place both moves
    // name, yet the first action must be dropped with the move it belonged to.
    move->Move(card->Id, &card->rect(), &target->rect(), {0, -90}, [&second] { ++second; });
    Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The offset is in the target's local units, so it is converted to world space before it is
    // compared with the card's world position.
    const platform::Vector2 place = target->rect().TransformPoint({0, -90});
    EXPECT_NEAR(card->rect().Position().x, place.x, 0.01f);
    EXPECT_NEAR(card->rect().Position().y, place.y, 0.01f);
}

TEST_F(TableFixture, NoPileOrWasteFanOverlapsAnotherInAnyLayout) {
    struct Layout {
        bool portrait;
        bool leftHand;
    };
    for (const Layout layout :
         {Layout{true, false}, Layout{true, true}, Layout{false, false}, Layout{false, true}}) {
        // As the orientation adapter does: the places, then the card scale.
        ApplyTableAnchors(*view, layout.portrait, layout.leftHand);
        view->ScaleCard(layout.portrait);
        harness->Step(1);
        struct Box {
            std::string name;
            platform::Rect rect;
        };
        std::vector<Box> boxes;
        // Corner 0 gives the origin, and the difference to corner 2 gives width and height. The
        // fan is in local units and is scaled to world units: a fan of 100 at scale 0.5 widens the
        // box by 50, to the right only.
        auto add = [&boxes](const std::string& name, const CardItem* root, float fanUnits) {
            platform::Vector2 corners[4];
            root->rect().GetWorldCorners(corners);
            const float unit = root->rect().LossyScale().x;
            boxes.push_back({name,
                             {corners[0].x, corners[0].y, corners[2].x - corners[0].x + fanUnits * unit,
                              corners[2].y - corners[0].y}});
        };
        for (size_t i = 0; i < 4; ++i) {
            add("foundation " + std::to_string(i + 1), view->foundationStacks[i], 0);
        }
        for (size_t i = 0; i < 7; ++i) {
            add("column " + std::to_string(i + 1), view->tableuStacks[i], 0);
        }
        add("stock", view->stockStack, 0);
        // The box reaches two fan steps beyond the pile itself.
        add("waste and its fan", view->containerStack, 2 * table_layout::WasteFan);
        // Starting b after a compares each pair once and no box with itself: 13 boxes make 78
        // pairs.
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const platform::Rect& p = boxes[a].rect;
                const platform::Rect& q = boxes[b].rect;
                // The comparisons are strict, so boxes that only share an edge pass: one ending at
                // x = 100 and another starting at 100 do not overlap.
                const bool overlap = p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height &&
                                     q.y < p.y + p.height;
                EXPECT_FALSE(overlap) << boxes[a].name << " and " << boxes[b].name << " in "
                                      << (layout.portrait ? "portrait" : "landscape")
                                      << (layout.leftHand ? ", left hand" : ", right hand");
            }
        }
        // The side edges of the screen are checked in portrait only.
        if (layout.portrait) {
            for (const Box& box : boxes) {
                EXPECT_GE(box.rect.x, 0) << box.name;
                EXPECT_LE(box.rect.x + box.rect.width, static_cast<float>(Width)) << box.name;
            }
        }
    }
    // The loop ends in landscape, left hand; this puts the view back into portrait, right hand.
    ApplyTableAnchors(*view, true, false);
    view->ScaleCard(true);
}
