#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/Board.h"
#include "logic/Card.h"
#include "logic/CardTable.h"
#include "logic/ICardListSource.h"
#include "logic/IStageView.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "table/ICardInputListener.h"
#include "logic/ZoneIds.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
}  // namespace platform

class CardItem;
class CardItemsDeck;
class CardItemFactory;
class SmoothMovementManager;
class IViewEvents;

// The table view: the pile roots and the 52 card items, their placement and spacing, building and
// dealing the table, the player's taps and drags, and the move rules' view of the table.
class SolitaireStageViewHelperClass : public platform::Component,
                                      public ICardTable,
                                      public ICardInputListener,
                                      public ICardListSource,
                                      public IResumeTable {
public:
    static constexpr int rangeBetweenOpenCard = -90;
    static constexpr int rangeBetweenCloseCard = -40;

    CardItem* originCard = nullptr;
    CardItemsDeck* deckContainer = nullptr;
    std::vector<CardItem*> foundationStacks;
    std::vector<CardItem*> tableuStacks;
    CardItem* stockStack = nullptr;
    CardItem* containerStack = nullptr;
    SmoothMovementManager* movementManager = nullptr;
    bool isBuilding = false;
    float dropRadius = 90.0f;
    platform::GameObject* touchPoint = nullptr;
    IViewEvents* viewEvents = nullptr;  // the stage manager; may be set before Start
    CardItemFactory* cardFactory = nullptr;
    std::unordered_map<int, CardItem*> cardsById;
    platform::GameObject* bg = nullptr;
    TableauPattern dealPattern{};
    CardItem* dragOrigin = nullptr;
    CardItem* draggedCard = nullptr;
    std::vector<platform::Ref<CardItem>> highlightedCards;
    platform::RectTransform* sizeCardPortrait = nullptr;
    platform::RectTransform* sizeCardLandSpace = nullptr;
    std::vector<CardItem*> autoMoveCards;
    bool isAutoMoving = false;

    // Where the stage manager is found when `viewEvents` was not set: called at Start.
    static inline std::function<IViewEvents*()> viewEventsLocator;
    // The device orientation; portrait when not set.
    static inline std::function<bool()> isVerticalSource;
    // The HUD operations the table uses; the scene wires the HUD in, and each may be none.
    struct TableHud {
        std::function<void(bool enabled)> VisibleButtonsAction;
        std::function<void(bool full, std::function<void()> callback)> setTrigger;
        std::function<void()> HideTriggers;
        std::function<void(bool visible)> VisibleButtonComplete;
        std::function<void()> UpdateGameMode;
        std::function<void(bool on)> SetSolutionLayout;
        std::function<void(bool moves, bool time, bool score)> SetBarsVisibility;
        // Lays the table and the HUD out again for the current orientation and hand.
        std::function<void()> RefreshLayout;
    };
    static inline TableHud hud;

    // The saved game's operations the table uses; the scene wires the saved game in, and each may be
    // none (then nothing is restored or saved, and loading counts as finished).
    struct TableSavedGame {
        std::function<bool()> isDataInMatch;
        std::function<bool()> loadSuccess;
        std::function<void()> LoadContinueMatch;
        std::function<void()> ClearDataGroup;
        std::function<void(const DataCardResumeGroup& group)> AddDataGroup;
        std::function<void(int fromRootId, int toRootId)> SaveDataCardInMatch;
        std::function<void(int moves, int seconds, int score)> SaveTimeAndMove;
    };
    static inline TableSavedGame savedGame;

    // Moves, whole seconds and score of the game, saved with the layout after each placement.
    struct TableStatus {
        int moves = 0;
        int seconds = 0;
        int score = 0;
    };
    // The stage manager's score keeper; the status is not saved when not set.
    static inline std::function<TableStatus()> statusSource;

    // The component of the scene object "Stage Vew Helper", or none.
    static SolitaireStageViewHelperClass* instance();

    // Pile placement.
    void attachCard(CardItem* card, platform::GameObject* node);
    void attachCard(CardItem* card, CardItem* target);
    void MoveCard(CardItem* card, CardItem* target, bool animate, std::function<void()> callback = {});
    void setOffset(CardItem* card, CardItem* target, platform::Vector2 offset);
    void updateOffset(CardItem* card, bool animate);
    static platform::Vector2 GetChildOffset(const CardItem* card);
    void BringStackToFront(CardItem* card);
    void ScaleCard(bool portrait);
    platform::Vector2 ConvertSizeCard(bool portrait) const;
    static float RatioResolution();
    void SetDistanceBetweenCard(bool reset);
    void UpdateViewSettings();
    void ChangeCardFace();
    bool IsVertical() const;
    bool IsLoaded() const;

    const std::vector<CardItem*>& GetFoundationStacks() const { return foundationStacks; }
    const std::vector<CardItem*>& GetTableuStacks() const { return tableuStacks; }
    CardItemsDeck* GetDeckContainer() const { return deckContainer; }

    // ICardTable, read by the move rules.
    CardItemBase* FindCardItem(int id) const override;
    CardItemBase* GetFoundationStack(int index) const override;
    CardItemBase* GetTableuStack(int index) const override;
    CardItemBase* GetStockStack() const override;
    CardItemBase* GetDeckStack() const override;

    // Building and resetting.
    void Init(int noneId, int stockId, std::span<const int, 4> foundationIds,
              std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
              const TableauPattern& pattern);
    void Reset(const std::vector<int>& cardIds, std::function<void()> callback);
    void ResetView();
    void RemoveCards();
    void SetActiveCards(bool active);
    void MoveToDeck(const std::vector<int>& cardIds);
    void MoveToHeap();
    bool hasCardById(int id) const;
    CardItem* FindItem(int id) const;
    // Raises "Can't find card with id <id>" for an id that is not registered.
    CardItem* getCardById(int id) const;
    std::vector<CardInfo> GetCardInfos() override;
    // Writes the whole layout into the saved game: tableau 1-7, foundations, stock, waste.
    void SaveAllCardInMatch() override;
    // IResumeTable, for the restore of a saved game.
    void ResetDeckForResume() override;
    bool PlaceCardForResume(int cardId, int onId, bool faceUp) override;
    int PileRootId(int groupId) const override;
    void SaveMedalCurrentMonth();
    // True while cards are being dealt.
    bool IsDealing() const { return dealing_; }

    // Motion and effects.
    void TurnCard(CardItem* card, bool up);
    void ShowMoveHint(CardItem* card, CardItem* target);
    void ShakeCard(CardItem* card);
    void HighlightCard(CardItem* card);
    void blinkStack(CardItem* card, bool on);
    void UnblinkAll();

    // Input.
    void pressByCard(CardItem* card) override;
    void clickByCard(CardItem* card, bool isAuto) override;
    void startDragCard(CardItem* card) override;
    void dragCard(platform::Vector3 position) override;
    void endDragCard(CardItem* card) override;
    void pressByDeck();
    void pressByVoid();
    void NotifyUserAction();
    std::vector<CardItem*> GetTopCards() const;
    std::vector<int> FindNearCardIds(CardItem* dragged) const;
    std::vector<CardItem*> CollectAutoMoveCards() const;
    // Auto-complete: taps the top card of every column, pass after pass, until the next deal. Started by
    // the stage manager on its own component.
    platform::Routine AutoMoveCard();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~SolitaireStageViewHelperClass() override;

private:
    platform::Routine DealRoutine(TableauPattern pattern, float waitTime, std::function<void()> callback);
    void DealCardTo(CardItem* card, CardItem* target, bool faceUp);
    void Register(CardItem* item);
    platform::Routine TurnLater(platform::Ref<CardItem> card, float delay);
    platform::Routine EnableActionsLater(float delay);
    std::vector<CardItem*> registry_;  // registration order
    std::unique_ptr<CardItemFactory> factory_;
    platform::RoutineHandle dealHandle_;
    bool dealing_ = false;
    static SolitaireStageViewHelperClass* instance_;
};
