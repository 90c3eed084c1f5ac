#pragma once

#include <vector>

#include "logic/CardTable.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

class ICardInputListener;
class SimpleEffectAbstract;
class SaluteAnimator;
class SolitaireStageViewHelperClass;

// The on-table object of one card, or the root of one pile. A card lying on another is a child node of
// it, so moving a card carries everything on it and sibling order is draw order.
class CardItem : public platform::Component, public CardItemBase {
public:
    static constexpr int ShortColumnLimit = 11;
    static constexpr int TallColumnLimit = 22;

    platform::Image* faceImage = nullptr;
    platform::Image* backImage = nullptr;
    SimpleEffectAbstract* highlightEffect = nullptr;
    SimpleEffectAbstract* blinkEffect = nullptr;
    SaluteAnimator* salute = nullptr;
    // The table view that made the card (handed by its card factory); none for the roots and the template.
    SolitaireStageViewHelperClass* view = nullptr;
    platform::Vector2 offsetForAllChilds{0, 0};
    platform::Vector2 offsetForAllChildsOpened{0, 0};
    bool isFlipping = false;
    bool flipToFaceUp = false;
    float flipSpeed = 8.0f;
    float flipPhase = 1.0f;
    // Counts the view's requests to turn the card; a delayed turn-over runs only if none came after it.
    int turnRequests = 0;

    // Sets identity and face; a card (not a root) takes the current card back and, given its view, the
    // card scale of the view's orientation; the node is named "Card id: <id>".
    void initCard(int id, bool faceUp, int suit, int rank);
    // The face image shows exactly when up, the back exactly when not.
    void openCard(bool up);
    // Starts the 0.25 s turn-over ending face up or down; a turn-over in progress only changes its target.
    void openCardAnim(bool up);
    // Ends a turn-over in progress where it is, at full width; the face stays as it is shown.
    void StopFlip();
    void UpdateCardBack();
    void attachListener(ICardInputListener* listener);
    void showSalute();

    platform::Vector2 childOffset() const { return offsetForAllChilds; }
    void childOffset(platform::Vector2 v) { offsetForAllChilds = v; }
    platform::Vector2 childOffsetOpened() const { return offsetForAllChildsOpened; }
    void childOffsetOpened(platform::Vector2 v) { offsetForAllChildsOpened = v; }

    CardItem* ParentItem() const { return static_cast<CardItem*>(parentCard); }
    CardItem* ChildItem() const { return static_cast<CardItem*>(_childCard); }
    CardItem* RootItem() const { return static_cast<CardItem*>(rootCard); }

    // The cards lying on this one, bottom to top, by scene; empty when the child link is clear.
    std::vector<CardItem*> getChildCardsList() const;
    // Itself when the child link is clear, else the top card of its subtree (by scene).
    CardItemBase* getChildestCard() override;
    CardItem* getChildestItem() { return static_cast<CardItem*>(getChildestCard()); }
    // By scene: the nearest card item among the node's ancestors.
    CardItem* getParentCard() const;
    // By scene: the topmost card item above this one, or itself.
    CardItemBase* getRootCard() override;
    CardItem* getRootItem() { return static_cast<CardItem*>(getRootCard()); }
    // A card in the waste with nothing on it.
    bool CanClick() const;
    bool clickable() const { return isOppened; }
    bool allowClick() const;
    void allowClick(bool allow);

    // The vertical offset of a card on a card in a column of `count` items (root included). spacing is
    // the offset a short column keeps for that kind of card (the root's child offset, negative: down);
    // a long column compresses from it, never wider.
    static float OffSetChildCard(int count, bool closed, bool vertical, float ratio, float spacing);

    // Horizontal scale of the face and back images during a turn-over.
    void SetFlipWidth(float w);

    platform::RectTransform& rect() const;

    void Update() override;
};
