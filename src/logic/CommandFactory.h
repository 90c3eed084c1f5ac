#pragma once

#include <functional>
#include <vector>

#include "logic/GameLogic.h"
#include "logic/IGameCommand.h"
#include "logic/IGameListener.h"
#include "logic/IStageView.h"
#include "logic/MoveRecord.h"

// Builds the commands of one game, each pairing its logic part with its view part.
class CommandFactory {
public:
    // standardScoring: 10 foundation points and 5 tableau points per card (else 5 and none);
    // isLoaded is handed to every view move (none means always loaded).
    CommandFactory(GameLogic& gameLogic, IGameListener& listener, IStageView& view,
                   bool standardScoring = true, std::function<bool()> isLoaded = {});

    void SetStandardScoring(bool standard) { standardScoring = standard; }
    bool IsStandardScoring() const { return standardScoring; }

    // A tap or drop: the move, the uncovered card turned face up, and the points the card has not yet earned.
    GameCommandPtr CreatePlayerMove(int cardId, int targetId, int viewParentId, bool viewParentOpened,
                                    bool animate);
    // A move of solution playback: no turn, no points.
    GameCommandPtr CreateSolutionMove(int cardId, int targetId, int viewParentId, bool animate);
    GameCommandPtr CreateTurnCard(int cardId);
    // One card from stock to waste.
    GameCommandPtr CreateShift();
    // count (2 or 3) cards as one command; any other count is one card.
    GameCommandPtr CreateShift(int count);
    GameCommandPtr CreateReverseDeck();
    // Playback steps for a solution; raises "Can't find card with id N" for a moving card not on the table.
    std::vector<GameCommandPtr> CreateSolutionCommands(const std::vector<MoveRecord>& records, bool drawOne);

    bool IsInFoundation(int id) { return gameLogic.IsInFoundation(id); }
    bool IsInTableau(int id) { return gameLogic.IsInTableau(id); }
    bool IsThronScored(int id) { return gameLogic.IsThronScored(id); }
    bool IsCommunityScored(int id) { return gameLogic.IsCommunityScored(id); }

private:
    GameLogic& gameLogic;
    IGameListener& listener;
    IStageView& view;
    bool standardScoring;
    std::function<bool()> isLoaded;

    int ViewParentOf(int cardId) const;
};
