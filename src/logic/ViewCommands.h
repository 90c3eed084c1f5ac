#pragma once

#include <functional>

#include "logic/IGameCommand.h"
#include "logic/IStageView.h"

// Moves the card item onto the target; undo puts it back on the undo target. Raises when run out of turn.
class ViewMoveCommand : public IGameCommand {
public:
    // isLoaded: the view move happens only while it answers true (a saved game is not being restored);
    // none means always.
    ViewMoveCommand(IStageView& view, int cardId, int targetId, int undoTargetId, bool animate,
                    std::function<bool()> isLoaded = {})
        : view(view),
          cardId(cardId),
          targetId(targetId),
          undoTargetId(undoTargetId),
          animate(animate),
          isLoaded(std::move(isLoaded)) {}
    void Execute() override;
    void Undo() override;

private:
    IStageView& view;
    int cardId;
    int targetId;
    int undoTargetId;
    bool animate;
    std::function<bool()> isLoaded;
    bool executed = false;
};

// Shows the card face up; undo restores the face it had.
class ViewOpenCardCommand : public IGameCommand {
public:
    ViewOpenCardCommand(IStageView& view, int cardId, bool restoreOpened)
        : view(view), cardId(cardId), restoreOpened(restoreOpened) {}
    void Execute() override;
    void Undo() override;

private:
    IStageView& view;
    int cardId;
    bool restoreOpened;
    bool executed = false;
};

// One card between stock and waste in the view.
class ViewShiftDeckCommand : public IGameCommand {
public:
    ViewShiftDeckCommand(IStageView& view, bool forward) : view(view), forward(forward) {}
    void Execute() override;
    void Undo() override;

private:
    IStageView& view;
    bool forward;
    bool executed = false;
};

// The whole waste back into the stock in the view, or the reverse.
class ViewTurnDeckCommand : public IGameCommand {
public:
    ViewTurnDeckCommand(IStageView& view, bool forward) : view(view), forward(forward) {}
    void Execute() override;
    void Undo() override;

private:
    IStageView& view;
    bool forward;
    bool executed = false;
};

// Shows a move as a hint; undo does nothing.
class ViewHintMoveCommand : public IGameCommand {
public:
    ViewHintMoveCommand(IStageView& view, int cardId, int targetId)
        : view(view), cardId(cardId), targetId(targetId) {}
    void Execute() override;
    void Undo() override {}

private:
    IStageView& view;
    int cardId;
    int targetId;
};

// The refusal shake; it cannot be undone.
class ViewShakeCommand : public IGameCommand {
public:
    ViewShakeCommand(IStageView& view, int cardId) : view(view), cardId(cardId) {}
    void Execute() override;
    void Undo() override;

private:
    IStageView& view;
    int cardId;
};
