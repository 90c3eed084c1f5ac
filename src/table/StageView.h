#pragma once

#include "logic/IStageView.h"
#include "platform/Component.h"

class SolitaireStageViewHelperClass;
class CardItemsDeck;

// IStageView over the table view: each operation goes to the table view or to the stock component.
class StageView : public platform::Component, public IStageView {
public:
    SolitaireStageViewHelperClass* tableView = nullptr;
    CardItemsDeck* deck = nullptr;

    // The component of the scene object "Stage View", or none.
    static StageView* instance();

    void TurnCard(int cardId, bool faceUp) override;
    void ClearHighlights() override;
    void ShakeCard(int cardId) override;
    void MoveCard(int cardId, int targetId, bool animate, bool asHint) override;
    void ShakeCardIfPresent(int cardId) override;
    void InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                   std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                   const TableauPattern& pattern) override;
    void TurnDeck(bool backToStock) override;
    int ShiftDeck(bool forward) override;
    void Restart(const std::vector<int>& cardIds, std::function<void()> onDone) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeParts();
    static StageView* instance_;
};
