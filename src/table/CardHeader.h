#pragma once

#include <vector>

#include "persistence/ContinueModeGame.h"
#include "platform/Component.h"

class CardItem;

// On a pile root: the records of the saved game's group for that pile, reused on every call.
class CardHeader : public platform::Component {
public:
    static constexpr int RecordCount = 25;

    std::vector<DataCardResume> resumeRecords;
    DataCardResumeGroup resumeGroup;

    void Init(int id, CardItem* item);
    int cardID() const { return cardID_; }
    CardItem* card() const { return card_; }
    void card(CardItem* item) { card_ = item; }
    // The pile's cards bottom to top as records (id, face up); valid until the next call.
    const DataCardResumeGroup& GetAllChildCard();

private:
    int cardID_ = 0;
    CardItem* card_ = nullptr;
};

// Marks a node under which a card with cards on it may not be dropped.
class CardHasChild : public platform::Component {};
