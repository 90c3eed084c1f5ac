#pragma once

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Sprite.h"

namespace platform {
class Image;
}
class CardItem;
class IViewEvents;
class SolitaireStageViewHelperClass;

// The stock and the waste: presses on them, drawing and returning cards, and the waste fan.
class CardItemsDeck : public platform::Component, public platform::IPointerDownHandler {
public:
    platform::Image* image = nullptr;  // drawn on the empty stock
    platform::SpritePtr sprire_refresh;
    platform::SpritePtr sprire_lock;
    SolitaireStageViewHelperClass* view = nullptr;  // the table view, handed by the scene builder
    IViewEvents* viewEvents = nullptr;  // taken from the table view at a press when not set
    CardItem* deckHiddenContainer = nullptr;
    CardItem* deckOpenedContainer = nullptr;
    // How far right of the card below each of the top three waste cards lies; the scene builder sets
    // it from the table's layout numbers.
    float wasteFan = 75;

    static CardItemsDeck* instance();

    CardItem* initDeck(int id);
    CardItem* initDeckFaceUp(int id);
    // forward: the stock's top card goes face up onto the waste; else the waste's top goes back face down.
    // Animated; the moved card's id. The source pile must not be empty.
    int ShiftDeck(bool forward);
    // back: the whole waste returns to the stock face down; else the whole stock goes to the waste face up.
    // What a tap on the stock does: draws from it, or turns the waste back when it is empty.
    void TapStock();
    void TurnDeck(bool back);
    void MovePile(CardItem* from, CardItem* to, bool faceUp);
    // The empty-stock picture: `sprire_refresh` when the waste may be turned back, else `sprire_lock`.
    void SetDeckImage(bool canRecycle);
    // Fans the top three waste cards wasteFan units to the right, squares the rest under them.
    void updateDeckOffsets(bool animate);
    void UpdateWasteClickable();
    // Draws only the top two stock cards: the rest lie exactly under them.
    void UpdateStockVisibility();
    int StockCount() const;
    int WasteCount() const;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(platform::PointerEventData& data) override;

private:
    // A press on the waste root or through a covered waste card: the covered card under it shakes.
    // False for a press elsewhere.
    bool OnWastePress(const platform::PointerEventData& data);
    static CardItemsDeck* instance_;
};
