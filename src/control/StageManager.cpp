/*
 * Wires the controller together and runs its frame. Start connects the view switch, the saved
 * game, the undo history and the score keeper. Update passes the frame time to Tick, which moves
 * the clock on and notices when the table can finish itself or is won; both findings are acted on
 * half a second later, after a second check. Reports from the logic mark the board as changed on
 * their way to the base class, and the buttons lead to the flow, the windows or the dealing
 * methods.
 */
#include "control/StageManager.h"

#include "control/GameFlowDispatcher.h"
#include "control/IGameWindows.h"
#include "control/IHudView.h"
#include "control/ISoundEffects.h"
#include "control/IStageTable.h"
#include "control/IntervalTimer.h"
#include "control/ScoreKeeper.h"
#include "control/StageViewSwitch.h"
#include "control/WinnableWatch.h"
#include "logic/TableMirror.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

StageManager* StageManager::_instance = nullptr;

StageManager::StageManager()
    : tableauPattern(MakeTableauPattern()), viewSwitch(std::make_unique<ViewSwitch>()) {
    random.Seed(platform::Random::NextSeed());
    _instance = this;
}

StageManager::~StageManager() {
    // Only the current instance clears the pointer, so destroying an older manager does not
    // unregister a newer one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

StageManager* StageManager::instance() {
    // Falls back to a search of the scene, and still returns null when the scene has no such
    // object.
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
    viewSwitch->target = tableView;
    // Commands always go through the switch, so the view behind it can be exchanged without
    // telling them.
    stageView = viewSwitch.get();
    if (continueGame != nullptr) {
        continueGame->SetGame(this);
    }
    history.SetAfterUndo([this] {
        if (continueGame != nullptr) {
            continueGame->UndoCardInMatch();
        }
    });
    scoreKeeper = std::make_unique<ScoreKeeper>();
    // The statistics and the HUD are copied once here, so they have to be wired before Start; a
    // later change of hud does not reach the score keeper by itself.
    scoreKeeper->stats = stats;
    scoreKeeper->hud = hud;
    scoreKeeper->autoHint = [this] { return AutoHint(); };
}

void StageManager::OnDestroy() {
    if (continueGame != nullptr) {
        continueGame->SetGame(nullptr);
    }
}

void StageManager::PlaySound(const char* name) {
    // Replayed steps run through the same reports as live ones and would otherwise play all their
    // sounds.
    if (!replaying && sounds != nullptr) {
        sounds->PlayEffect(name);
    }
}

void StageManager::SetSpeed(MovementKind kind) {
    if (table != nullptr) {
        table->SetMovingSpeed(kind);
    }
}

void StageManager::RunLater(float seconds, std::function<void()> callback) {
    IntervalTimer::RunAfter(this, seconds, std::move(callback));
}

bool StageManager::IsLogicLive() const {
    // A replay counts as live although the load is not finished, because its steps have to change
    // the logic. Without a saved-game object there is nothing to wait for.
    return replaying || continueGame == nullptr || continueGame->loadSuccess;
}

// A deal is on the table and settled into play: not being emptied, rebuilt or dealt.
bool StageManager::TableInPlay() const {
    return !rebuilding_ && (table == nullptr || !table->IsDealing());
}

// The deals go through the manager the flow dispatcher names, when it names one.
StageManager& StageManager::FlowTarget() {
    if (flow != nullptr && flow->stageManager != nullptr) {
        return *flow->stageManager;
    }
    return *this;
}

GameStatus StageManager::CurrentStatus() const {
    GameStatus status;
    if (scoreKeeper) {
        status.moves = scoreKeeper->moves;
        status.seconds = scoreKeeper->ElapsedSeconds();
        status.score = scoreKeeper->score;
    }
    return status;
}

void StageManager::Update() {
    Tick(platform::Time::DeltaTime());
}

void StageManager::Tick(float dt) {
    if (!scoreKeeper || !gameLogic) {
        return;
    }
    // Stands before the clock checks, so the search for a win goes on under the menu and while the
    // clock is held.
    WatchWinnable();
    const GameSettings& s = GameSettings::Instance();
    // The clock stands still while the main menu covers the game, and while a full-screen ad does: on a
    // phone that ad stops the application under it.
    if (!s.isGameStarted || scoreKeeper->isWon || s.isMenu || scoreKeeper->clockHeld ||
        platform::AdsSdk::IsShowingFullScreen()) {
        return;
    }
    scoreKeeper->Tick(dt);
    if (scoreKeeper->allowAutoComplete && TableInPlay() && gameLogic->CanAutoComplete()) {
        // Cleared before the delay, or each frame of the next half second would queue another
        // showing. ResetAllowAutoComplete and VisibleButtonCompleteRoutine can set it again.
        scoreKeeper->allowAutoComplete = false;
        RunLater(0.5f, [this] {
            // Still the same finished position: no new deal came in meanwhile.
            if (IHudView* h = hud; h != nullptr && TableInPlay() && gameLogic && gameLogic->CanAutoComplete()) {
                h->VisibleButtonComplete(true);
            }
        });
    }
    if (scoreKeeper->checkWin && gameLogic->IsWon()) {
        // Makes sure the win is queued once and not again on every following frame.
        scoreKeeper->checkWin = false;
        winPending_ = true;
        // The serial is captured by value. If the win came in game 4 and a new deal raised the
        // serial to 5, the callback does nothing; the same holds when LeaveGame has already booked
        // the win.
        RunLater(0.5f, [this, game = gameSerial_] {
            if (winPending_ && game == gameSerial_) {
                WinSequence();
            }
        });
    }
}

// The logic's reports.

void StageManager::Move(int fromCardId, int toId) {
    loaded = IsLogicLive();
    // Raised whether or not the logic is live, so the winnable search notices changes made during
    // a restore too. The other reports below do the same.
    ++boardVersion_;
    LogicGameListener::Move(fromCardId, toId);
}

void StageManager::TurnCard(int cardId) {
    loaded = IsLogicLive();
    ++boardVersion_;
    LogicGameListener::TurnCard(cardId);
}

void StageManager::ShiftDeck() {
    loaded = IsLogicLive();
    ++boardVersion_;
    LogicGameListener::ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    loaded = IsLogicLive();
    ++boardVersion_;
    LogicGameListener::UndoShiftDeck();
}

void StageManager::ReverseDeck(bool undo) {
    loaded = IsLogicLive();
    ++boardVersion_;
    LogicGameListener::ReverseDeck(undo);
}

void StageManager::OnShiftDeck(bool /*undo*/) {
    PlaySound("Foley");
}

void StageManager::OnReverseDeck(bool undo) {
    GameSettings& s = GameSettings::Instance();
    PlaySound(undo ? "Up" : "Down");
    // An undone recycle gives its pass back: two recycles and one undo leave 1.
    s.countDeckTurn += undo ? -1 : 1;
    PrefsStore::Save();
    RefreshDeckImage();
}

void StageManager::OnScore(int points) {
    if (scoreKeeper) {
        scoreKeeper->AddScore(points);
    }
}

// Buttons.

void StageManager::GoBackToMenu() {
    if (GameSettings::Instance().isCalendarGame) {
        LeaveForCalendar();
    } else {
        BackToMenu();
    }
}

void StageManager::OpenOptions() {
    if (flow != nullptr) {
        flow->FromManagerToSettings();
    }
}

void StageManager::RestartGame() {
    if (continueGame != nullptr) {
        // The saved steps belong to the play being given up, so they are cleared before the same
        // deal is laid out again.
        continueGame->ClearAllDataCard(false);
    }
    GeneralRestartGame();
}

void StageManager::StartNewDeal() {
    PlaySound("Up");
    StartNextGame();
}

void StageManager::OpenManual() {
    if (windows != nullptr) {
        windows->ShowManual();
    }
}

void StageManager::OpenStats() {
    if (windows != nullptr) {
        windows->ShowStats();
    }
}

void StageManager::OpenDailyChallenge() {
    LeaveForCalendar();
}
