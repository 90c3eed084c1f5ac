#pragma once

#include <memory>
#include <vector>

#include "control/IGameControls.h"
#include "control/IViewEvents.h"
#include "control/StageTable.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/GameLogic.h"
#include "logic/IStageView.h"
#include "logic/LogicGameListener.h"
#include "logic/RandomHelper.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class HUDController;
class CommandListUpdater;
class ScoreKeeper;
class TableMirror;
class StatsSettings;

// The controller of the one game on the table: deals, restarts, the clock and the game-state checks, the
// win sequence, the player's actions and hints, solution playback, and the restore of a saved game.
class StageManager : public platform::Component,
                     public IViewEvents,
                     public LogicGameListener,
                     public IGameControls,
                     public IResumeGame {
public:
    HUDController* hud = nullptr;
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

    // The table; set by the scene before Start.
    StageTable table;
    // The saved game; found in the scene at Start when not set.
    ContinueModeGame* continueGame = nullptr;
    // The statistics; found in the scene at Start when not set.
    StatsSettings* stats = nullptr;
    // The random source of the automatic hint.
    RandomHelper random;

    StageManager();
    ~StageManager() override;

    // The component of the scene object "StageManager", or none.
    static StageManager* instance();

    GameLogic* GetSolitaire() const { return gameLogic.get(); }
    ScoreKeeper* GetManagerLogic() const { return scoreKeeper.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnNewGame();
    void OnRestartGame();
    void GeneralRestartGame();
    void OnPause() {}
    bool GetBestTime() const { return isNewBestTime; }
    // Deals the next game: the common path of the "New Game" choices.
    void StartNextGame();
    void ResetGameState();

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

    // IGameControls
    void GoBackToMenu() override;
    void ShowHint() override;
    void StartSolution() override;
    void OpenOptions() override;
    void RestartGame() override;
    void ExitSolution() override;
    void OpenManual() override {}
    void StartNewDeal() override;
    void UndoMove() override;
    void OpenStats() override;
    void OpenDailyChallenge() override;
    void StopSolution() override;

    // IGameListener, gated while a saved game is restored.
    void Move(int fromCardId, int toId) override;
    void TurnCard(int cardId) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool undo) override;

    bool HasHint();
    std::vector<MoveRecord> GetHintMoves();
    void OnAuto();
    // Waits 0.7 s, then hides the auto-complete button when the position can no longer complete itself.
    void VisibleButtonComplete();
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
    // The frame's clock and state checks (Update runs it with the frame time).
    void Tick(float dt);
    // Sets the speed of the next card movements on the table.
    void SetSpeed(MovementKind kind);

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
    void BuildGame();
    void EnsureFactory();
    void RefreshDeckImage();
    void RestartDiagnostics();
    void RaiseOverlay(int cardId);
    bool ParentOpened(int parentId) const;
    void RunLater(float seconds, std::function<void()> callback);
    void WinSequence();
    void ResultWindow();
    void CalendarResult();
    void DoneDialog();
    void LeaveSolutionLayout();
    bool AutoHint();
    void RebuildBoardFromTable();
    platform::Routine NewGameRoutine();
    platform::Routine PlaybackRoutine();
    platform::Routine VisibleButtonCompleteRoutine();
};
