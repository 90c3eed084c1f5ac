/*
 * Checks how a game in progress is kept: each step becomes a small record, the steps are stored
 * under ClickCard and the snapshot of the card groups under DataInMatch. The tests fill a
 * ContinueModeGame through AddDataStep and AddDataGroup, write the snapshot with
 * SaveDataCardInMatch, and compare the exact texts or read them with ReadStored in a second object
 * after a restart. The texts are compared letter by letter, so a renamed key or a changed field
 * order fails here.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "RecordsFixture.h"
#include "logic/ZoneIds.h"
#include "persistence/ContinueModeGame.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

// The saved game's texts in the real store: what a step list and a snapshot are written as, and that a
// new run reads them back.
class SavedGameStoreTest : public RecordsTest {
protected:
    // Covers each kind of step. The two moves differ in what the card left: the first uncovers
    // card 25, the second has the column id -105 as its parent because no card lay beneath.
    static void RecordSteps(ContinueModeGame& game) {
        game.AddDataStep(SavedStep::Move(12, -102, 25, false));  // onto a foundation from a face-down card
        game.AddDataStep(SavedStep::Draw(3));
        game.AddDataStep(SavedStep::Recycle());
        game.AddDataStep(SavedStep::Move(7, 33, -105, true));  // from a column root
    }
    // Compares field by field, so a failure names the group and the card. A failed ASSERT returns
    // from this helper only, and the calling test goes on.
    static void ExpectSameGroups(const std::vector<DataCardResumeGroup>& a,
                                 const std::vector<DataCardResumeGroup>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t g = 0; g < a.size(); ++g) {
            EXPECT_EQ(a[g].id, b[g].id);
            ASSERT_EQ(a[g].dataCardResumes.size(), b[g].dataCardResumes.size()) << g;
            for (std::size_t i = 0; i < a[g].dataCardResumes.size(); ++i) {
                const DataCardResume& x = a[g].dataCardResumes[i];
                const DataCardResume& y = b[g].dataCardResumes[i];
                EXPECT_EQ(std::tie(x.id, x.bestPlaceId, x.parentID, x.isOpen),
                          std::tie(y.id, y.bestPlaceId, y.parentID, y.isOpen))
                    << g << " " << i;
            }
        }
    }
};

TEST(SavedStep, EachKindIsStoredAsItsRecordAndReadBackAsItself) {
    struct Case {
        const char* name;
        SavedStep step;
        DataCardResume record;
    };
    // All kinds share the same four fields. A move stores card, target, parent and whether the
    // parent was face up; a draw stores -99 in the first two and the number of cards in parentID,
    // so Draw(3) is {-99, -99, 3, false}; a recycle is all zeros. The same table is read in both
    // directions, and fields a kind does not use must come back with the values its factory gave
    // them.
    const Case cases[] = {
        {"move", SavedStep::Move(12, -102, 25, false), {12, -102, 25, false}},
        {"move from a face-up card", SavedStep::Move(7, 33, 20, true), {7, 33, 20, true}},
        {"move onto an empty column", SavedStep::Move(13, -107, -105, true), {13, -107, -105, true}},
        {"draw of one", SavedStep::Draw(1), {-99, -99, 1, false}},
        {"draw of three", SavedStep::Draw(3), {-99, -99, 3, false}},
        {"recycle", SavedStep::Recycle(), {0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        const DataCardResume r = c.step.ToRecord();
        EXPECT_EQ(std::tie(r.id, r.bestPlaceId, r.parentID, r.isOpen),
                  std::tie(c.record.id, c.record.bestPlaceId, c.record.parentID, c.record.isOpen))
            << c.name;
        const SavedStep back = SavedStep::FromRecord(c.record);
        EXPECT_EQ(back.kind, c.step.kind) << c.name;
        EXPECT_EQ(std::tie(back.cardId, back.targetId, back.parentId, back.parentOpen, back.drawn),
                  std::tie(c.step.cardId, c.step.targetId, c.step.parentId, c.step.parentOpen, c.step.drawn))
            << c.name;
    }
    EXPECT_TRUE(SavedStep::Move(1, 2, 3, true).IsMove());
    EXPECT_TRUE(SavedStep::Draw(2).IsDraw());
    EXPECT_TRUE(SavedStep::Recycle().IsRecycle());
    EXPECT_FALSE(SavedStep::Draw(2).IsMove());
    // Only both markers make a draw: a record with one of them is a move, as a stored game always read it.
    EXPECT_TRUE(SavedStep::FromRecord(DataCardResume{-99, 5, 1, false}).IsMove());
}

TEST_F(SavedGameStoreTest, StepsAndSnapshotAreWrittenAsTheStoredTexts) {
    ContinueModeGame game;
    RecordSteps(game);
    // Groups are written in the order they are added, not sorted by id, and the empty waste group
    // still gets its entry with an empty list.
    game.AddDataGroup(DataCardResumeGroup{zone_ids::Tableau(0), {DataCardResume{1, 0, 0, true}}});
    game.AddDataGroup(DataCardResumeGroup{zone_ids::Waste, {}});
    game.AddDataGroup(DataCardResumeGroup{
        zone_ids::Stock, {DataCardResume{40, 0, 0, false}, DataCardResume{52, 0, 0, false}}});
    game.SaveDataCardInMatch(false);

    EXPECT_EQ(PlayerPrefs::GetString("ClickCard"),
              R"({"id":0,"dataCardResumes":[{"id":12,"bestPlaceId":-102,"parentID":25,"isOpen":false},)"
              R"({"id":-99,"bestPlaceId":-99,"parentID":3,"isOpen":false},)"
              R"({"id":0,"bestPlaceId":0,"parentID":0,"isOpen":false},)"
              R"({"id":7,"bestPlaceId":33,"parentID":-105,"isOpen":true}]})");
    EXPECT_EQ(
        PlayerPrefs::GetString("DataInMatch"),
        R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":1,"bestPlaceId":0,"parentID":0,"isOpen":true}]},)"
        R"({"id":-300,"dataCardResumes":[]},)"
        R"({"id":-100,"dataCardResumes":[{"id":40,"bestPlaceId":0,"parentID":0,"isOpen":false},)"
        R"({"id":52,"bestPlaceId":0,"parentID":0,"isOpen":false}]}]})");

    // A clear keeps the steps and writes an empty snapshot.
    game.SaveDataCardInMatch(true);
    EXPECT_TRUE(PlayerPrefs::HasKey("DataInMatch"));
    EXPECT_EQ(PlayerPrefs::GetString("DataInMatch"), "");
}

TEST_F(SavedGameStoreTest, AWholeSnapshotAndItsStepsAreReadBackByTheNextRun) {
    // Columns of 1 to 7 cards, empty foundations, 22 stock cards and 2 on the waste: 52 in all.
    std::vector<DataCardResumeGroup> groups;
    int card = 1;
    for (int column = 0; column < zone_ids::TableauCount; ++column) {
        DataCardResumeGroup group{zone_ids::Tableau(column), {}};
        // Only the last card of a column is face up. The columns use cards 1 to 28 (1 + 2 + ... +
        // 7), the stock loop below takes 29 to 50, and 51 and 52 are left for the waste, so no
        // card appears twice.
        for (int i = 0; i <= column; ++i) {
            group.dataCardResumes.push_back(DataCardResume{card++, 0, 0, i == column});
        }
        groups.push_back(group);
    }
    for (int id : zone_ids::Foundations) {
        groups.push_back(DataCardResumeGroup{id, {}});
    }
    DataCardResumeGroup stock{zone_ids::Stock, {}};
    while (card <= 50) {
        stock.dataCardResumes.push_back(DataCardResume{card++, 0, 0, false});
    }
    groups.push_back(stock);
    groups.push_back(DataCardResumeGroup{zone_ids::Waste,
                                         {DataCardResume{51, 0, 0, true}, DataCardResume{52, 0, 0, true}}});
    {
        // The first game lives only in this block, so what the next one holds after the restart
        // has to come from the store.
        ContinueModeGame game;
        RecordSteps(game);
        for (const DataCardResumeGroup& group : groups) {
            game.AddDataGroup(group);
        }
        game.SaveDataCardInMatch(false);
        game.SaveTimeAndMove(4, 61, 15);
    }
    // Saved before the restart, so that the next run has the texts to read.
    PlayerPrefs::Save();
    Restart();

    ContinueModeGame next;
    ASSERT_TRUE(next.ReadStored());
    EXPECT_TRUE(next.isDataInMatch);
    ExpectSameGroups(next.dataInMatch, groups);
    // Holds the same steps recorded afresh, as the expected value. Each step list is a single
    // group, so it is wrapped in a list of one to go through the same comparison.
    ContinueModeGame recorded;
    RecordSteps(recorded);
    ExpectSameGroups({next.dataUserClickCard}, {recorded.dataUserClickCard});
    // SaveTimeAndMove takes move, timer and score in that order; three different values show up a
    // swap.
    EXPECT_EQ(next.statusInMatch.move, 4);
    EXPECT_EQ(next.statusInMatch.timer, 61);
    EXPECT_EQ(next.statusInMatch.score, 15);
}

}  // namespace
