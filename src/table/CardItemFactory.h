#pragma once

namespace platform {
class GameObject;
}
class CardItem;
class SolitaireStageViewHelperClass;

// Makes card items from the card template under the deck container's node.
class CardItemFactory {
public:
    // The registered template the template card was built from.
    static constexpr const char* TemplateName = "CardItem";

    CardItem* templateItem = nullptr;
    platform::GameObject* parent = nullptr;
    SolitaireStageViewHelperClass* view = nullptr;  // the view the cards are for, or none

    CardItemFactory(CardItem* templateCard, platform::GameObject* parentNode,
                    SolitaireStageViewHelperClass* tableView = nullptr)
        : templateItem(templateCard), parent(parentNode), view(tableView) {}

    // A fresh card item of the view, its movement on the view's movement manager, initialised with
    // initCard; raises "Asset can't found" without the template.
    CardItem* Create(int id, bool faceUp, int suit, int rank);
};
