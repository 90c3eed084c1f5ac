#include <algorithm>

#include "TableFixture.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"

namespace {

// The saved game's side of the table, recorded: what the table writes and when it asks for a restore.
struct SavedGameLog {
    bool dataInMatch = false;
    bool loaded = true;
    int restores = 0;
    int placementsSaved = 0;
    int statusSaved = 0;
    std::vector<DataCardResumeGroup> groups;

    void Wire() {
        auto& saved = SolitaireStageViewHelperClass::savedGame;
        saved.isDataInMatch = [this] { return dataInMatch; };
        saved.loadSuccess = [this] { return loaded; };
        saved.LoadContinueMatch = [this] { ++restores; };
        saved.ClearDataGroup = [this] { groups.clear(); };
        saved.AddDataGroup = [this](const DataCardResumeGroup& g) { groups.push_back(g); };
        saved.SaveDataCardInMatch = [this](int, int) { ++placementsSaved; };
        saved.SaveTimeAndMove = [this](int, int, int) { ++statusSaved; };
        SolitaireStageViewHelperClass::statusSource = [] {
            return SolitaireStageViewHelperClass::TableStatus{3, 42, 15};
        };
    }
    ~SavedGameLog() {
        SolitaireStageViewHelperClass::savedGame = {};
        SolitaireStageViewHelperClass::statusSource = nullptr;
    }
};

}  // namespace

TEST_F(TableFixture, EveryCompletedMoveSavesAndTheSnapshotListsThePilesInOrder) {
    SavedGameLog log;
    log.Wire();
    Deal(ShuffledDeck(30));
    EXPECT_EQ(log.placementsSaved, 0) << "the deal itself is not saved";
    CardItem* card = Top(6);
    harness->Click(Center(card));  // the player's first tap ends building
    Settle();
    game->Run(game->factory.CreateShift());
    Settle();
    EXPECT_GE(log.placementsSaved, 1);
    EXPECT_EQ(log.statusSaved, log.placementsSaved);

    view->SaveAllCardInMatch();
    ASSERT_EQ(log.groups.size(), 13u);
    std::vector<CardItem*> roots(view->tableuStacks.begin(), view->tableuStacks.end());
    roots.insert(roots.end(), view->foundationStacks.begin(), view->foundationStacks.end());
    roots.push_back(view->stockStack);
    roots.push_back(view->containerStack);
    size_t cards = 0;
    for (size_t g = 0; g < roots.size(); ++g) {
        EXPECT_EQ(log.groups[g].id, roots[g]->Id);
        const std::vector<CardItem*> pile = roots[g]->getChildCardsList();
        ASSERT_EQ(log.groups[g].dataCardResumes.size(), pile.size()) << "group " << g;
        for (size_t i = 0; i < pile.size(); ++i) {
            EXPECT_EQ(log.groups[g].dataCardResumes[i].id, pile[i]->Id);
            EXPECT_EQ(log.groups[g].dataCardResumes[i].isOpen, pile[i]->isOppened);
        }
        cards += pile.size();
    }
    EXPECT_EQ(cards, 52u);
}

TEST_F(TableFixture, ARestoredGameLaysCardsAtTheDeckOriginAndLeavesTheLayoutToTheRestore) {
    SavedGameLog log;
    log.Wire();
    log.dataInMatch = true;
    log.loaded = false;
    Deal(ShuffledDeck(31), false);
    EXPECT_EQ(log.restores, 1);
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
    EXPECT_TRUE(resume.PlaceCardForResume(list[0].Id, view->foundationStacks[0]->Id, true));
    EXPECT_TRUE(resume.PlaceCardForResume(list[1].Id, list[0].Id, true));
    EXPECT_FALSE(resume.PlaceCardForResume(list[0].Id, list[1].Id, true)) << "a card on a card lying on it";
    EXPECT_FALSE(resume.PlaceCardForResume(999, list[0].Id, true));
    EXPECT_EQ(resume.PileRootId(-300), -300);
    EXPECT_EQ(resume.PileRootId(list[2].Id), -1);
    EXPECT_EQ(PileIds(view->foundationStacks[0]), (std::vector<int>{list[0].Id, list[1].Id}));
    EXPECT_EQ(log.placementsSaved, 0) << "nothing is saved before loading has finished";
}
