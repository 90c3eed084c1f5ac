#pragma once

#include <utility>

#include "platform/Component.h"
#include "platform/Routine.h"

class CardItem;
class SolitaireStageViewHelperClass;

// On a tableau root: respaces the column when its card count changed, compressing a long column.
class BetweenDistanceCard : public platform::Component {
public:
    int lastCount = 0;
    // The view the column is on, handed by the scene builder; without one the column is upright and
    // respaced at once.
    SolitaireStageViewHelperClass* view = nullptr;

    void CheckDistanceCard(bool reset);
    // Card items under the root, the root included.
    int CountItems() const;
    // The shares of its face-down and face-up spacing (runs: their sums, positive) a column keeps so
    // that both runs together take at most room; {1, 1} when they fit or room is negative (unbounded).
    static std::pair<float, float> FitShares(float closedRun, float openRun, float room);

    void Start() override;

private:
    platform::Routine RememberCount();
    platform::Routine Respace();
    platform::RoutineHandle pending_;
};
