#include "table/CardHeader.h"

#include "platform/Log.h"
#include "table/CardItem.h"

void CardHeader::Init(int id, CardItem* item) {
    cardID_ = id;
    card_ = item;
    resumeRecords.assign(RecordCount, DataCardResume{});
    resumeGroup.id = id;
}

const DataCardResumeGroup& CardHeader::GetAllChildCard() {
    resumeGroup.dataCardResumes.clear();
    if (card_ == nullptr) {
        return resumeGroup;
    }
    const std::vector<CardItem*> cards = card_->getChildCardsList();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i >= resumeRecords.size()) {
            // The table never builds such a pile; say so rather than write a short one silently.
            platform::Log::Error("Pile " + std::to_string(cardID_) + " holds more than " +
                                 std::to_string(RecordCount) + " cards; the rest are not saved");
            break;
        }
        DataCardResume& record = resumeRecords[i];
        record.id = cards[i]->Id;
        record.bestPlaceId = 0;
        record.parentID = 0;
        // A card in the middle of turning is saved with the face it is turning to.
        record.isOpen = cards[i]->isFlipping ? cards[i]->flipToFaceUp : cards[i]->isOppened;
        resumeGroup.dataCardResumes.push_back(record);
    }
    return resumeGroup;
}
