#pragma once

#include <vector>

#include "control/IDealWatcher.h"
#include "logic/Board.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class ICardListSource;

// Checks once a second, whenever the table has settled (no card moving, turning or being dealt), that the
// logical table and the table view hold the same 52 cards in the same places; differences are logged.
class DebugGame : public platform::Component, public IDealWatcher {
public:
    ICardListSource* viewSource = nullptr;
    ICardListSource* logicSource = nullptr;
    float timer = 0;
    bool testing = false;

    static DebugGame* instance;

    ~DebugGame() override;
    void Awake() override;
    void Update() override;

    // Starts checking two seconds from now.
    void StartTesting(ICardListSource* view, ICardListSource* logic);
    void StopTesting();
    // A new deal: the checks start again on it.
    void OnDealt(ICardListSource* view, GameLogic* logic) override;

    // One comparison; raises "Error count cards View cards: .. Logic: .." when the counts differ, logs each
    // card that differs and a matched count below 52. The number of view cards matched.
    int RunChecks();
    // The comparison without the log: the view cards with no equal logic card.
    static std::vector<CardInfo> Differences(ICardListSource& view, ICardListSource& logic);

private:
    platform::Routine ArmLater();
};
