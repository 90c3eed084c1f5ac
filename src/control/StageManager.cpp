#include "control/StageManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "control/CommandListUpdater.h"
#include "control/GameFlowDispatcher.h"
#include "control/IntervalTimer.h"
#include "control/ScoreKeeper.h"
#include "control/WindowHooks.h"
#include "diag/DebugGame.h"
#include "logic/CardTable.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/TableMirror.h"
#include "logic/ViewCommands.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "persistence/StatsSettings.h"
#include "persistence/TextFormat.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "screens/HUDController.h"
#include "screens/ImageSettings.h"
#include "logic/ZoneIds.h"

StageManager* StageManager::_instance = nullptr;

// The view the commands hold: the table in play, a mirror of it while saved steps are replayed.
class StageManager::ViewSwitch : public IStageView {
public:
    IStageView* target = nullptr;

    IStageView& Target() const {
        if (target == nullptr) {
            throw std::logic_error("No table view attached to the stage manager");
        }
        return *target;
    }
    void TurnCard(int cardId, bool faceUp) override { Target().TurnCard(cardId, faceUp); }
    void ClearHighlights() override { Target().ClearHighlights(); }
    void ShakeCard(int cardId) override { Target().ShakeCard(cardId); }
    void MoveCard(int cardId, int targetId, bool animate, bool asHint) override {
        Target().MoveCard(cardId, targetId, animate, asHint);
    }
    void ShakeCardIfPresent(int cardId) override { Target().ShakeCardIfPresent(cardId); }
    void InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                   std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                   const TableauPattern& pattern) override {
        Target().InitBoard(noneId, stockId, foundationIds, tableauIds, cards, pattern);
    }
    void TurnDeck(bool backToStock) override { Target().TurnDeck(backToStock); }
    int ShiftDeck(bool forward) override { return Target().ShiftDeck(forward); }
    void Restart(const std::vector<int>& cardIds, std::function<void()> onDone) override {
        Target().Restart(cardIds, std::move(onDone));
    }
};

StageManager::StageManager()
    : tableauPattern(MakeTableauPattern()), viewSwitch(std::make_unique<ViewSwitch>()) {
    random.Seed(platform::Random::NextSeed());
    _instance = this;
}

StageManager::~StageManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

StageManager* StageManager::instance() {
    if (_instance == nullptr) {
        if (auto* node = platform::GameObject::FindGlobal("StageManager")) {
            _instance = node->GetComponent<StageManager>();
        }
    }
    return _instance;
}

void StageManager::Awake() {
    _instance = this;
}

void StageManager::Start() {
    GameSettings::Instance().isGameStarted = false;
    gameListener = this;
    viewSwitch->target = table.view;
    stageView = viewSwitch.get();
    if (commandUpdater == nullptr) {
        commandUpdater = CommandListUpdater::instanse;
    }
    if (continueGame == nullptr) {
        continueGame = ContinueModeGame::instance;
    }
    if (continueGame != nullptr) {
        continueGame->SetGame(this);
    }
    if (stats == nullptr) {
        if (auto* node = platform::GameObject::FindGlobal("StatsSettings")) {
            stats = node->GetComponent<StatsSettings>();
        }
    }
    history.SetAfterUndo([this] {
        if (continueGame != nullptr) {
            continueGame->UndoCardInMatch();
        }
    });
    scoreKeeper = std::make_unique<ScoreKeeper>();
    scoreKeeper->stats = stats;
    scoreKeeper->autoHint = [this] { return AutoHint(); };
}

void StageManager::OnDestroy() {
    if (continueGame != nullptr && ContinueModeGame::instance == continueGame) {
        continueGame->SetGame(nullptr);
    }
}

void StageManager::PlaySound(const char* name) {
    if (!replaying && table.playSound) {
        table.playSound(name);
    }
}

void StageManager::SetSpeed(MovementKind kind) {
    if (table.setMovingSpeed) {
        table.setMovingSpeed(kind);
    }
}

void StageManager::RunLater(float seconds, std::function<void()> callback) {
    IntervalTimer::RunAfter(this, seconds, std::move(callback));
}

bool StageManager::IsLogicLive() const {
    return replaying || continueGame == nullptr || continueGame->loadSuccess;
}

// ---- Life of one game ----

void StageManager::ResetGameState() {
    spImageAlpha = 0;
    history.Clear();
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    if (stageView != nullptr && viewSwitch->target != nullptr) {
        stageView->ClearHighlights();
    }
    if (table.resetView) {
        table.resetView();
    }
    if (auto* h = HUDController::existing()) {
        h->HideTriggers();
    }
}

void StageManager::StartNextGame() {
    if (scoreKeeper) {
        scoreKeeper->CountLeftGameAsLost();
    }
    ResetGameState();
    if (auto* h = HUDController::existing()) {
        h->VisibleButtonComplete(false);
    }
    StageManager* target = this;
    if (auto* dispatcher = GameFlowDispatcher::Instance(); dispatcher && dispatcher->stageManager) {
        target = dispatcher->stageManager;
    }
    target->OnNewGame();
}

void StageManager::OnNewGame() {
    PlaySound("Shift");
    if (stageView == nullptr) {
        viewSwitch->target = table.view;
        stageView = viewSwitch.get();
    }
    if (viewSwitch->target != nullptr) {
        stageView->ClearHighlights();
    }
    if (table.removeCards) {
        table.removeCards();
    }
    StartRoutine(NewGameRoutine());
}

platform::Routine StageManager::NewGameRoutine() {
    co_await platform::EndOfFrame();
    BuildGame();
}

namespace {

std::array<std::string, 2> DrawDeal(const GameSettings& s) {
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    DealLibrary library(platform::Resources::LoadText(file), s.isOneCardSet,
                        [](int n) { return platform::Random::Range(0, n); });
    return library.PickDeal();
}

}  // namespace

void StageManager::BuildGame() {
    GameSettings& s = GameSettings::Instance();
    if (s.calendarData[0].empty()) {
        s.calendarData = DrawDeal(s);
    }
    std::vector<Card> deck;
    std::vector<MoveRecord> solution;
    try {
        deck = DealParser::ParseDeck(s.calendarData[0]);
        solution = DealParser::ParseSolution(s.calendarData[1]);
    } catch (const std::invalid_argument& e) {
        platform::Log::Error(std::string("The stored deal cannot be played (") + e.what() +
                             "); a new deal is drawn and the saved game is dropped");
        if (continueGame != nullptr && continueGame->isDataInMatch) {
            continueGame->ClearAllDataCard(false);
        }
        s.calendarData = DrawDeal(s);
        deck = DealParser::ParseDeck(s.calendarData[0]);
        solution = DealParser::ParseSolution(s.calendarData[1]);
    }
    if (continueGame != nullptr && continueGame->isDataInMatch) {
        std::set<int> ids;
        for (const Card& card : deck) {
            ids.insert(card.Id);
        }
        if (continueGame->DropIfInvalid([&ids](int id) { return ids.contains(id); })) {
            s.calendarData = DrawDeal(s);
            deck = DealParser::ParseDeck(s.calendarData[0]);
            solution = DealParser::ParseSolution(s.calendarData[1]);
        }
    }
    PrefsStore::Save();

    commandFactory.reset();
    gameLogic = std::make_unique<GameLogic>(std::move(deck), std::move(solution), table.cards);
    gameLogic->rules.random.Seed(platform::Random::NextSeed());
    SetGameLogic(gameLogic.get());

    hud = HUDController::existing();
    if (hud != nullptr) {
        hud->ResetStatusBars();
    }
    scoreKeeper->ResetForNewGame();
    s.countDeckTurn = 0;

    EnsureFactory();
    ZoneIdTable zones = gameLogic->GetZoneIdTable();
    stageView->InitBoard(zones.NoneId, zones.DeckId, zones.FoundationIds, zones.TableauIds,
                         gameLogic->GetInitialCards(), tableauPattern);
    RefreshDeckImage();
    RestartDiagnostics();
}

void StageManager::EnsureFactory() {
    if (!commandFactory && gameLogic) {
        commandFactory = std::make_unique<CommandFactory>(*gameLogic, *this, *stageView,
                                                          GameSettings::Instance().isStandardSet,
                                                          [this] { return IsLogicLive(); });
    }
}

void StageManager::RefreshDeckImage() {
    if (table.setDeckImage && scoreKeeper) {
        table.setDeckImage(GameSettings::Instance().isStandardSet || scoreKeeper->CanRecycle());
    }
}

void StageManager::RestartDiagnostics() {
    if (DebugGame::instance != nullptr && gameLogic) {
        DebugGame::instance->StopTesting();
        DebugGame::instance->StartTesting(table.cardList, gameLogic.get());
    }
}

void StageManager::OnRestartGame() {
    scoreKeeper->ResetForNewGame();
    hud = HUDController::existing();
    if (hud != nullptr) {
        hud->ResetStatusBars();
    }
    if (!gameLogic) {
        return;
    }
    gameLogic->RestoreInitial();
    GameSettings::Instance().countDeckTurn = 0;
    if (table.resetView) {
        table.resetView();
    }
    stageView->Restart(gameLogic->GetInitialIds(), [] {});
    RefreshDeckImage();
    RestartDiagnostics();
}

void StageManager::GeneralRestartGame() {
    if (scoreKeeper) {
        scoreKeeper->CountLeftGameAsLost();
    }
    ResetGameState();
    StageManager* target = this;
    if (auto* dispatcher = GameFlowDispatcher::Instance(); dispatcher && dispatcher->stageManager) {
        target = dispatcher->stageManager;
    }
    target->OnRestartGame();
}

void StageManager::Update() {
    Tick(platform::Time::DeltaTime());
}

void StageManager::Tick(float dt) {
    if (!scoreKeeper || !gameLogic) {
        return;
    }
    if (!GameSettings::Instance().isGameStarted || scoreKeeper->isWon) {
        return;
    }
    scoreKeeper->Tick(dt);
    if (scoreKeeper->allowAutoComplete && gameLogic->CanAutoComplete()) {
        scoreKeeper->allowAutoComplete = false;
        RunLater(0.5f, [] {
            if (auto* h = HUDController::existing()) {
                h->VisibleButtonComplete(true);
            }
        });
    }
    if (scoreKeeper->checkWin && gameLogic->IsWon()) {
        scoreKeeper->checkWin = false;
        RunLater(0.5f, [this] { WinSequence(); });
    }
}

void StageManager::WinSequence() {
    GameSettings& s = GameSettings::Instance();
    ScoreKeeper& keeper = *scoreKeeper;
    float t = keeper.elapsed;
    keeper.isWon = true;
    int seconds = static_cast<int>(t);
    int shortest = stats != nullptr ? stats->shortestTime[ScoreKeeper::StatsMode()] : 0;
    isNewBestTime = seconds < shortest || shortest == 0;
    keeper.AddScore(ScoreKeeper::TimeBonus(t));
    keeper.StoreGameEnd();
    keeper.UpdateStreaks(true);
    keeper.RecordWin(keeper.score, seconds, keeper.moves);
    PlaySound("Win");
    if (auto* h = HUDController::existing()) {
        h->HideTriggers();
        h->VisibleLayout(false);
        h->SetSolutionLayout(false);
    }
    // The won game is no game to continue, whether or not a win window shows.
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    platform::Log::Info("Game won: score " + std::to_string(keeper.score) + ", " + std::to_string(seconds) +
                        " s, " + std::to_string(keeper.moves) + " moves");
    if (auto& showWin = GameWindows().showWin) {
        showWin([this] { AfterWinWindow(); });
    }
    (void)s;
}

void StageManager::AfterWinWindow() {
    GameSettings& s = GameSettings::Instance();
    if (s.isCongratsScreenSet && table.showDance) {
        PlaySound("Claps");
        table.showDance([this] { GameResultStep(); });
    } else {
        GameResultStep();
    }
}

void StageManager::GameResultStep() {
    PlaySound("Shift");
    if (GameSettings::Instance().isCalendarGame) {
        CalendarResult();
    } else {
        ResultWindow();
    }
}

void StageManager::ResultWindow() {
    auto& showResult = GameWindows().showResult;
    if (!showResult) {
        return;
    }
    int mode = ScoreKeeper::StatsMode();
    int topScore = stats != nullptr ? stats->topScore[mode] : 0;
    int shortest = stats != nullptr ? stats->shortestTime[mode] : 0;
    int bestMoves = stats != nullptr ? stats->moves[mode] : 0;
    std::array<std::pair<std::string, std::string>, 3> lines{{
        {std::to_string(scoreKeeper->score), std::to_string(topScore)},
        {TextFormat::FormatTime(scoreKeeper->ElapsedSeconds()), TextFormat::FormatTime(shortest)},
        {std::to_string(scoreKeeper->moves), std::to_string(bestMoves)},
    }};
    WindowChoice newGame{"New Game", 2, [this] {
                             GameSettings::Instance().randomDeal = false;
                             if (auto& close = GameWindows().closePopUp) {
                                 close();
                             }
                             if (auto& ad = GameWindows().showInterstitial) {
                                 ad();
                             }
                             scoreKeeper->StoreGameEnd();
                             if (auto* h = HUDController::existing()) {
                                 h->VisibleLayout(true);
                             }
                             StartNextGame();
                         }};
    showResult(lines, scoreKeeper->isWon, {newGame});
}

void StageManager::CalendarResult() {
    platform::Log::Info("PopUpReturnToCalendar");
    if (!scoreKeeper->isWon) {
        return;
    }
    auto& showScroll = GameWindows().showScroll;
    if (!showScroll) {
        return;
    }
    WindowChoice next{"Continue", 1, [this] {
                          if (auto& close = GameWindows().closePopUp) {
                              close();
                          }
                          scoreKeeper->StoreGameEnd();
                          ReturnToCalendar();
                      }};
    showScroll(TextFormat::FormatScore(scoreKeeper->score), {"", "Pleace check your network connection"},
               true, {next});
}

void StageManager::ReturnToCalendar() {
    if (scoreKeeper) {
        scoreKeeper->CountLeftGameAsLost();
    }
    ResetGameState();
    GameSettings::Instance().isGameStarted = false;
    if (auto* dispatcher = GameFlowDispatcher::Instance()) {
        dispatcher->FromManagerToCalendar();
    }
}

void StageManager::LeaveForCalendar() {
    GameSettings::Instance().isCalendarGame = false;
    if (auto& close = GameWindows().closePopUp) {
        close();
    }
    scoreKeeper->StoreGameEnd();
    ReturnToCalendar();
}

void StageManager::BackToMenu() {
    ResetGameState();
    GameSettings::Instance().isMenu = true;
}

// ---- The logic's reports ----

void StageManager::Move(int fromCardId, int toId) {
    loaded = IsLogicLive();
    LogicGameListener::Move(fromCardId, toId);
}

void StageManager::TurnCard(int cardId) {
    loaded = IsLogicLive();
    LogicGameListener::TurnCard(cardId);
}

void StageManager::ShiftDeck() {
    loaded = IsLogicLive();
    LogicGameListener::ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    loaded = IsLogicLive();
    LogicGameListener::UndoShiftDeck();
}

void StageManager::ReverseDeck(bool undo) {
    loaded = IsLogicLive();
    LogicGameListener::ReverseDeck(undo);
}

void StageManager::OnShiftDeck(bool /*undo*/) {
    PlaySound("Foley");
}

void StageManager::OnReverseDeck(bool undo) {
    GameSettings& s = GameSettings::Instance();
    PlaySound(undo ? "Up" : "Down");
    s.countDeckTurn += undo ? -1 : 1;
    PrefsStore::Save();
    RefreshDeckImage();
}

void StageManager::OnScore(int points) {
    if (scoreKeeper) {
        scoreKeeper->AddScore(points);
    }
}

// ---- The player's actions ----

bool StageManager::ParentOpened(int parentId) const {
    if (table.cards == nullptr) {
        return false;
    }
    const CardItemBase* item = table.cards->FindCardItem(parentId);
    return item != nullptr && item->isOppened;
}

void StageManager::RaiseOverlay(int cardId) {
    if (table.cards == nullptr) {
        return;
    }
    CardItemBase* item = table.cards->FindCardItem(cardId);
    if (item == nullptr) {
        return;
    }
    CardItemBase* root = item->getRootCard();
    if (root != nullptr && root->Id == zone_ids::Waste) {
        return;
    }
    float add = 0.01f;
    float max = 0.5f;
    if (platform::Resources::Has("ImageSettings")) {
        auto images = platform::Resources::Load<ImageSettings>("ImageSettings");
        add = images->spAlphaAddVal;
        max = images->spAlphaMaxVal;
    }
    spImageAlpha = std::min(spImageAlpha + add, max);
}

void StageManager::OnCardTapped(int cardId, int parentId, bool isAuto) {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    GameSettings& s = GameSettings::Instance();
    scoreKeeper->OnPlayerAction();
    if (!s.isAutoTapMoveSet) {
        return;
    }
    if (gameLogic->HasTarget(cardId)) {
        SetSpeed(isAuto ? MovementKind::AutoComplete : MovementKind::Move);
        int target = gameLogic->GetRandomTarget(cardId);
        if (!isAuto) {
            RaiseOverlay(cardId);
        }
        bool parentOpen = ParentOpened(parentId);
        EnsureFactory();
        commandFactory->SetStandardScoring(s.isStandardSet);
        GameCommandPtr command = commandFactory->CreatePlayerMove(cardId, target, parentId, parentOpen, true);
        if (continueGame != nullptr) {
            continueGame->AddDataStep(SavedStep::Move(cardId, target, parentId, parentOpen));
        }
        history.Execute(command, true);
        scoreKeeper->CountMove();
    } else {
        PlaySound("MissCard");
        history.Execute(std::make_shared<ViewShakeCommand>(*stageView, cardId), false);
    }
}

void StageManager::OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* item,
                                 bool /*flag*/) {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    bool marked = table.draggedFromMarkedParent && table.draggedFromMarkedParent(item);
    if (!marked) {
        GameSettings& s = GameSettings::Instance();
        scoreKeeper->OnPlayerAction();
        for (int nearId : nearIds) {
            if (nearId == cardId || nearId == parentId || nearId == gameLogic->GetZoneIdTable().NoneId) {
                throw std::logic_error("Invalid near card!");
            }
            if (!gameLogic->CanDrop(cardId, nearId)) {
                continue;
            }
            RaiseOverlay(cardId);
            bool parentOpen = ParentOpened(parentId);
            if (continueGame != nullptr) {
                continueGame->AddDataStep(SavedStep::Move(cardId, nearId, parentId, parentOpen));
            }
            SetSpeed(MovementKind::Move);
            EnsureFactory();
            commandFactory->SetStandardScoring(s.isStandardSet);
            history.Execute(commandFactory->CreatePlayerMove(cardId, nearId, parentId, parentOpen, true),
                            true);
            scoreKeeper->CountMove();
            return;
        }
    }
    PlaySound("MissCard");
    history.Execute(std::make_shared<ViewMoveCommand>(*stageView, cardId, parentId, parentId, false), false);
}

void StageManager::OnStockTapped() {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    PlaySound("TouchCard");
    if (gameLogic->IsStockEmpty()) {
        return;
    }
    scoreKeeper->OnPlayerAction();
    SetSpeed(MovementKind::Deck);
    int count = GameSettings::Instance().isOneCardSet ? 1 : std::min(gameLogic->GetStockCount(), 3);
    EnsureFactory();
    GameCommandPtr command = count == 1 ? commandFactory->CreateShift() : commandFactory->CreateShift(count);
    if (continueGame != nullptr) {
        // The cards actually drawn, so that a restore draws the same.
        continueGame->AddDataStep(SavedStep::Draw(count));
    }
    history.Execute(command, true);
    scoreKeeper->CountMove();
}

void StageManager::OnEmptyStockTapped() {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    PlaySound("TouchCard");
    if (!gameLogic->IsStockEmpty()) {
        return;
    }
    scoreKeeper->OnPlayerAction();
    // Nothing in the waste: a recycle would turn nothing and still cost a pass.
    if (gameLogic->board.CountInZone(Board::DeckZoneIndex) == 0) {
        return;
    }
    if (!GameSettings::Instance().isStandardSet && !scoreKeeper->CanRecycle()) {
        PlaySound("MissCard");
        return;
    }
    EnsureFactory();
    GameCommandPtr command = commandFactory->CreateReverseDeck();
    if (continueGame != nullptr) {
        continueGame->AddDataStep(SavedStep::Recycle());
    }
    history.Execute(command, true);
    scoreKeeper->CountMove();
}

void StageManager::OnUserAction() {
    if (stageView != nullptr && viewSwitch->target != nullptr) {
        stageView->ClearHighlights();
    }
    if (scoreKeeper) {
        scoreKeeper->OnPlayerAction();
    }
}

void StageManager::UndoMove() {
    PlaySound("Up");
    if (!history.CanUndo()) {
        return;
    }
    SetSpeed(MovementKind::Undo);
    history.Undo();
    PlaySound("Shift");
    scoreKeeper->CountMove();
}

// ---- Hints and auto-play ----

std::vector<MoveRecord> StageManager::GetHintMoves() {
    if (!gameLogic) {
        return {};
    }
    std::vector<MoveRecord> moves = gameLogic->GetHintMoves();
    if (moves.empty() && gameLogic->HasPlayableStockCard(GameSettings::Instance().isOneCardSet) &&
        !gameLogic->IsStockEmpty()) {
        moves.emplace_back(MoveKind::ShiftDeckOnece, gameLogic->GetLastClosedDeckCard(), -1);
    }
    return moves;
}

bool StageManager::HasHint() {
    return !GetHintMoves().empty();
}

void StageManager::ShowHint() {
    PlaySound("Creack");
    scoreKeeper->OnPlayerAction();
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    std::vector<GameCommandPtr> list;
    for (const MoveRecord& move : GetHintMoves()) {
        if (move.Kind == MoveKind::ShiftDeckOnece) {
            stageView->ShakeCardIfPresent(move.FromId);
            scoreKeeper->autoHintArmed = false;
            return;
        }
        list.push_back(std::make_shared<ViewHintMoveCommand>(*stageView, move.FromId, move.ToId));
    }
    SetSpeed(MovementKind::Hint);
    HUDController* h = HUDController::existing();
    if (h != nullptr) {
        h->setTrigger(false, [this] {
            if (commandUpdater != nullptr) {
                commandUpdater->Reset();
            }
            if (auto* hudNow = HUDController::existing()) {
                hudNow->HideTriggers();
            }
        });
    }
    if (commandUpdater != nullptr) {
        commandUpdater->ExecuteList(list, {}, [] {
            if (auto* hudNow = HUDController::existing()) {
                hudNow->HideTriggers();
            }
        });
    }
}

bool StageManager::AutoHint() {
    std::vector<MoveRecord> moves = GetHintMoves();
    if (moves.empty()) {
        return false;
    }
    const MoveRecord& move = random.PickRandom(moves);
    stageView->ShakeCardIfPresent(move.FromId);
    return true;
}

void StageManager::OnAuto() {
    scoreKeeper->autoHintArmed = false;
    stageView->ClearHighlights();
    SetSpeed(MovementKind::AutoComplete);
    if (table.autoMoveCard) {
        table.autoMoveCard();
    }
    if (auto* h = HUDController::existing()) {
        h->VisibleButtonComplete(false);
        h->setTrigger(false, {});
    }
}

void StageManager::VisibleButtonComplete() {
    StartRoutine(VisibleButtonCompleteRoutine());
}

platform::Routine StageManager::VisibleButtonCompleteRoutine() {
    co_await platform::WaitSeconds(0.7f);
    if (gameLogic && !gameLogic->CanAutoComplete()) {
        if (auto* h = HUDController::existing()) {
            h->VisibleButtonComplete(false);
        }
        scoreKeeper->allowAutoComplete = true;
    }
}

void StageManager::ResetAllowAutoComplete(bool value) {
    if (scoreKeeper) {
        scoreKeeper->allowAutoComplete = value;
    }
}

// ---- Solution playback ----

void StageManager::StartSolution() {
    PlaySound("Up");
    stageView->ClearHighlights();
    StartRoutine(PlaybackRoutine());
}

platform::Routine StageManager::PlaybackRoutine() {
    GeneralRestartGame();
    if (auto* h = HUDController::existing()) {
        h->SetSolutionLayout(true);
    }
    co_await platform::WaitSeconds(1.6f);
    SetSpeed(MovementKind::Solution1x);
    EnsureFactory();
    std::vector<GameCommandPtr> commands =
        commandFactory->CreateSolutionCommands(gameLogic->solution, GameSettings::Instance().isOneCardSet);
    if (auto* h = HUDController::existing()) {
        h->setTrigger(false, {});
    }
    if (commandUpdater != nullptr) {
        commandUpdater->ExecuteList(commands, {}, [this] { DoneDialog(); });
    }
    scoreKeeper->allowAutoComplete = false;
    scoreKeeper->checkWin = false;
}

void StageManager::LeaveSolutionLayout() {
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    if (auto* h = HUDController::existing()) {
        h->HideTriggers();
        h->SetSolutionLayout(false);
    }
}

void StageManager::DoneDialog() {
    auto& showDialog = GameWindows().showDialog;
    if (!showDialog) {
        // No dialog to choose from: playback ends where it is.
        LeaveSolutionLayout();
        return;
    }
    WindowChoice newGame{"New Game", 2, [this] {
                             if (continueGame != nullptr) {
                                 continueGame->ClearAllDataCard(true);
                             }
                             if (auto& close = GameWindows().closePopUp) {
                                 close();
                             }
                             scoreKeeper->StoreGameEnd();
                             LeaveSolutionLayout();
                             StartNextGame();
                         }};
    WindowChoice restart{"Restart", 0, [this] {
                             // The deal stays: the restarted game is this deal.
                             if (continueGame != nullptr) {
                                 continueGame->ClearAllDataCard(false);
                             }
                             if (auto& close = GameWindows().closePopUp) {
                                 close();
                             }
                             LeaveSolutionLayout();
                             GeneralRestartGame();
                         }};
    showDialog("DONE", "Would you like to start a new game?", {newGame, restart});
}

void StageManager::ExitSolution() {
    if (commandUpdater != nullptr) {
        commandUpdater->Pause();
    }
    DoneDialog();
}

void StageManager::StopSolution() {
    scoreKeeper->isWon = false;
    scoreKeeper->StoreGameEnd();
    if (auto* h = HUDController::existing()) {
        h->SetSolutionLayout(false);
    }
    GameResultStep();
}

void StageManager::OnComplete80() {
    EnsureFactory();
    std::vector<GameCommandPtr> commands =
        commandFactory->CreateSolutionCommands(gameLogic->solution, GameSettings::Instance().isOneCardSet);
    if (commands.size() <= 5) {
        return;
    }
    for (std::size_t i = 0; i + 5 < commands.size(); ++i) {
        history.Execute(commands[i], true);
    }
}

// ---- Buttons ----

void StageManager::GoBackToMenu() {
    if (GameSettings::Instance().isCalendarGame) {
        LeaveForCalendar();
    } else {
        BackToMenu();
    }
}

void StageManager::OpenOptions() {
    if (auto* dispatcher = GameFlowDispatcher::Instance()) {
        dispatcher->FromManagerToSettings();
    }
}

void StageManager::RestartGame() {
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(false);
    }
    GeneralRestartGame();
}

void StageManager::StartNewDeal() {
    PlaySound("Up");
    StartNextGame();
}

void StageManager::OpenStats() {
    if (auto& show = GameWindows().showStats) {
        show();
    }
}

void StageManager::OpenDailyChallenge() {
    LeaveForCalendar();
}

// ---- Restoring a saved game ----

void StageManager::BeginReplay() {
    if (!gameLogic) {
        throw std::logic_error("No game to restore into");
    }
    replayMirror = std::make_unique<TableMirror>();
    replayMirror->LayOut(gameLogic->board);
    gameLogic->SetTable(replayMirror.get());
    viewSwitch->target = replayMirror.get();
    replaying = true;
    history.Clear();
    EnsureFactory();
}

void StageManager::CreateCommand(const SavedStep& step) {
    EnsureFactory();
    GameCommandPtr command;
    if (step.IsRecycle()) {
        command = commandFactory->CreateReverseDeck();
    } else if (step.IsDraw()) {
        command = step.drawn == 1 ? commandFactory->CreateShift() : commandFactory->CreateShift(step.drawn);
    } else {
        // Logic and view together, so that an undo after the restore takes back both.
        commandFactory->SetStandardScoring(GameSettings::Instance().isStandardSet);
        command = commandFactory->CreatePlayerMove(step.cardId, step.targetId, step.parentId, step.parentOpen,
                                                   false);
    }
    history.Execute(command, true);
}

void StageManager::EndReplay() {
    replaying = false;
    viewSwitch->target = table.view;
    if (gameLogic) {
        gameLogic->SetTable(table.cards);
    }
}

void StageManager::AbortResume() {
    EndReplay();
    replayMirror.reset();
    history.Clear();
    if (!gameLogic) {
        return;
    }
    scoreKeeper->ResetForNewGame();
    if (auto* h = HUDController::existing()) {
        h->ResetStatusBars();
    }
    gameLogic->RestoreInitial();
    GameSettings::Instance().countDeckTurn = 0;
    stageView->Restart(gameLogic->GetInitialIds(), [] {});
    RefreshDeckImage();
}

void StageManager::AddStatusGame(int score, int time, int moves) {
    scoreKeeper->SetMoves(moves);
    scoreKeeper->SetElapsed(time);
    // The saved score is the whole score of that game, carry-over and replayed points included.
    scoreKeeper->score = 0;
    scoreKeeper->AddScore(score);
}

void StageManager::SyncLogicWithTable() {
    std::unique_ptr<TableMirror> mirror = std::move(replayMirror);
    if (!gameLogic || table.cardList == nullptr) {
        return;
    }
    std::vector<CardInfo> view = table.cardList->GetCardInfos();
    std::vector<CardInfo> logic = gameLogic->GetCardInfos();
    auto byId = [](const CardInfo& a, const CardInfo& b) { return a.Id < b.Id; };
    std::sort(view.begin(), view.end(), byId);
    std::sort(logic.begin(), logic.end(), byId);
    if (view == logic) {
        return;
    }
    platform::Log::Error(
        "Saved game: the saved piles do not match the saved steps; the board follows the table and the "
        "undo history is dropped");
    RebuildBoardFromTable();
    history.Clear();
    if (continueGame != nullptr) {
        continueGame->dataUserClickCard.dataCardResumes.clear();
    }
}

void StageManager::RebuildBoardFromTable() {
    ICardTable* cards = table.cards;
    if (cards == nullptr) {
        return;
    }
    Board& board = gameLogic->board;
    std::unordered_map<int, Card> known;
    for (Zone& zone : board.Zones) {
        for (Card& card : zone.Cards) {
            known.emplace(card.Id, card);
        }
    }
    auto pile = [&known](CardItemBase* root) {
        std::vector<Card> out;
        for (CardItemBase* item = root ? root->childCard() : nullptr; item != nullptr;
             item = item->childCard()) {
            auto it = known.find(item->Id);
            if (it == known.end()) {
                continue;
            }
            Card card = it->second.Clone();
            card.IsOpened = item->isOppened;
            out.push_back(card);
        }
        return out;
    };
    for (int f = 0; f < Board::FoundationCount; ++f) {
        board.Zones[Board::FirstFoundationIndex + f].Cards = pile(cards->GetFoundationStack(f));
        for (Card& card : board.Zones[Board::FirstFoundationIndex + f].Cards) {
            card.IsThronScored = true;
        }
    }
    for (int t = 0; t < Board::TableauCount; ++t) {
        board.Zones[Board::FirstTableauIndex + t].Cards = pile(cards->GetTableuStack(t));
    }
    std::vector<Card> stock = pile(cards->GetStockStack());
    std::vector<Card> waste = pile(cards->GetDeckStack());
    std::vector<Card> deck(stock.rbegin(), stock.rend());
    for (Card& card : deck) {
        card.IsOpened = false;
    }
    for (Card& card : waste) {
        card.IsOpened = true;
        deck.push_back(card);
    }
    board.Zones[Board::DeckZoneIndex].Cards = std::move(deck);
}
