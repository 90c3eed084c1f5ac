#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class CardItem;

// On a tableau root: respaces the column when its card count changed, compressing a long column.
class BetweenDistanceCard : public platform::Component {
public:
    int lastCount = 0;

    void CheckDistanceCard(bool reset);
    // Card items under the root, the root included.
    int CountItems() const;

    void Start() override;

private:
    platform::Routine RememberCount();
    platform::Routine Respace();
    platform::RoutineHandle pending_;
};
