#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/IGameControls.h"
#include "control/IViewEvents.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/GameLogic.h"
#include "logic/IStageView.h"
#include "logic/LogicGameListener.h"
#include "logic/RandomHelper.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "solver/Solver.h"

class CommandListUpdater;
class GameFlowDispatcher;
class ICardListSource;
class ICardTable;
class IDealWatcher;
class IGameWindows;
class IHudView;
class ISoundEffects;
class IStageTable;
class ScoreKeeper;
class TableMirror;
class StatsSettings;
class WinnableWatch;

// The controller of the one game on the table. Its operations live in one source file per concern:
// StageManager.cpp (life cycle, clock and state checks, the logic's reports, the buttons), StageDeal.cpp
// (dealing and restarting), StageActions.cpp (the player's actions, hints and auto-play), StageWin.cpp
// (the win sequence and the result windows), StagePlayback.cpp (solution playback) and StageResume.cpp
// (replaying a saved game).
class StageManager : public platform::Component,
                     public IViewEvents,
                     public LogicGameListener,
                     public IGameControls,
                     public IResumeGame {
public:
    // The HUD over the table; none shows nothing.
    IHudView* hud = nullptr;
    IGameListener* gameListener = nullptr;
    // The view the commands drive (the table, or a mirror of it while a saved game is replayed).
    IStageView* stageView = nullptr;
    std::unique_ptr<GameLogic> gameLogic;
    CommandHistory history;
    CommandListUpdater* commandUpdater = nullptr;
    std::unique_ptr<CommandFactory> commandFactory;
    std::unique_ptr<ScoreKeeper> scoreKeeper;
    bool isNewBestTime = false;
    TableauPattern tableauPattern;
    float spImageAlpha = 0;

    // The table, as the scene wires it before Start: the view the commands drive, the card items the
    // rules read, the view's card list and the table operations beyond the view. Any may be none.
    IStageView* tableView = nullptr;
    ICardTable* tableCards = nullptr;
    ICardListSource* tableCardList = nullptr;
    IStageTable* table = nullptr;
    // The windows and advertisements, the sounds, the flow between screens and the diagnostics; any
    // may be none, and then the game goes on without it.
    IGameWindows* windows = nullptr;
    ISoundEffects* sounds = nullptr;
    GameFlowDispatcher* flow = nullptr;
    IDealWatcher* dealWatcher = nullptr;
    // The saved game and the statistics; none plays without them.
    ContinueModeGame* continueGame = nullptr;
    StatsSettings* stats = nullptr;
    // How much the table's overlay picture gains per move, and its most.
    float overlayAlphaStep = 0.01f;
    float overlayAlphaMax = 0.5f;
    // The random source of the automatic hint.
    RandomHelper random;
    // The bounds of the search for a win from the table (set before the first search).
    solver::PlayLimits winnableLimits;

    StageManager();
    ~StageManager() override;

    // The component of the scene object "StageManager", or none.
    static StageManager* instance();

    GameLogic* GetSolitaire() const { return gameLogic.get(); }
    ScoreKeeper* GetManagerLogic() const { return scoreKeeper.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    // A win still to be declared at the quit is booked then, and its won table is no game to resume.
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnNewGame();
    // Deals the same deal again; dealt runs once its cards are laid out.
    void OnRestartGame(std::function<void()> dealt = {});
    void GeneralRestartGame(std::function<void()> dealt = {});
    void OnPause() {}
    bool GetBestTime() const { return isNewBestTime; }
    // The deal's number: its 1-based place in the deal file of the current draw mode, or 0 when the deal is
    // not one of the file's (a deal rebuilt from a saved game's piles, a daily deal from another file).
    int CurrentDealNumber() const;
    // The solution the deal file holds for the deck on the table, also kept with the stored deal; empty
    // when the file holds no such deal.
    std::vector<MoveRecord> FindStoredSolution();
    // Deals the next game: the common path of the "New Game" choices.
    void StartNextGame();
    void ResetGameState();
    // Counts the game on the table as left under the settings now in force (its own mode), then runs
    // toNewMode and readies the score for the new mode, so that dealing the next game counts nothing
    // twice.
    void LeaveForModeChange(const std::function<void()>& toNewMode);

    // IResumeGame
    void CreateCommand(const SavedStep& step) override;
    void AddStatusGame(int score, int time, int moves) override;
    void SyncLogicWithTable() override;
    void BeginReplay() override;
    void EndReplay() override;
    void AbortResume() override;

    // IViewEvents
    void OnCardTapped(int cardId, int parentId, bool isAuto) override;
    void OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* item,
                       bool flag) override;
    void OnEmptyStockTapped() override;
    void OnUserAction() override;
    void OnStockTapped() override;
    GameStatus CurrentStatus() const override;
    float OverlayAlpha() const override { return spImageAlpha; }

    // IGameControls
    void GoBackToMenu() override;
    void ShowHint() override;
    void StartSolution() override;
    void OpenOptions() override;
    void RestartGame() override;
    void ExitSolution() override;
    void OpenManual() override;
    void StartNewDeal() override;
    void UndoMove() override;
    void OpenStats() override;
    void OpenDailyChallenge() override;
    void StopSolution() override;
    bool HasHint() override;
    void OnAuto() override;
    void VisibleButtonComplete() override;
    void ContinueSolution(MovementKind speed) override;
    void PauseSolution() override;

    // IGameListener, gated while a saved game is restored.
    void Move(int fromCardId, int toId) override;
    void TurnCard(int cardId) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool undo) override;

    std::vector<MoveRecord> GetHintMoves();
    void ResetAllowAutoComplete(bool value);
    void OnComplete80();
    // The win window closed: the dance, then the result.
    void AfterWinWindow();
    void GameResultStep();
    void ReturnToCalendar();
    void LeaveForCalendar();
    void BackToMenu();
    // True once a deal is laid out and play may change the logical game.
    bool IsLogicLive() const;
    // A deal is on the table: not being emptied, rebuilt or dealt.
    bool TableInPlay() const;
    // The frame's clock and state checks (Update runs it with the frame time).
    void Tick(float dt);
    // Sets the speed of the next card movements on the table.
    void SetSpeed(MovementKind kind);

    // StageSolver.cpp: the search for a win from the table, run after every change once the table is at
    // rest. The answer about the table as it is now; Unknown while it is searched or changing.
    solver::Winnable WinnableAnswer() const override;
    bool WinnableSearching() const;
    // Blocks until the running search has answered (scripts and tests only).
    void WaitForWinnable();
    // Plays the solver's line from the table as it is, through the playback controls.
    void ContinueFromHere() override;
    // The table is known lost and an earlier position of this game was known winnable.
    bool CanUndoToWinnable() const override;
    void UndoToWinnable() override;
    // The undo back to the last winnable position is under way.
    bool UndoingToWinnable() const { return undoingToWinnable_; }
    // "Deal 1234 · Draw 3", or only the draw mode for a deal that is not one of the file's.
    std::string DealCaption() const override;
    // Deals number `text` of the current draw mode's file; an empty result when dealt, else the message for
    // the player and nothing changes.
    std::string PlayDealNumber(const std::string& text) override;

protected:
    void OnShiftDeck(bool undo) override;
    void OnReverseDeck(bool undo) override;
    void OnScore(int points) override;

private:
    class ViewSwitch;
    std::unique_ptr<ViewSwitch> viewSwitch;
    std::unique_ptr<TableMirror> replayMirror;
    bool replaying = false;
    static StageManager* _instance;

    void PlaySound(const char* name);
    // Stops what plays on the table (a hint, highlights, tap catchers); the game itself stays.
    void ClearTableState();
    // Nothing of the game on the table is left to undo, to play on or to undo back to.
    void ClearGame();
    // What every way out of the game on the table does first: the loss counted, the running total kept.
    void LeaveGame();
    void BuildGame();
    void EnsureFactory();
    void RefreshDeckImage();
    void RestartDiagnostics();
    void RaiseOverlay(int cardId);
    bool ParentOpened(int parentId) const;
    void RunLater(float seconds, std::function<void()> callback);
    void WinSequence();
    // The won game's books: the win, its time bonus, statistics, streaks and history.
    void RecordTheWin();
    void ResultWindow();
    void CalendarResult();
    void DoneDialog();
    void LeaveSolutionLayout();
    bool AutoHint();
    StageManager& FlowTarget();
    void StopAutoMove();
    WinnableWatch& Watch();
    void WatchWinnable();
    void ShowWinnable(solver::Winnable answer);
    void ForgetWinnable();
    bool TableAtRest() const;
    int CardsHome() const;
    platform::Routine UndoToWinnableRoutine();
    solver::Position CurrentPosition() const;
    std::unique_ptr<WinnableWatch> winnableWatch_;
    solver::Winnable shownWinnable_ = solver::Winnable::Unknown;
    // Counts the logic's changes of the table; the search looks at the table again only when it moved on,
    // so a still table costs nothing per frame.
    std::uint64_t boardVersion_ = 0;
    std::uint64_t searchedVersion_ = ~std::uint64_t{0};
    // The last position of this game the solver found winnable.
    std::optional<solver::Position> lastWinnable_;
    // The undo stack when the running search was asked for, and when a table was proved lost: every
    // position the game moves on to from a lost one is lost too, with no search.
    CommandHistory::Mark searchedMark_;
    std::optional<CommandHistory::Mark> lostMark_;
    bool undoingToWinnable_ = false;
    // The solver's line plays on the table.
    bool playingLine_ = false;
    // The table is won and its win is declared a moment later; the game it belongs to, counted by
    // ClearGame, so that a new deal in that moment is not taken for the won one.
    bool winPending_ = false;
    std::uint64_t gameSerial_ = 0;
    // From emptying the table for a new deal until that deal is built.
    bool rebuilding_ = false;
    platform::RoutineHandle autoMoveHandle_;
    platform::Routine NewGameRoutine();
    platform::Routine PlaybackRoutine();
    platform::Routine VisibleButtonCompleteRoutine();
};
