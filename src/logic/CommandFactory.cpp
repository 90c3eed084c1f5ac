/*
 * Turns player actions and solution records into commands that carry out the game change and its
 * display together. Each method reads the current board or table for the ids it needs, builds the
 * small logic and view commands, and nests them in pairs so that the caller holds a single object.
 * Building moves no card; the change comes when the caller executes the result. The listener, view
 * and game are held by reference and must outlive the factory.
 */
#include "logic/CommandFactory.h"

#include <stdexcept>
#include <string>

#include "logic/LogicCommands.h"
#include "logic/ViewCommands.h"

namespace {

// Pairs can hold pairs, so a bundle of any size still runs, records and undoes as one command.
GameCommandPtr Pair(GameCommandPtr first, GameCommandPtr second) {
    return std::make_shared<PairCommand>(std::move(first), std::move(second));
}

}  // namespace

CommandFactory::CommandFactory(GameLogic& gameLogic, IGameListener& listener, IStageView& view,
                               bool standardScoring, std::function<bool()> isLoaded)
    : gameLogic(gameLogic),
      listener(listener),
      view(view),
      standardScoring(standardScoring),
      isLoaded(std::move(isLoaded)) {}

// Build this before the card moves: the parent, the uncovered card and the scoring flags are all
// read from the board as it stands at the call.
GameCommandPtr CommandFactory::CreatePlayerMove(int cardId, int targetId, int viewParentId,
                                                bool viewParentOpened, bool animate) {
    const int origin = gameLogic.GetParentId(cardId);
    GameCommandPtr logicPart = std::make_shared<MoveCommand>(listener, cardId, targetId, origin);
    GameCommandPtr viewPart =
        std::make_shared<ViewMoveCommand>(view, cardId, targetId, viewParentId, animate, isLoaded);
    const int uncovered = gameLogic.GetViewParentId(cardId);
    if (uncovered != Board::NoneId) {
        viewPart =
            Pair(viewPart, std::make_shared<ViewOpenCardCommand>(view, viewParentId, viewParentOpened));
        // The view gets its open command whenever a card is uncovered, along with the state that
        // card had. The logic turn is added only for a face-down card, because turning one that is
        // already face up would be a wrong change.
        if (!viewParentOpened) {
            logicPart = Pair(logicPart, std::make_shared<TurnCardCommand>(listener, uncovered));
        }
    }
    GameCommandPtr core = Pair(logicPart, viewPart);
    GameCommandPtr extra;
    // Points come with the command that marks the card as scored, so the same card does not earn
    // them twice. A card new to the foundation brings 10 points under standard scoring and 5
    // otherwise; one reaching the tableau brings 5 under standard scoring and nothing otherwise. A
    // foundation target never falls through to tableau points.
    if (gameLogic.IsInFoundation(targetId) && !gameLogic.IsThronScored(cardId)) {
        extra = Pair(std::make_shared<ScoreCommand>(listener, standardScoring ? 10 : 5),
                     std::make_shared<ThronScoredCommand>(listener, cardId));
    } else if (gameLogic.IsInTableau(targetId) && !gameLogic.IsCommunityScored(cardId) && standardScoring) {
        extra = Pair(std::make_shared<ScoreCommand>(listener, 5),
                     std::make_shared<CommunityScoredCommand>(listener, cardId));
    }
    // Without points to give, the extra part stays null and must not be put into a pair.
    return extra ? Pair(core, extra) : core;
}

GameCommandPtr CommandFactory::CreateSolutionMove(int cardId, int targetId, int viewParentId, bool animate) {
    const int origin = gameLogic.GetParentId(cardId);
    return Pair(std::make_shared<MoveCommand>(listener, cardId, targetId, origin),
                std::make_shared<ViewMoveCommand>(view, cardId, targetId, viewParentId, animate, isLoaded));
}

GameCommandPtr CommandFactory::CreateTurnCard(int cardId) {
    return Pair(std::make_shared<TurnCardCommand>(listener, cardId),
                std::make_shared<ViewOpenCardCommand>(view, cardId, false));
}

GameCommandPtr CommandFactory::CreateShift() {
    return Pair(std::make_shared<ShiftDeckCommand>(listener),
                std::make_shared<ViewShiftDeckCommand>(view, true));
}

GameCommandPtr CommandFactory::CreateShift(int count) {
    // All three commands are built up front, but only those placed in the result can run. A count
    // of 3 gives a, then the pair of b and c.
    GameCommandPtr a = CreateShift();
    GameCommandPtr b = CreateShift();
    GameCommandPtr c = CreateShift();
    if (count == 2) {
        return Pair(b, c);
    }
    if (count == 3) {
        return Pair(a, Pair(b, c));
    }
    return a;
}

GameCommandPtr CommandFactory::CreateReverseDeck() {
    return Pair(std::make_shared<ReverseDeckCommand>(listener),
                std::make_shared<ViewTurnDeckCommand>(view, true));
}

int CommandFactory::ViewParentOf(int cardId) const {
    ICardTable* table = gameLogic.GetTable();
    CardItemBase* item = table != nullptr ? table->FindCardItem(cardId) : nullptr;
    // A missing table ends here too, with the same message as a card that is not on it.
    if (item == nullptr) {
        throw std::runtime_error("Can't find card with id " + std::to_string(cardId));
    }
    return item->parentCard != nullptr ? item->parentCard->Id : Board::NoneId;
}

std::vector<GameCommandPtr> CommandFactory::CreateSolutionCommands(const std::vector<MoveRecord>& records,
                                                                   bool drawOne) {
    std::vector<GameCommandPtr> commands;
    for (const MoveRecord& record : records) {
        switch (record.Kind) {
            case MoveKind::Move:
                // The lookup can throw, in which case the caller gets no list at all rather than
                // part of one.
                commands.push_back(
                    CreateSolutionMove(record.FromId, record.ToId, ViewParentOf(record.FromId), true));
                break;
            case MoveKind::TurnCard:
                commands.push_back(CreateTurnCard(record.FromId));
                break;
            case MoveKind::ShiftDeckOnece:
                commands.push_back(CreateShift());
                break;
            case MoveKind::ShiftDeckTwice:
            case MoveKind::ShiftDeckThird: {
                const int count = record.Kind == MoveKind::ShiftDeckTwice ? 2 : 3;
                // When drawing one card, each shift is a playback step of its own, so a
                // third-shift record adds three commands. Otherwise the same record adds one
                // command that moves three cards.
                if (drawOne) {
                    for (int i = 0; i < count; ++i) {
                        commands.push_back(CreateShift());
                    }
                } else {
                    commands.push_back(CreateShift(count));
                }
                break;
            }
            case MoveKind::ReverseDeck:
                commands.push_back(CreateReverseDeck());
                break;
            // These records add no step, so positions in the result need not match positions in
            // the records.
            case MoveKind::Nothing:
            default:
                break;
        }
    }
    return commands;
}
