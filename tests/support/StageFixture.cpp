/*
 * Runs the "Stage" scene in a test harness and lets tests act on it with pointer events, then read
 * the table twice: as the view shows it and as the logic holds it. StartApp prepares the process
 * state and the store, loads the scene and waits for the table to rest; StopApp takes that down
 * but leaves the folder, so a restart finds the saved data. The accessors, gestures and reads work
 * only between those two calls, while FindDeal and the deal helpers need no running scene.
 */
#include "StageFixture.h"

#include <algorithm>

#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "control/StageManager.h"
#include "diag/DebugGame.h"
#include "diag/ScriptPlayer.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/TableMirror.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "screens/SplashScreen.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::GameObject;
using platform::Vector2;

void StageTest::SetUp() {
    world = std::make_unique<TestWorld>("control");
    folder = world->Folder();
}

void StageTest::TearDown() {
    // The engine and the store go before the world deletes the folder they use. A test that has
    // already stopped the program is fine, since StopApp does nothing without a harness.
    StopApp();
    world.reset();
}

void StageTest::StartApp() {
    // No ad network unless a test asks for one: a full-screen ad would cover the table these tests
    // play on; the ads and their schedule have their own tests.
    platform::AdsSdk::Reset();
    platform::AdsSdk::Settings().offline = !adsOnline;
    platform::Application::SetPersistentDataPath(folder);
    platform::PlayerPrefs::Open(folder / "prefs.sqlite");
    platform::TestHarness::Options options;
    options.width = width;
    options.height = height;
    options.render = render;
    harness = std::make_unique<platform::TestHarness>(options);
    GameSettings::ResetInstance();
    RegisterGameSettings();
    platform::GameSetup setup;
    setup.width = options.width;
    setup.height = options.height;
    RegisterStageScenes(setup);
    SplashScreen::PrepareStoredData();
    // Runs on each start, so after RestartApp the hook is applied again over whatever the store
    // brought back; clear it first when a test checks that a setting survived.
    if (configure) {
        configure(GameSettings::Instance());
    }
    platform::SceneManager::LoadSceneImmediately("Stage");
    // The order of the conditions matters: Manager() dereferences the instance, so its existence
    // is tested first, then the logic, then the table. A failed ASSERT leaves only this function,
    // and the calling test runs on unless it checks for fatal failures.
    ASSERT_TRUE(harness->StepUntil(
        [this] { return StageManager::instance() && Manager().gameLogic && Settled(); }, 3000));
}

void StageTest::StopApp() {
    if (harness) {
        // The harness goes while the store is open and the settings exist, so code that runs as
        // the scene is torn down can still use both.
        harness.reset();
        platform::PlayerPrefs::Close();
        GameSettings::ResetInstance();
        // The ads SDK is the process's, and a quit ends the process: nothing of it outlives the run.
        platform::AdsSdk::Reset();
    }
}

void StageTest::RestartApp() {
    StopApp();
    StartApp();
}

StageManager& StageTest::Manager() const {
    return *StageManager::instance();
}

SolitaireStageViewHelperClass& StageTest::View() const {
    return *SolitaireStageViewHelperClass::instance();
}

GameSettings& StageTest::Settings() const {
    return GameSettings::Instance();
}

bool StageTest::Settled() const {
    // The view is checked first because the scene may not have built it yet when StartApp begins
    // polling.
    return SolitaireStageViewHelperClass::instance() != nullptr && TableSettled();
}

void StageTest::WaitSettled(int maxFrames) {
    // Two frames pass before the first check, so that input just sent can set cards moving; a
    // table still at rest from before would otherwise count as settled at once.
    harness->Step(2);
    ASSERT_TRUE(harness->StepUntil([this] { return Settled(); }, maxFrames));
}

CardItem* StageTest::Item(int id) const {
    return View().FindItem(id);
}

Vector2 StageTest::VisiblePoint(int id) const {
    CardItem* item = Item(id);
    if (item == nullptr) {
        throw std::logic_error("no item " + std::to_string(id));
    }
    const platform::RectTransform& rt = item->Owner().Transform();
    platform::Rect r = rt.GetRect();
    // A card under another shows its top strip; aim there.
    if (item->hasChildCard()) {
        // The point is in the item's own rectangle, 12 units below its top edge: with r.y = -100
        // and a height of 200 it lies at 88. TransformPoint then carries it to the world, so scale
        // and position of the node are accounted for.
        return rt.TransformPoint({r.x + r.width / 2, r.y + r.height - 12});
    }
    return rt.TransformPoint(r.Center());
}

void StageTest::TapCard(int id) {
    harness->Click(VisiblePoint(id));
}

void StageTest::DragCard(int id, Vector2 to, int steps, int hold) {
    // Taken before the press, because the card follows the pointer afterwards and its visible
    // point moves with it.
    Vector2 from = VisiblePoint(id);
    harness->Press(from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 skips the start, where the press already is, and ends exactly on the
        // target: with 20 steps the pointer goes to 5%, 10% and so on up to 100% of the way.
        harness->MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Held still a moment, as a hand does, so the card catches up with the pointer.
    for (int i = 0; i < hold; ++i) {
        harness->MoveTo(to);
    }
    harness->Release(to);
}

void StageTest::Press(const std::string& objectName) {
    harness->ClickObject(objectName);
}

std::vector<CardInfo> StageTest::Differences() const {
    return DebugGame::Differences(View(), *Manager().gameLogic);
}

std::vector<int> StageTest::TableauTops() const {
    std::vector<int> tops;
    const Board& board = Manager().gameLogic->board;
    for (int t = 0; t < Board::TableauCount; ++t) {
        const auto& cards = board.Zones[Board::FirstTableauIndex + t].Cards;
        tops.push_back(cards.empty() ? -1 : cards.back().Id);
    }
    return tops;
}

// Stock and waste share one zone in the logic and differ only by IsOpened: a zone of 24 cards with
// 3 open gives a stock of 21 here and a waste of 3 in WasteCount.
int StageTest::StockCount() const {
    int n = 0;
    for (const Card& card : Manager().gameLogic->board.Zones[Board::DeckZoneIndex].Cards) {
        n += card.IsOpened ? 0 : 1;
    }
    return n;
}

int StageTest::WasteCount() const {
    int n = 0;
    for (const Card& card : Manager().gameLogic->board.Zones[Board::DeckZoneIndex].Cards) {
        n += card.IsOpened ? 1 : 0;
    }
    return n;
}

// Registers the settings itself, since it reads the deal files' names from them and may be called
// before StartApp. Deals are tried in file order, so the same test picks the same deal each run;
// if none passes, it throws.
std::array<std::string, 2> StageTest::FindDeal(bool drawOne, const std::function<bool(GameLogic&)>& test) {
    RegisterGameSettings();
    GameSettings& s = GameSettings::Instance();
    DealLibrary library(platform::Resources::LoadText(drawOne ? s.textAssetOneCard : s.textAssetThreeCards),
                        drawOne);
    for (int i = 0; i < library.Count(); ++i) {
        std::array<std::string, 2> deal = library.GetDeal(i);
        // Each deal gets a new mirror and logic, so the callback may play moves without touching
        // the next candidate or the returned text. The mirror is declared first because the logic
        // keeps a pointer to it and must be destroyed before it.
        TableMirror mirror;
        GameLogic logic(DealParser::ParseDeck(deal[0]), DealParser::ParseSolution(deal[1]), &mirror);
        mirror.LayOut(logic.board);
        if (test(logic)) {
            return deal;
        }
    }
    throw std::runtime_error("no deal of the file fits the test");
}

void StageTest::TapStock() {
    harness->Click(platform::TestHarness::CenterOf(View().stockStack->Owner()));
    WaitSettled();
}

namespace {
// Sorted by id, the view's and the logic's lists can be compared element by element, whatever
// order each side walks its piles in.
std::vector<CardInfo> ById(std::vector<CardInfo> cards) {
    std::sort(cards.begin(), cards.end(), [](const CardInfo& a, const CardInfo& b) { return a.Id < b.Id; });
    return cards;
}
}  // namespace

std::vector<CardInfo> StageTest::ViewCards() const {
    return ById(View().GetCardInfos());
}

std::vector<CardInfo> StageTest::LogicCards() const {
    return ById(Manager().gameLogic->GetCardInfos());
}

std::array<std::string, 2> StageTest::DealWithAnAceOnTop(bool drawOne) {
    return FindDeal(drawOne, [](GameLogic& logic) {
        for (int t = 0; t < Board::TableauCount; ++t) {
            // The last card of a column is its top one, and rank 1 is the ace. back() needs a
            // non-empty column, which holds for the position as dealt.
            if (logic.board.Zones[Board::FirstTableauIndex + t].Cards.back().Rank == 1) {
                return true;
            }
        }
        return false;
    });
}

// Sets all three scoring flags, not just the wanted one, so that a mode already chosen in the
// settings does not stay on beside it. Suits the configure hook, which runs before the scene reads
// them.
void StageTest::CumulativeVegasDrawOne(GameSettings& s, int carry) {
    s.isOneCardSet = true;
    s.isStandardSet = false;
    s.isVegasSet = false;
    s.isCumulativeVegasSet = true;
    s.scoreComulativeVegasOne = carry;
}
