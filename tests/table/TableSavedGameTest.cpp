/*
 * Checks both directions of a saved game: what a finished move writes, and what a deal does when a
 * stored game is waiting. The saved game is attached before Deal, because its flags decide whether
 * the deal lays out the piles or hands them to the restore. The written snapshot is then compared
 * with the live piles, card by card.
 */
#include <algorithm>

#include "TableFixture.h"
#include "persistence/ContinueModeGame.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"

namespace {

// The real saved game on the table: what the table writes lands in its fields and in the store.
ContinueModeGame* AttachSavedGame(SolitaireStageViewHelperClass& view, bool dataInMatch, bool loaded) {
    auto* node = platform::GameObject::Create("SavedGame");
    auto* saved = node->AddComponent<ContinueModeGame>();
    // The link runs both ways, here and through view.savedGame below, and both ends are set before
    // a test deals.
    saved->SetTable(&view);
    saved->isDataInMatch = dataInMatch;
    saved->loadSuccess = loaded;
    view.savedGame = saved;
    return saved;
}

}  // namespace

TEST_F(TableFixture, EveryCompletedMoveSavesAndTheSnapshotListsThePilesInOrder) {
    ContinueModeGame* saved = AttachSavedGame(*view, false, true);
    Deal(ShuffledDeck(30));
    // Three different numbers, so that swapped fields would show up below: move 3, timer 42, score
    // 15.
    game->status = {3, 42, 15};
    EXPECT_TRUE(saved->dataInMatch.empty()) << "the deal itself is not saved";
    CardItem* card = Top(6);
    harness->Click(Center(card));  // the player's first tap ends building
    Settle();
    game->Run(game->factory.CreateShift());
    Settle();
    // 7 columns, 4 foundations, the stock and the waste make 13 groups, empty piles included.
    EXPECT_EQ(saved->dataInMatch.size(), 13u) << "a move saves the whole layout";
    EXPECT_EQ(saved->statusInMatch.move, 3);
    EXPECT_EQ(saved->statusInMatch.timer, 42);
    EXPECT_EQ(saved->statusInMatch.score, 15);

    // A second save has to replace the first one: the count stays 13 and does not grow to 26.
    view->SaveAllCardInMatch();
    const std::vector<DataCardResumeGroup>& groups = saved->dataInMatch;
    ASSERT_EQ(groups.size(), 13u);
    // Groups are matched by index, so this order of columns, foundations, stock and waste must be
    // the order in which the view writes them.
    std::vector<CardItem*> roots(view->tableuStacks.begin(), view->tableuStacks.end());
    roots.insert(roots.end(), view->foundationStacks.begin(), view->foundationStacks.end());
    roots.push_back(view->stockStack);
    roots.push_back(view->containerStack);
    size_t cards = 0;
    for (size_t g = 0; g < roots.size(); ++g) {
        EXPECT_EQ(groups[g].id, roots[g]->Id);
        const std::vector<CardItem*> pile = roots[g]->getChildCardsList();
        ASSERT_EQ(groups[g].dataCardResumes.size(), pile.size()) << "group " << g;
        for (size_t i = 0; i < pile.size(); ++i) {
            EXPECT_EQ(groups[g].dataCardResumes[i].id, pile[i]->Id);
            EXPECT_EQ(groups[g].dataCardResumes[i].isOpen, pile[i]->isOppened);
        }
        cards += pile.size();
    }
    // The sum shows that no card is lost between piles or listed twice.
    EXPECT_EQ(cards, 52u);
}

TEST_F(TableFixture, ARestoredGameLaysCardsAtTheDeckOriginAndLeavesTheLayoutToTheRestore) {
    ContinueModeGame* saved = AttachSavedGame(*view, true, false);
    Deal(ShuffledDeck(31), false);
    EXPECT_TRUE(saved->IsRestoring()) << "the deal hands over to the restore";
    EXPECT_FALSE(view->IsDealing());
    EXPECT_TRUE(view->stockStack->getChildCardsList().empty());
    for (CardItem* root : view->tableuStacks) {
        EXPECT_TRUE(root->getChildCardsList().empty());
    }
    const std::vector<Card> list = game->logic.GetInitialCards();
    for (const Card& c : list) {
        CardItem* item = Item(c.Id);
        EXPECT_EQ(item->parentCard, nullptr);
        EXPECT_EQ(item->rect().LocalPosition(), (platform::Vector3{0, 0, 0}));
    }
    // The restore lays the saved piles out at once; the stock and waste moves do nothing meanwhile.
    EXPECT_EQ(parts.stageView->ShiftDeck(true), 0);
    IResumeTable& resume = *view;
    // A pile is built from its root upwards: the first card names the foundation's id as its
    // parent, the second names the first card.
    EXPECT_TRUE(resume.PlaceCardForResume(list[0].Id, view->foundationStacks[0]->Id, true));
    EXPECT_TRUE(resume.PlaceCardForResume(list[1].Id, list[0].Id, true));
    EXPECT_FALSE(resume.PlaceCardForResume(list[0].Id, list[1].Id, true)) << "a card on a card lying on it";
    EXPECT_FALSE(resume.PlaceCardForResume(999, list[0].Id, true));
    EXPECT_EQ(resume.PileRootId(-300), -300);
    // This card has not been placed yet, and -1 is the answer for a card on no pile.
    EXPECT_EQ(resume.PileRootId(list[2].Id), -1);
    // The two refused placements must leave the chain as it was.
    EXPECT_EQ(PileIds(view->foundationStacks[0]), (std::vector<int>{list[0].Id, list[1].Id}));
    // loadSuccess is still false here, so the placements above must not overwrite the stored game.
    EXPECT_TRUE(saved->dataInMatch.empty()) << "nothing is saved before loading has finished";
    EXPECT_EQ(saved->statusInMatch.move, 0);
}
