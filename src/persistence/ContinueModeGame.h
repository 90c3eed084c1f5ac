#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/JsonUtility.h"
#include "platform/Routine.h"

// The stored form of one saved step (see SavedStep), or of one card of a saved pile: (card, 0, 0, face up).
struct DataCardResume {
    // The id and place id of a stored draw.
    static constexpr int DrawMarker = -99;

    int id = 0;
    int bestPlaceId = 0;
    int parentID = 0;
    bool isOpen = false;

    bool IsDraw() const { return id == DrawMarker && bestPlaceId == DrawMarker; }
    bool IsRecycle() const { return id == 0 && bestPlaceId == 0; }
};
SOLITAIRE_JSON_RECORD(DataCardResume, id, bestPlaceId, parentID, isOpen)

// One step of the game in progress, as the stage manager records it and the restore replays it.
// Stored as a DataCardResume: a move as (card, target, parent, parent face up), a draw as
// (-99, -99, cards drawn, false), a recycle as (0, 0, 0, false).
struct SavedStep {
    enum class Kind { Move, Draw, Recycle };

    Kind kind = Kind::Recycle;
    // A move: the card, where it went, the card or pile root it lay on, and whether that was face up.
    int cardId = 0;
    int targetId = 0;
    int parentId = 0;
    bool parentOpen = false;
    // A draw: how many cards were turned, 1 to 3.
    int drawn = 0;

    static SavedStep Move(int card, int target, int parent, bool parentOpen) {
        return SavedStep{Kind::Move, card, target, parent, parentOpen, 0};
    }
    static SavedStep Draw(int count) { return SavedStep{Kind::Draw, 0, 0, 0, false, count}; }
    static SavedStep Recycle() { return SavedStep{}; }

    bool IsMove() const { return kind == Kind::Move; }
    bool IsDraw() const { return kind == Kind::Draw; }
    bool IsRecycle() const { return kind == Kind::Recycle; }

    DataCardResume ToRecord() const;
    static SavedStep FromRecord(const DataCardResume& record);
};

// A pile (its zone id and its cards from the bottom up), or the step list (id 0).
struct DataCardResumeGroup {
    int id = 0;
    std::vector<DataCardResume> dataCardResumes;
};
SOLITAIRE_JSON_RECORD(DataCardResumeGroup, id, dataCardResumes)

struct StatusInMatch {
    int score = 0;
    int timer = 0;  // whole seconds
    int move = 0;
};
SOLITAIRE_JSON_RECORD(StatusInMatch, score, timer, move)

// What the restore and the snapshot ask of the table; the scene wires the table layout in.
class IResumeTable {
public:
    virtual ~IResumeTable() = default;
    // Rebuilds the snapshot: ClearDataGroup, then one AddDataGroup per pile (seven tableau piles left to
    // right, four foundations, stock, waste), each pile's cards bottom up.
    virtual void SaveAllCardInMatch() = 0;
    // The waste's card items back to its origin but the last two, and every stock card face down.
    virtual void ResetDeckForResume() = 0;
    // Lays the card item at once onto the item with onId (a pile root or a card) and shows its face;
    // false when either is not on the table.
    virtual bool PlaceCardForResume(int cardId, int onId, bool faceUp) = 0;
    // The pile root item id of each saved pile group id, or -1 when there is none.
    virtual int PileRootId(int groupId) const = 0;
    // Turns face up every tableau column's top card that lies face down; how many it turned.
    virtual int TurnUpColumnTops() = 0;
};

// What the restore asks of the stage manager.
class IResumeGame {
public:
    virtual ~IResumeGame() = default;
    // The saved steps are about to be rebuilt from the dealt position, on the logical board and a model
    // of the table, not on the table itself.
    virtual void BeginReplay() = 0;
    // The step's command, built, executed and recorded for undo.
    virtual void CreateCommand(const SavedStep& step) = 0;
    virtual void AddStatusGame(int score, int time, int moves) = 0;
    // Brings the logical board in step with the table the restore laid out.
    virtual void SyncLogicWithTable() = 0;
    virtual void EndReplay() = 0;
    // The saved game could not be rebuilt: back to the dealt position, dealt again on the table.
    virtual void AbortResume() = 0;
};

// The game in progress across runs: the steps of the game, the snapshot of its piles and its status,
// kept in the preference store under "ClickCard", "DataInMatch" and "StatusInMatch".
class ContinueModeGame : public platform::Component {
public:
    static constexpr int MaxPileCards = 25;

    static ContinueModeGame* instance;

    std::vector<DataCardResumeGroup> dataInMatch;
    StatusInMatch statusInMatch;
    DataCardResumeGroup dataUserClickCard;
    // No restore is pending: play may change the logical game.
    bool loadSuccess = false;
    // A saved game was found and has to be restored.
    bool isDataInMatch = false;

    ContinueModeGame();
    ~ContinueModeGame() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetTable(IResumeTable* table) { resumeTable = table; }
    void SetGame(IResumeGame* game) { resumeGame = game; }

    void AddDataStep(const SavedStep& step);
    // Drops the last step, if any (an undo).
    void UndoCardInMatch();
    void AddDataGroup(DataCardResumeGroup group);
    void ClearDataGroup();
    // Has the table rebuild the pile groups, then writes the steps ("ClickCard") and the groups
    // ("DataInMatch"); clear writes an empty snapshot instead. Ignored while a restore runs. The card ids are
    // those of the moved card and its target, for the log.
    void SaveDataCardInMatch(bool clear, int fromCardId = -1, int toCardId = -1);
    void SaveTimeAndMove(int moves, int seconds, int score);
    // Erases the saved game; alsoDeal empties the stored deal too, so the next game gets a new one.
    void ClearAllDataCard(bool alsoDeal);
    // Starts the restore on this component (the table view calls it in place of the deal animation).
    void LoadContinueMatch();
    bool LoadSuccess() const { return loadSuccess; }
    bool HasDataInMatch() const { return isDataInMatch; }
    void SetLoadSuccess(bool value) { loadSuccess = value; }
    // The restore routine is running.
    bool IsRestoring() const { return restoring; }
    // While held, the table's placements write nothing: the table shows a line the player is watching,
    // not playing, and a game left then comes back as the player left it. Erasing the saved game ends it.
    void HoldSaving(bool hold) { savingHeld = hold; }

    // Reads the stored saved game into the fields. A record that does not parse, a pile of more than 25
    // cards, a card twice or a snapshot that is not 52 cards is erased with one log line. True when a saved
    // game remains.
    bool ReadStored();
    // Erases the saved game, with one log line, when a step or a pile names a card that validId refuses.
    // True when it was dropped.
    bool DropIfInvalid(const std::function<bool(int)>& validId);
    // For a saved game whose deal was lost: the deck line (the deal text's first line) of a deal of its
    // piles' 52 cards, so that it plays on and restarts. Its steps belong to the lost deal and are dropped.
    std::string DeckLineFromPiles();

    // Stored keys.
    static constexpr const char* KeyStatus = "StatusInMatch";
    static constexpr const char* KeySteps = "ClickCard";
    static constexpr const char* KeyPiles = "DataInMatch";

private:
    IResumeTable* resumeTable = nullptr;
    IResumeGame* resumeGame = nullptr;
    bool restoring = false;
    bool savingHeld = false;

    platform::Routine StartRoutineBody();
    platform::Routine OpenGateLater();
    platform::Routine RestoreRoutine();
};
