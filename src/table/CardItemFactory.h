#pragma once

namespace platform {
class GameObject;
}
class CardItem;

// Makes card items from the card template under the deck container's node.
class CardItemFactory {
public:
    // The registered template the template card was built from.
    static constexpr const char* TemplateName = "CardItem";

    CardItem* templateItem = nullptr;
    platform::GameObject* parent = nullptr;

    CardItemFactory(CardItem* templateCard, platform::GameObject* parentNode)
        : templateItem(templateCard), parent(parentNode) {}

    // A fresh card item initialised with initCard; raises "Asset can't found" without the template.
    CardItem* Create(int id, bool faceUp, int suit, int rank);
};
