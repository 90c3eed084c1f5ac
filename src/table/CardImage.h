#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

// One face set's Jack, Queen and King picture objects.
struct CardJQK {
    std::string name;
    std::vector<platform::Image*> cardsObject;
};

// Composes a card's face from the current face set: blank card, large suit or court picture, rank label
// and suit icon.
class CardItem;

class CardImage : public platform::Component {
public:
    platform::Image* suitName = nullptr;
    platform::Text* numberRank = nullptr;
    platform::Image* blankCard = nullptr;
    platform::Image* iconSuit = nullptr;
    platform::Image* suitMain = nullptr;
    std::vector<CardJQK> cardJQKs;
    bool prevCardItem = false;
    // Pixel size of a card as the face sets' insets and font sizes are given.
    platform::Vector2 artCardSize{146, 204};

    // rankIndex 0 (Ace) .. 12 (King); negative (a root) does nothing.
    void SetCard(int suit, int rankIndex);
    void VisibleJQK(platform::Color color);
    static std::string RankText(int rankIndex);

    CardItem* GetComponentInParentItem() const;

    void Start() override;
};
