/*
 * Checks where cards lie and how they get there: the two spacing calculations on their own, then
 * deals, taps, drags, stock turns, shakes, undo and restart on a real table. Positions are
 * compared in screen pixels, so layout units are first multiplied by the root's lossy scale. The
 * closing check in many tests is that the view's card list equals the logic's. It holds only where
 * moves went through the game's commands or a restart has realigned the two, since calls made
 * directly on the stage move the view alone.
 */
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "TableFixture.h"
#include "content/stage/TableLayoutNumbers.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"

using platform::Vector2;

namespace {

float Dist(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b);
}

}  // namespace

TEST(ColumnSpacing, LongColumnsCompressEvenlyAndNeverWiden) {
    struct Case {
        int count;
        bool closed;
        bool vertical;
        float ratio;
        float expected;
        float spacing = 0;  // none: the table's, by closed
    };
    // The compressed rows fit spacing × k / count, where k depends on orientation, ratio and face.
    // Open landscape cards at 11 give -90 × 9.9 / 11 = -81, and open portrait cards at ratio 1.33
    // give -90 × 14.3 / 15 = -85.8. At 14 the same factor would be 14.3 / 14, above 1, so the
    // spacing stays at -90.
    const Case cases[] = {
        {10, true, false, 1.78f, -40},      {10, false, false, 1.78f, -90},  // short: defaults anywhere
        {11, true, false, 1.78f, -16.364f}, {11, false, false, 1.78f, -81},  // landscape compresses at 11
        {11, true, true, 1.33f, -23.636f},  {11, false, true, 1.33f, -90},   // open would widen: capped
        {15, false, true, 1.33f, -85.8f},   {14, false, true, 1.33f, -90},
        {20, true, true, 1.78f, -40},       {20, false, true, 1.78f, -90},  // tall portrait never compresses
        {21, false, true, 1.78f, -90},
        // Another root spacing: kept by a short column, compressed from and capped by in a long one.
        {10, false, false, 1.78f, -100, -100}, {11, false, false, 1.78f, -90, -100},
        {11, true, false, 1.78f, -20.455f, -50}, {15, false, true, 1.33f, -95.333f, -100},
        {14, false, true, 1.33f, -100, -100},
    };
    for (const Case& c : cases) {
        // Zero stands for a spacing not given, so a real spacing of zero cannot be written as a
        // case.
        const float spacing = c.spacing != 0 ? c.spacing
                                             : (c.closed ? table_layout::TableuClosedOffset.y
                                                         : table_layout::TableuOpenOffset.y);
        EXPECT_NEAR(CardItem::OffSetChildCard(c.count, c.closed, c.vertical, c.ratio, spacing), c.expected,
                    0.01f)
            << "count " << c.count << " closed " << c.closed << " vertical " << c.vertical << " ratio "
            << c.ratio << " spacing " << spacing;
    }
}

TEST(ColumnSpacing, AColumnTooLongForItsRoomClosesUpItsFaceDownCardsFirst) {
    struct Case {
        float closedRun, openRun, room;
        float closedShare, openShare;
    };
    // With runs of 240 and 1080 in a room of 1200, the 120 too many come off the closed run: 120 /
    // 240 = 0.5. In 1000 the closed run stops at 0.4, which is 96, and the open run gets 904 /
    // 1080 = 0.837. With 240 and 90 in 100 that floor would leave the open run 4 / 90, less than
    // 0.4, so both take 100 / 330 = 0.303.
    const Case cases[] = {
        {240, 1080, -1, 1, 1},           // unbounded
        {240, 1080, 1320, 1, 1},         // fits exactly
        {240, 1080, 1200, 0.5f, 1},      // the face-down run alone gives way
        {240, 1080, 1000, 0.4f, 0.837f}, // face-down at its floor, then the face-up run
        {240, 90, 100, 0.303f, 0.303f},  // face-up would close up more than face-down: evenly
        {240, 0, 60, 0.25f, 0.25f},      // no face-up run: below the floor, evenly
        {240, 1080, 0, 0, 0},            // no room at all
    };
    for (const Case& c : cases) {
        const auto [closed, open] = BetweenDistanceCard::FitShares(c.closedRun, c.openRun, c.room);
        EXPECT_NEAR(closed, c.closedShare, 0.001f) << c.closedRun << " " << c.openRun << " in " << c.room;
        EXPECT_NEAR(open, c.openShare, 0.001f) << c.closedRun << " " << c.openRun << " in " << c.room;
        // A negative room means no limit, so there is no sum to check in that case.
        if (c.room >= 0) {
            EXPECT_LE(closed * c.closedRun + open * c.openRun, c.room + 0.01f);
        }
    }
}

TEST_F(TableFixture, ANewDealLaysTheColumnsAndLeavesTwentyFourInTheStockInListOrder) {
    Deal(ShuffledDeck(7));
    const std::vector<Card> list = game->logic.GetInitialCards();
    ASSERT_EQ(list.size(), 52u);
    for (int column = 0; column < 7; ++column) {
        const std::vector<CardItem*> pile =
            view->tableuStacks[static_cast<size_t>(column)]->getChildCardsList();
        ASSERT_EQ(static_cast<int>(pile.size()), column + 1) << "column " << column + 1;
        // Only the last card of a column, where row equals column, is face up.
        for (int row = 0; row <= column; ++row) {
            EXPECT_EQ(pile[static_cast<size_t>(row)]->isOppened, row == column) << "column " << column + 1;
        }
    }
    // Taken from the top of the stock column by column: the stock keeps list[28..51], list[28] on top.
    std::vector<int> expectedStock;
    // Walks from the bottom of the stock to its top, as PileIds does. The unsigned index stops at
    // 28, the 1 + 2 + ... + 7 cards already dealt, and so cannot wrap below zero.
    for (size_t i = 51; i >= 28; --i) {
        expectedStock.push_back(list[i].Id);
    }
    EXPECT_EQ(PileIds(view->stockStack), expectedStock);
    for (CardItem* card : view->stockStack->getChildCardsList()) {
        EXPECT_FALSE(card->isOppened);
    }
    EXPECT_TRUE(view->containerStack->getChildCardsList().empty());
    EXPECT_EQ(ViewInfos(), LogicInfos());

    // Every card came to rest where its column puts it: the root's place plus the offsets below it.
    const CardItem* root = view->tableuStacks[6];
    const float scale = root->rect().LossyScale().y;
    const Vector2 rootAt = root->rect().Position();
    const std::vector<CardItem*> pile = root->getChildCardsList();
    EXPECT_NEAR(pile.front()->rect().Position().y, rootAt.y, 0.5f);
    // Seven cards have six gaps, all of the closed 40 units because the lower card of each is face
    // down: 240 units in total.
    EXPECT_NEAR(pile.back()->rect().Position().y, rootAt.y - 6 * 40 * scale, 0.5f);
    EXPECT_NEAR(pile.back()->rect().Position().x, rootAt.x, 0.5f);
}

TEST_F(TableFixture, ATapOnAFaceUpCardIsReportedWithTheCardBelowIt) {
    Deal(ShuffledDeck(11));
    CardItem* top = Top(6);
    // Read before the click, because the game's answer may move the card onto another parent.
    const int below = top->ParentItem()->Id;
    harness->Click(Center(top));
    ASSERT_EQ(game->taps.size(), 1u);
    EXPECT_EQ(game->taps[0].cardId, top->Id);
    EXPECT_EQ(game->taps[0].parentId, below);
    EXPECT_FALSE(game->taps[0].isAuto);
    EXPECT_GE(game->userActions, 1);

    // A face-down card only counts as a user action.
    const int actions = game->userActions;
    CardItem* hidden = view->tableuStacks[6]->getChildCardsList()[2];
    // The card's centre is covered by the cards above it, so the press goes to the strip that
    // still shows.
    harness->Click(VisiblePoint(hidden));
    EXPECT_EQ(game->taps.size(), 1u);
    EXPECT_EQ(game->userActions, actions + 1);
}

TEST_F(TableFixture, ADragBetweenTwoColumnsReportsBothTopsNearestFirstAndMovesTheCard) {
    std::vector<Card> deck = ShuffledDeck(3);
    // The deck is dealt column by column, so indexes 0, 2 and 5 are the last cards, and thus the
    // open tops, of columns 1, 2 and 3.
    PutAt(deck, 5, 1, 0);   // column 1: five of Hearts
    PutAt(deck, 6, 3, 2);   // column 2 top: six of Spades
    PutAt(deck, 13, 0, 5);  // column 3 top: king of Diamonds
    Deal(deck);
    CardItem* five = Top(0);
    CardItem* six = Top(1);
    CardItem* king = Top(2);
    ASSERT_EQ(five->Rank, 5);
    ASSERT_EQ(six->Rank, 6);
    const Vector2 a = Center(six);
    const Vector2 b = Center(king);
    // A third of the way from column 2 to column 3.
    const Vector2 drop = a + (b - a) * 0.33f;
    harness->Press(Center(five));
    // The card's centre moves along with the drag, so each step covers i/10 of the distance still
    // left, and the tenth covers all of it.
    for (int i = 1; i <= 10; ++i) {
        harness->MoveTo(Center(five) + (drop - Center(five)) * (static_cast<float>(i) / 10));
    }
    // The picked-up pile is drawn above every other pile while it is dragged.
    const platform::GameObject& helper = view->Owner();
    // Later siblings are drawn over earlier ones, so the dragged column must be the last child.
    EXPECT_EQ(view->tableuStacks[0]->Owner().SiblingIndex(), helper.ChildCount() - 1);
    EXPECT_LT(Vector2::Distance(Center(five), drop), 1.0f) << "the card follows the pointer";
    harness->Screenshot(std::filesystem::temp_directory_path() / "table_drag.png");
    harness->Release(drop);
    ASSERT_EQ(game->drops.size(), 1u);
    EXPECT_EQ(game->drops[0].cardId, five->Id);
    // The five was alone in its column, so its parent is the column root.
    EXPECT_EQ(game->drops[0].parentId, view->tableuStacks[0]->Id);
    // At 0.33 of the way the six is about a third of a pitch away and the king two thirds: both
    // are in reach, the six first. A red five on a black six is legal, so the game takes that one.
    EXPECT_EQ(game->drops[0].nearIds, (std::vector<int>{six->Id, king->Id}));
    EXPECT_TRUE(game->taps.empty());
    Settle();
    EXPECT_EQ(five->ParentItem(), six);
    // The landed card hangs one open spacing, 90 units, below the six.
    EXPECT_NEAR(Center(five).y, Center(six).y - 90 * six->rect().LossyScale().y, 1.0f);
    EXPECT_NEAR(Center(five).x, Center(six).x, 1.0f);
    EXPECT_TRUE(view->tableuStacks[0]->getChildCardsList().empty());
    EXPECT_EQ(ViewInfos(), LogicInfos());
}

TEST_F(TableFixture, ADropFarFromEveryPileReportsNothingNearAndTheCardSnapsBack) {
    Deal(ShuffledDeck(5));
    CardItem* card = Top(3);
    CardItem* below = card->ParentItem();
    const Vector2 home = Center(card);
    // The middle of the window's bottom edge, out of reach of every pile.
    harness->Drag(home, {Width * 0.5f, 40}, 10);
    ASSERT_EQ(game->drops.size(), 1u);
    EXPECT_TRUE(game->drops[0].nearIds.empty());
    EXPECT_EQ(game->drops[0].parentId, below->Id);
    // Two frames are enough because the game returns a refused card without animation.
    harness->Step(2);
    EXPECT_EQ(card->ParentItem(), below);
    EXPECT_LT(Dist(Center(card), home), 0.5f);
    EXPECT_EQ(ViewInfos(), LogicInfos());
}

TEST_F(TableFixture, TheStockShiftsAndTurnsThroughTheViewInterfaceAndTheWasteFansThree) {
    Deal(ShuffledDeck(9));
    const std::vector<int> stock = PileIds(view->stockStack);  // bottom to top
    IStageView& stage = *parts.stageView;
    // ShiftDeck returns the id of the card it moved; the stock's top is the last in the list.
    EXPECT_EQ(stage.ShiftDeck(true), stock.back());
    Settle();
    harness->Click(Center(view->stockStack->getChildestItem()));  // a press on the stock draws too
    EXPECT_EQ(game->stockTaps, 1);
    // Two cards have left the list taken at the start, one by the call and one by the click, so
    // the third draw is the third from its end.
    EXPECT_EQ(stage.ShiftDeck(true), stock[stock.size() - 3]);
    Settle();
    const std::vector<CardItem*> waste = view->containerStack->getChildCardsList();
    ASSERT_EQ(waste.size(), 3u);
    // Turns layout units into screen pixels, so that the fan's step of 75 units can be checked on
    // screen.
    const float unit = view->containerStack->rect().LossyScale().x;
    const Vector2 base = view->containerStack->rect().Position();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(waste[i]->isOppened);
        EXPECT_NEAR(waste[i]->rect().Position().x, base.x + 75 * unit * static_cast<float>(i), 0.5f);
        EXPECT_EQ(waste[i]->allowClick(), i == 2) << "only the top waste card takes touch";
    }
    // One more: the oldest squares under the three on top.
    stage.ShiftDeck(true);
    Settle();
    const std::vector<CardItem*> four = view->containerStack->getChildCardsList();
    // With four cards the offsets are 0, 0, 75 and 150 units: the fan belongs to the top three,
    // and older cards lie on the pile's base.
    EXPECT_NEAR(four[0]->rect().Position().x, base.x, 0.5f);
    EXPECT_NEAR(four[1]->rect().Position().x, base.x, 0.5f);
    EXPECT_NEAR(four[3]->rect().Position().x, base.x + 150 * unit, 0.5f);

    // Taking one back, then the whole waste back: the stock is as dealt, all face down.
    EXPECT_EQ(stage.ShiftDeck(false), four[3]->Id);
    // True brings the waste back to the stock, and false below sends the stock to the waste.
    stage.TurnDeck(true);
    Settle();
    EXPECT_EQ(PileIds(view->stockStack), stock);
    for (CardItem* card : view->stockStack->getChildCardsList()) {
        EXPECT_FALSE(card->isOppened);
    }
    // And the whole stock onto the waste: reversed, face up.
    stage.TurnDeck(false);
    Settle();
    // The top of the stock goes over first and ends at the bottom of the waste, which reverses the
    // order.
    std::vector<int> reversed(stock.rbegin(), stock.rend());
    EXPECT_EQ(PileIds(view->containerStack), reversed);
    EXPECT_TRUE(view->stockStack->getChildCardsList().empty());
}

TEST_F(TableFixture, TheWasteFanAndTheDropRadiusFollowTheNumbersTheDeckAndViewAreGiven) {
    // Numbers unlike the table's own, so that a part still using a copy of its own shows.
    view->deckContainer->wasteFan = 40;
    // Given before Deal, after which dropRadius must already be half the distance between two
    // neighbouring columns.
    view->dropRadiusPitches = 0.5f;
    Deal(ShuffledDeck(9));
    const Vector2 a = view->tableuStacks[0]->rect().Position();
    const Vector2 b = view->tableuStacks[1]->rect().Position();
    EXPECT_NEAR(view->dropRadius, 0.5f * Dist(a, b), 0.01f);
    IStageView& stage = *parts.stageView;
    for (int i = 0; i < 4; ++i) {
        stage.ShiftDeck(true);
        Settle();
    }
    const std::vector<CardItem*> waste = view->containerStack->getChildCardsList();
    ASSERT_EQ(waste.size(), 4u);
    const float unit = view->containerStack->rect().LossyScale().x;
    const float base = view->containerStack->rect().Position().x;
    // The oldest of the four squares under the second, and the next two step by the new fan of 40
    // units.
    const float expected[] = {0, 0, 40, 80};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(waste[i]->rect().Position().x, base + expected[i] * unit, 0.5f) << "waste card " << i;
    }
}

TEST_F(TableFixture, TheViewsCardListAgreesWithTheLogicThroughAPlayedGameAndItsUndo) {
    Deal(ShuffledDeck(21));
    int moves = 0;
    for (int step = 0; step < 45; ++step) {
        const std::vector<MoveRecord> hints = game->logic.GetHintMoves();
        // A hint is played only when it is a plain move, and every fifth step draws instead, so
        // the game mixes column moves with stock turns and does not follow hints alone.
        if (!hints.empty() && hints.front().Kind == MoveKind::Move && step % 5 != 4) {
            const MoveRecord& hint = hints.front();
            // The parent's id and face state are taken before the move, while the card still lies
            // on it.
            const CardItemBase* parent = view->getCardById(hint.FromId)->parentCard;
            game->Run(
                game->factory.CreatePlayerMove(hint.FromId, hint.ToId, parent->Id, parent->isOppened, true));
            ++moves;
        } else if (!game->logic.IsStockEmpty()) {
            game->Run(game->factory.CreateShift());
        } else {
            game->Run(game->factory.CreateReverseDeck());
        }
        Settle();
        // Compared after each step, so a mismatch names the command that caused it and does not
        // surface many moves later.
        ASSERT_EQ(ViewInfos(), LogicInfos()) << "after step " << step;
    }
    // Guards against a game of nothing but stock draws, which would prove little about moves.
    EXPECT_GT(moves, 3);
    // Undoes back to the deal. UndoLast has already dropped its command, so the message counts
    // those still to undo.
    while (!game->history.empty()) {
        game->UndoLast();
        Settle();
        ASSERT_EQ(ViewInfos(), LogicInfos()) << game->history.size() << " commands left";
    }
}

TEST_F(TableFixture, ShakingAnUnknownCardRaisesAndAShakeEndsAtRest) {
    Deal(ShuffledDeck(2));
    IStageView& stage = *parts.stageView;
    try {
        stage.ShakeCard(999);
        // Reached only when ShakeCard returns without throwing; FAIL ends the test there.
        FAIL() << "no error for an unknown card";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't find card with id 999");
    }
    // The same unknown id is quietly ignored by this variant.
    EXPECT_NO_THROW(stage.ShakeCardIfPresent(999));
    CardItem* card = Top(4);
    const platform::Vector3 rest = card->rect().LocalPosition();
    stage.ShakeCard(card->Id);
    harness->Step(2);
    // The second shake begins while the card is off its place. It must still end at the first
    // resting position and not at the shifted one where it started.
    stage.ShakeCard(card->Id);
    harness->Step(1);
    EXPECT_GT(std::abs(card->rect().LocalPosition().x - rest.x), 0.01f) << "the card does not shake";
    harness->StepSeconds(0.3);
    EXPECT_EQ(card->rect().LocalPosition(), rest);

    // A card moved while it shakes lands where it was sent, not back where the shake began.
    CardItem* other = Top(1);
    stage.ShakeCard(other->Id);
    harness->Step(1);
    view->MoveCard(other, Top(5), false);
    harness->StepSeconds(0.3);
    // Relative to its new parent the card sits one open spacing down, with nothing left of the
    // shake.
    EXPECT_EQ(other->rect().LocalPosition(), (platform::Vector3{0, -90, 0}));
}

TEST_F(TableFixture, RestartReturnsEveryCardFaceDownToTheStockThenDealsAgain) {
    Deal(ShuffledDeck(4));
    IStageView& stage = *parts.stageView;
    // These two draws are unknown to the logic, while the command below draws in both. The waste
    // then differs between them, so Restart has to rebuild from the ids it is given.
    stage.ShiftDeck(true);
    stage.ShiftDeck(true);
    game->Run(game->factory.CreateShift());
    Settle();
    const std::vector<int> ids = game->logic.GetInitialIds();
    int done = 0;
    // The logic goes back to its first layout before the view is restarted, so that the two can
    // agree at the end.
    game->logic.RestoreInitial();
    stage.Restart(ids, [&done] { ++done; });
    // The first id must be on top of the stock, as it is dealt first, so the pile read from the
    // bottom is the reversed list.
    std::vector<int> expected(ids.rbegin(), ids.rend());
    // Checked before a frame is stepped: the gathering happens inside Restart, and the new deal
    // plays out later.
    EXPECT_EQ(PileIds(view->stockStack), expected);
    for (CardItem* card : view->stockStack->getChildCardsList()) {
        EXPECT_FALSE(card->isOppened);
    }
    EXPECT_TRUE(view->containerStack->getChildCardsList().empty());
    for (CardItem* root : view->tableuStacks) {
        EXPECT_TRUE(root->getChildCardsList().empty());
    }
    for (CardItem* root : view->foundationStacks) {
        EXPECT_TRUE(root->getChildCardsList().empty());
    }
    Settle();
    // The callback comes once, and only after the dealing has been stepped through.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ViewInfos(), LogicInfos());
    // Cards that lay covered on the waste take touch again wherever the new deal put them.
    for (const auto& [id, item] : view->cardsById) {
        if (!item->isRoot && item->FirstCard() != view->containerStack) {
            EXPECT_TRUE(item->allowClick()) << "card " << id;
        }
    }
}

TEST_F(TableFixture, ScreenshotOfADealtTable) {
    Deal(ShuffledDeck(8));
    // Three draws, so that the picture shows a full waste fan as well as the columns.
    parts.stageView->ShiftDeck(true);
    parts.stageView->ShiftDeck(true);
    parts.stageView->ShiftDeck(true);
    Settle();
    harness->Step(1);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "table_dealt.png";
    ASSERT_TRUE(harness->Screenshot(file));
    // The felt between the columns and a card face are both drawn.
    const uint32_t face = harness->PixelAt(Center(Top(0)) + Vector2{0, -30});
    // Compares a point on the open card of column 1 with one in the window's corner. It shows that
    // the two differ, not that either has a particular colour.
    EXPECT_NE(face, harness->PixelAt({4, 4}));
}
