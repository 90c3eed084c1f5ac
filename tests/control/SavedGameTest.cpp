/*
 * Plays games through the stage fixture, ends or restarts the app, and checks what comes back from
 * the prefs store: piles, score, undo history, deal and solution. Piles, steps and settings sit
 * under separate keys, so a test can spoil one of them and see what the others still bring back.
 * The usual course is to play, wait until the table settles, note its state, stop, edit
 * prefs.sqlite if the case asks for it, start again and compare. The view and the logic board are
 * checked against each other as well, because a restore has to rebuild both.
 */
#include <algorithm>
#include <filesystem>

#include "RawStoreValue.h"
#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "persistence/StatsSettings.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

class SavedGameTest : public StageTest {
protected:
    // A tableau or waste top card with a legal place, drawing until there is one.
    int Movable() {
        // The bound ends the search on a deal with no playable card. Sixty taps are enough for two
        // passes even in draw one: 24 draws and one recycling tap make 25 taps a pass.
        for (int i = 0; i < 60; ++i) {
            std::vector<int> tops = TableauTops();
            const auto& deck = Manager().gameLogic->board.Zones[Board::DeckZoneIndex].Cards;
            // Stock and waste share the deck zone, so its last card is the waste top only when it
            // is face up. A face-down last card means that the waste is empty.
            if (!deck.empty() && deck.back().IsOpened) {
                tops.push_back(deck.back().Id);
            }
            for (int id : tops) {
                // A negative id stands for no card and must not reach HasTarget.
                if (id >= 0 && Manager().gameLogic->HasTarget(id)) {
                    return id;
                }
            }
            TapStock();
        }
        // Callers assert that the result is not negative before they tap it.
        return -1;
    }
    // The callers run this between StopApp and StartApp, so the next start is the first to read
    // the new value.
    void WriteStore(const std::string& key, const std::string& value) {
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        platform::PlayerPrefs::SetString(key, value);
        platform::PlayerPrefs::Close();
    }
    std::string ReadStore(const std::string& key) {
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        std::string value = platform::PlayerPrefs::GetString(key);
        platform::PlayerPrefs::Close();
        return value;
    }
};

// Moves and history steps are compared separately because an undo adds a move but takes a step
// away. After the restart the history must also work: undoing it to the end has to give the dealt
// table in the view and in the logic.
TEST_F(SavedGameTest, AGameLeftAfterThreeMovesAndAnUndoComesBackAndUndoesToTheDeal) {
    StartApp();
    const std::vector<CardInfo> dealt = ViewCards();
    // Element 0 is the deck and element 1 its solution, so comparing the pair covers both.
    const std::array<std::string, 2> deal = Settings().calendarData;
    TapStock();
    int first = Movable();
    ASSERT_GE(first, 0);
    TapCard(first);
    WaitSettled();
    int second = Movable();
    ASSERT_GE(second, 0);
    TapCard(second);
    WaitSettled();
    Press("UndoButton");
    WaitSettled();
    const std::vector<CardInfo> left = ViewCards();
    const int moves = Manager().scoreKeeper->moves;
    const int score = Manager().scoreKeeper->score;
    const std::size_t steps = Manager().history.Count();
    // The stock draw and the first card move are still in the history after the second move is
    // undone, hence at least two.
    ASSERT_GE(steps, 2u);

    RestartApp();
    EXPECT_EQ(Settings().calendarData, deal) << "the saved game keeps its deal";
    EXPECT_EQ(ViewCards(), left);
    EXPECT_TRUE(Differences().empty()) << "the board follows the restored table";
    // The shorter text "Saved game" is searched here, so other messages about the saved game fail
    // the test too, not just the one about dropping it.
    for (const std::string& line : harness->LogLines()) {
        EXPECT_EQ(line.find("Saved game"), std::string::npos) << line;
    }
    EXPECT_EQ(Manager().history.Count(), steps);
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
    EXPECT_EQ(Manager().scoreKeeper->score, score);
    for (std::size_t i = 0; i < steps; ++i) {
        Press("UndoButton");
        WaitSettled();
    }
    EXPECT_EQ(ViewCards(), dealt);
    EXPECT_EQ(LogicCards(), dealt);

    // A restart from the menu must deal the same cards from the restored settings. The two frames
    // let the menu come up before its row is pressed.
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow3");  // "Restart This Game"
    WaitSettled();
    EXPECT_EQ(Settings().calendarData, deal);
    EXPECT_EQ(ViewCards(), dealt);
    EXPECT_EQ(Manager().scoreKeeper->moves, 0);
}

// Three kinds of bad piles, one at a time: text that does not parse, and two that parse but
// describe an impossible table. In each case the start must remove the saved game and leave a
// consistent, unplayed deal.
TEST_F(SavedGameTest, ABadSavedGameIsDroppedWithOneLogLineAndAFreshDealIsPlayed) {
    // A real saved game to spoil.
    StartApp();
    int id = Movable();
    ASSERT_GE(id, 0);
    TapCard(id);
    WaitSettled();
    StopApp();
    const std::string good = ReadStore(ContinueModeGame::KeyPiles);
    ASSERT_FALSE(good.empty());

    // The first card of the first pile becomes a card no deal holds.
    std::string unknownCard = good;
    // The search stops at the first card's id, then the text up to the next comma is replaced:
    // "id":12, would become "id":999, with the rest of the JSON untouched.
    std::size_t at = unknownCard.find("\"dataCardResumes\":[{\"id\":");
    ASSERT_NE(at, std::string::npos);
    at += std::string("\"dataCardResumes\":[{\"id\":").size();
    std::size_t end = unknownCard.find(',', at);
    unknownCard.replace(at, end - at, "999");
    // One pile of 26 different face-up cards, ids 0 to 25. It is well-formed JSON, so it has to be
    // refused for its height and not by the parser.
    std::string tallPile = "{\"private_ad\":[{\"id\":-105,\"dataCardResumes\":[";
    for (int i = 0; i < 26; ++i) {
        // The comma goes before each card except the first, which keeps the list valid JSON.
        tallPile += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i) +
                    ",\"bestPlaceId\":0,\"parentID\":0,\"isOpen\":true}";
    }
    tallPile += "]}]}";
    struct Case {
        const char* name;
        std::string piles;
    };
    for (const Case& c : {Case{"unparsable", "{\"private_ad\":[{oops"}, Case{"tall pile", tallPile},
                          Case{"unknown card", unknownCard}}) {
        WriteStore(ContinueModeGame::KeyPiles, c.piles);
        StartApp();
        std::vector<std::string> lines = harness->LogLines();
        // Counting, rather than just finding, makes a repeated message fail as well as a missing
        // one.
        long dropped = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Saved game dropped") != std::string::npos;
        });
        EXPECT_EQ(dropped, 1) << c.name;
        EXPECT_FALSE(ContinueModeGame::instance->isDataInMatch) << c.name;
        EXPECT_EQ(Manager().scoreKeeper->moves, 0) << c.name;
        EXPECT_EQ(Manager().history.Count(), 0u) << c.name;
        EXPECT_TRUE(Differences().empty()) << c.name;
        StopApp();
        // Read after the stop: the spoiled piles must be gone, and the unplayed deal must not have
        // saved piles of its own.
        EXPECT_TRUE(ReadStore(ContinueModeGame::KeyPiles).empty()) << c.name;
    }
}

// The carry-over is 30 and the ace earns 5, so the score is 35 before and after the restart.
// Adding the carry-over again would give 65.
TEST_F(SavedGameTest, ARestoredCumulativeVegasGameKeepsItsScoreWithoutAddingTheCarryOverAgain) {
    auto deal = DealWithAnAceOnTop(true);
    configure = [deal](GameSettings& s) {
        CumulativeVegasDrawOne(s, 30);
        // The prepared deal goes in only while the settings hold none, so a start that has already
        // loaded a deal keeps it.
        if (s.calendarData[0].empty()) {
            s.calendarData = deal;
        }
    };
    StartApp();
    ASSERT_EQ(Manager().scoreKeeper->score, 30);
    int ace = -1;
    for (int id : TableauTops()) {
        // Rank 1 is the ace. If several aces lie on top, the last one found is used, and it serves
        // as well as another.
        if (Manager().gameLogic->board.Lookup(id).Card->Rank == 1) {
            ace = id;
        }
    }
    ASSERT_GE(ace, 0);
    TapCard(ace);
    WaitSettled();
    ASSERT_EQ(Manager().scoreKeeper->score, 35);
    RestartApp();
    EXPECT_EQ(Manager().scoreKeeper->score, 35);
    Press("UndoButton");
    WaitSettled();
    EXPECT_EQ(Manager().scoreKeeper->score, 30) << "the restored move takes its points back";
}

// Restarting a started game from the menu closes it as a loss, so it must show up both in the
// games played and in the losing streak.
TEST_F(SavedGameTest, AGameLeftUnwonAfterPlayCountsAsLost) {
    StartApp();
    // The statistics are arrays with one entry per scoring and draw mode, and this is the index of
    // the mode being played.
    int mode = ScoreKeeper::StatsMode();
    int id = Movable();
    ASSERT_GE(id, 0);
    TapCard(id);
    WaitSettled();
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow3");  // "Restart This Game"
    WaitSettled();
    EXPECT_EQ(StatsSettings::Instance().gamesPlayed[mode], 1);
    EXPECT_EQ(StatsSettings::Instance().currentLosingStreak[mode], 1);
    EXPECT_FALSE(Settings().isGameStarted) << "the restarted game waits for its first action";
}

// The piles alone are enough to bring the table back. Unreadable steps cost only the undo history,
// and unreadable settings cost the deal's order and its solution.
TEST_F(SavedGameTest, ASavedGameKeepsItsPilesWhenItsStepsOrItsDealCannotBeRead) {
    StartApp();
    for (int i = 0; i < 2; ++i) {
        int id = Movable();
        ASSERT_GE(id, 0);
        TapCard(id);
        WaitSettled();
    }
    const std::vector<CardInfo> left = ViewCards();
    StopApp();
    const std::string steps = ReadStore(ContinueModeGame::KeySteps);
    const std::string setting = ReadStore("Setting");
    const std::string piles = ReadStore(ContinueModeGame::KeyPiles);
    ASSERT_FALSE(piles.empty());
    const std::string firstStep = "\"dataCardResumes\":[";
    ASSERT_NE(steps.find(firstStep), std::string::npos);
    std::string badStep = steps;
    // The bad step goes in front of the real ones, with a trailing comma, so the JSON still parses
    // and the replay meets it first. One such step is enough to lose the whole history.
    badStep.insert(steps.find(firstStep) + firstStep.size(),
                   "{\"id\":-99,\"bestPlaceId\":-99,\"parentID\":7,\"isOpen\":false},");

    struct Case {
        const char* name;
        const char* key;
        // Text cases are quoted by SqlText, while 17 and x'00' go in as a number and a blob,
        // values that SetString could not write.
        std::string literal;  // SQL, for any type
        // True when the settings are left alone, so the deal must survive unchanged.
        bool keepsDeal;
    };
    const Case cases[] = {
        {"one bad step", ContinueModeGame::KeySteps, SqlText(badStep), true},
        {"steps that do not parse", ContinueModeGame::KeySteps, SqlText(steps.substr(0, steps.size() / 2)),
         true},
        {"no steps", ContinueModeGame::KeySteps, SqlText(""), true},
        {"steps not text", ContinueModeGame::KeySteps, "17", true},
        {"empty settings", "Setting", SqlText(""), false},
        {"settings not text", "Setting", "x'00'", false},
    };
    for (const Case& c : cases) {
        // The previous case played on and saved, so all three keys are put back first. The spoiled
        // value must be written last, or the good one would replace it.
        WriteStore(ContinueModeGame::KeySteps, steps);
        WriteStore("Setting", setting);
        WriteStore(ContinueModeGame::KeyPiles, piles);
        WriteRawStoreValue(folder / "prefs.sqlite", c.key, c.literal);
        StartApp();
        for (const std::string& line : harness->LogLines()) {
            EXPECT_EQ(line.find("Saved game dropped"), std::string::npos) << c.name << ": " << line;
        }
        EXPECT_EQ(ViewCards(), left) << c.name;
        EXPECT_TRUE(Differences().empty()) << c.name;
        EXPECT_EQ(Manager().history.Count(), 0u) << c.name << ": no undo without the steps";
        if (c.keepsDeal) {
            EXPECT_EQ(ReadStore("Setting"), setting) << c.name;
        } else {
            // The deal comes from the piles: their 52 cards, so that a restart deals them again.
            std::vector<int> ids;
            for (const Card& card : DealParser::ParseDeck(Settings().calendarData[0])) {
                ids.push_back(card.Id);
            }
            // The rebuilt deck need not list the cards in the view's order, so both lists are
            // sorted. A missing or doubled card still shows: 7, 7 does not equal 7, 8.
            std::sort(ids.begin(), ids.end());
            std::vector<int> expected;
            for (const CardInfo& card : left) {
                expected.push_back(card.Id);
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(ids, expected) << c.name;
            // Its solution is lost: the solution button plays nothing and the game goes on.
            Press("SolutionButton");
            // Leaves plenty of frames for a playback to move something, if one had started.
            harness->Step(200);
            WaitSettled();
            EXPECT_TRUE(Differences().empty()) << c.name;
        }
        // Play goes on from the restored piles.
        TapStock();
        EXPECT_TRUE(Differences().empty()) << c.name;
        StopApp();
    }
}

}  // namespace

// The steps saved by the quick run must replay to exactly the piles it left. Otherwise the
// restored game would have no history or a different table.
TEST_F(SavedGameTest, AGameLeftAfterTheQuickSolutionRunComesBackWithStepsThatReplayToItsPilesAndItsUndo) {
    StartApp();
    ASSERT_FALSE(Manager().gameLogic->solution.empty());
    // Every step at once, as the scripted complete80 does: a run of fast moves.
    Manager().OnComplete80();
    WaitSettled();
    ASSERT_TRUE(Differences().empty());
    const std::vector<CardInfo> left = ViewCards();
    // Taken before the restart, while the instance still holds the steps of the game just played.
    const std::size_t saved = ContinueModeGame::instance->dataUserClickCard.dataCardResumes.size();
    EXPECT_GT(saved, 0u) << "the run's steps are saved";

    RestartApp();
    for (const std::string& line : harness->LogLines()) {
        EXPECT_EQ(line.find("Saved game"), std::string::npos) << line;
    }
    EXPECT_EQ(ViewCards(), left);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().history.Count(), saved) << "the resumed game keeps its undo history, a step each";
    for (int i = 0; i < 10; ++i) {
        Press("UndoButton");
        WaitSettled();
        EXPECT_TRUE(Differences().empty()) << "after undo " << i + 1;
    }
    // Each of the ten undos must take exactly one step off, so the run needs at least ten.
    EXPECT_EQ(Manager().history.Count(), saved - 10);
}

// Undoing the whole quick run, in draw three, keeps the table on the logic after every undo and ends on
// the dealt table: played on, and resumed from the store.
TEST_F(SavedGameTest, EveryUndoOfTheQuickSolutionRunKeepsTheTableOnTheLogicBackToTheDeal) {
    for (bool resumed : {false, true}) {
        const char* name = resumed ? "resumed" : "played on";
        StartApp();
        // The deal must be in draw three, where one draw can turn several cards and its undo has
        // to put them all back.
        ASSERT_FALSE(Settings().isOneCardSet);
        ASSERT_FALSE(Manager().gameLogic->solution.empty());
        const std::vector<CardInfo> dealt = ViewCards();
        Manager().OnComplete80();
        WaitSettled();
        ASSERT_TRUE(Differences().empty()) << name;
        if (resumed) {
            // The resumed game's history has a step for each saved step (a move with its turn is one).
            const std::size_t saved = ContinueModeGame::instance->dataUserClickCard.dataCardResumes.size();
            RestartApp();
            ASSERT_EQ(Manager().history.Count(), saved) << name;
        }
        const std::size_t steps = Manager().history.Count();
        // Guards against an empty success: with no steps, the loop below would check nothing.
        ASSERT_GT(steps, 30u) << name;
        bool inStep = true;
        // Stops at the first undo that leaves table and logic apart, since later ones would only
        // repeat the failure. The count check after the loop then fails too if steps remain.
        for (std::size_t i = 1; inStep && i <= steps; ++i) {
            Press("UndoButton");
            WaitSettled();
            inStep = Differences().empty();
            EXPECT_TRUE(inStep) << name << ": after undo " << i;
        }
        EXPECT_EQ(Manager().history.Count(), 0u) << name;
        EXPECT_TRUE(ViewCards() == dealt) << name << ": back to the dealt table";
        // The next case starts on a fresh store.
        StopApp();
        // SQLite may keep recent writes in the -wal file and its index in -shm, so they go
        // together with the database, after the app has stopped. Removing a file that does not
        // exist is not an error.
        for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
            std::filesystem::remove(folder / file);
        }
    }
}

// A saved game whose deal was lost comes back from its piles without a solution: the solution button
// finds the deal's solution again in the deal file, or says that none is stored.
TEST_F(SavedGameTest, TheSolutionButtonOnADealRebuiltFromItsPilesFindsItsSolutionOrSaysThereIsNone) {
    // Both cases lose the solution, but only one keeps a deck that the deal file knows. That
    // decides whether the button starts the playback or opens a dialog.
    struct Case {
        const char* name;
        bool keepDeck;  // only the solution line was lost, so the deck is the file's
    };
    for (const Case& c : {Case{"deck kept", true}, Case{"deck rebuilt from the piles", false}}) {
        StartApp();
        int id = Movable();
        ASSERT_GE(id, 0) << c.name;
        TapCard(id);
        WaitSettled();
        const std::string solution = Settings().calendarData[1];
        ASSERT_FALSE(solution.empty());
        // This loss is made in the running app and saved with its settings. The other one
        // overwrites the stored settings and so has to wait until the app has stopped, or its own
        // save could undo it.
        if (c.keepDeck) {
            Settings().calendarData[1].clear();
            PrefsStore::Save();
        }
        StopApp();
        if (!c.keepDeck) {
            WriteRawStoreValue(folder / "prefs.sqlite", "Setting", SqlText(""));
        }
        StartApp();
        ASSERT_TRUE(Manager().gameLogic->solution.empty()) << c.name << ": the game came back without a solution";
        const std::vector<CardInfo> table = ViewCards();
        Press("SolutionButton");
        harness->StepSeconds(3.0);
        // The file's deck is found again and its solution is stored back beside it. A deck rebuilt
        // from the piles has another order, so it matches no deal there.
        if (c.keepDeck) {
            EXPECT_FALSE(Manager().gameLogic->solution.empty()) << c.name;
            EXPECT_EQ(Settings().calendarData[1], solution) << c.name << ": kept with the deal";
            EXPECT_NE(platform::GameObject::FindGlobal("PauseButton"), nullptr) << c.name << ": the playback runs";
        } else {
            EXPECT_NE(platform::GameObject::FindGlobal("Ok"), nullptr) << c.name << ": a dialog says so";
            EXPECT_FALSE(Settings().isSolutionMode) << c.name;
            Press("Ok");
            harness->StepSeconds(1.0);
            EXPECT_EQ(platform::GameObject::FindGlobal("Ok"), nullptr) << c.name;
            EXPECT_EQ(ViewCards(), table) << c.name << ": the game goes on as it was";
        }
        // The next case starts on a fresh store.
        StopApp();
        for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
            std::filesystem::remove(folder / file);
        }
    }
}
