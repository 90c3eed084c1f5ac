#pragma once

// SolitaireStageViewHelperClass is one class over several source files, one concern each:
//   SolitaireStageViewHelperClass.cpp  lifetime, state queries, card registry, ICardTable, forwarders
//   TableLayout.cpp    attaching and moving cards, offsets, column spacing, card size, card looks
//   TableDeal.cpp      Init, Reset, the dealing routine, removing and gathering the cards
//   TableSnapshot.cpp  the card list, saving the layout, the restore of IResumeTable, the month medal
//   TableEffects.cpp   turning over, the move hint, shake, highlight and blink
//   TableInput.cpp     presses, taps and drags, near and top cards, auto-complete
// PileWalk.h holds the pile walks several of them share.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "control/IStageTable.h"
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
class DanceIniter;
class SmoothMovementManager;
class DeviceOrientationHandler;
class ITableHud;
class IViewEvents;

// The table view: the pile roots and the 52 card items, their placement and spacing, building and
// dealing the table, the player's taps and drags, and the move rules' view of the table.
class SolitaireStageViewHelperClass : public platform::Component,
                                      public ICardTable,
                                      public ICardInputListener,
                                      public ICardListSource,
                                      public IResumeTable,
                                      public IStageTable {
public:
    CardItem* originCard = nullptr;
    CardItemsDeck* deckContainer = nullptr;
    std::vector<CardItem*> foundationStacks;
    std::vector<CardItem*> tableuStacks;
    CardItem* stockStack = nullptr;
    CardItem* containerStack = nullptr;
    SmoothMovementManager* movementManager = nullptr;
    bool isBuilding = false;
    float dropRadius = 90.0f;  // until a deal measures the columns
    // The drop radius in column pitches, measured at each deal; the scene builder sets it from the
    // table's layout numbers.
    float dropRadiusPitches = 1.5f;
    platform::GameObject* touchPoint = nullptr;
    IViewEvents* viewEvents = nullptr;  // the stage manager
    CardItemFactory* cardFactory = nullptr;
    std::unordered_map<int, CardItem*> cardsById;
    platform::GameObject* bg = nullptr;
    TableauPattern dealPattern{};
    CardItem* dragOrigin = nullptr;
    CardItem* draggedCard = nullptr;
    std::vector<platform::Ref<CardItem>> highlightedCards;
    platform::RectTransform* sizeCardPortrait = nullptr;
    platform::RectTransform* sizeCardLandSpace = nullptr;
    // The band along the foot of the table that the HUD's bottom panel (and the banner) take: the
    // columns end above its top edge. None leaves them unbounded.
    platform::RectTransform* tableFloor = nullptr;
    std::vector<CardItem*> autoMoveCards;
    bool isAutoMoving = false;
    // Uncovered cards waiting to turn face up: the logic has them turned already.
    int pendingTurns = 0;

    // What the scene wires in before Start; each may be none. Without a saved game nothing is restored
    // or saved and loading counts as finished; without an orientation handler the table is upright.
    ITableHud* hud = nullptr;
    ContinueModeGame* savedGame = nullptr;
    DeviceOrientationHandler* orientation = nullptr;
    // The win dance; none plays no dance.
    DanceIniter* dance = nullptr;

    // The component of the scene object "Stage Vew Helper", or none.
    static SolitaireStageViewHelperClass* instance();

    // Pile placement.
    void attachCard(CardItem* card, platform::GameObject* node);
    void attachCard(CardItem* card, CardItem* target);
    void MoveCard(CardItem* card, CardItem* target, bool animate, std::function<void()> callback = {});
    void setOffset(CardItem* card, CardItem* target, platform::Vector2 offset);
    // A card finished turning over: the layout as the player now sees it is saved.
    void OnCardTurned(CardItem* card);
    void updateOffset(CardItem* card, bool animate);
    static platform::Vector2 GetChildOffset(const CardItem* card);
    void BringStackToFront(CardItem* card);
    void ScaleCard(bool portrait);
    platform::Vector2 ConvertSizeCard(bool portrait) const;
    // Gives a card the size of piles of scale s, whatever its parent's own scale.
    void FitCardScale(CardItem& card, platform::Vector2 s) const;
    static float RatioResolution();
    void SetDistanceBetweenCard(bool reset);
    // How far the cards on a column root may run below the root's own card before they reach the
    // floor, in the root's units; negative when nothing bounds them.
    float ColumnRoom(const CardItem* root) const;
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
    // IStageTable, for the stage manager.
    void ResetView() override;
    void RemoveCards() override;
    void SetDeckImage(bool canRecycle) override;
    void SetMovingSpeed(MovementKind kind) override;
    bool HasDance() const override;
    void ShowDance(std::function<void()> onDone) override;
    bool DraggedFromMarkedParent(CardItem* dragged) const override;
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
    int TurnUpColumnTops() override;
    void SaveMedalCurrentMonth();
    // True while cards are being dealt.
    bool IsDealing() const override { return dealing_; }
    bool AnyCardGliding() const override;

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
    platform::Routine AutoMoveCard() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    SolitaireStageViewHelperClass();
    ~SolitaireStageViewHelperClass() override;

private:
    platform::Routine DealRoutine(TableauPattern pattern, float waitTime, std::function<void()> callback);
    void DealCardTo(CardItem* card, CardItem* target, bool faceUp);
    void Register(CardItem* item);
    platform::Routine TurnLater(platform::Ref<CardItem> card, float delay, int request);
    platform::Routine EnableActionsLater(float delay);
    bool Restoring() const;
    bool AnyCardMoving() const;
    // Saves the whole layout, the steps and the status, unless a deal or a restore is under way.
    void SaveLayout(int fromRootId, int toRootId);
    // A card back in the waste after a hint or a drag: only the waste's top stays clickable.
    void RefreshWasteClicks(CardItem* card);
    std::vector<CardItem*> registry_;  // registration order
    std::unique_ptr<CardItemFactory> factory_;
    platform::RoutineHandle dealHandle_;
    bool dealing_ = false;
    static SolitaireStageViewHelperClass* instance_;
};
