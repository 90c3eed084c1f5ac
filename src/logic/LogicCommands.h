#pragma once

#include "logic/IGameCommand.h"
#include "logic/IGameListener.h"

// Moves a card (and what lies on it) to the target; undo moves it back onto its origin.
class MoveCommand : public IGameCommand {
public:
    MoveCommand(IGameListener& listener, int cardId, int targetId, int originId)
        : listener(listener), cardId(cardId), targetId(targetId), originId(originId) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    int cardId;
    int targetId;
    int originId;
    bool executed = false;
};

// Flips the card's face both ways.
class TurnCardCommand : public IGameCommand {
public:
    TurnCardCommand(IGameListener& listener, int cardId) : listener(listener), cardId(cardId) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    int cardId;
    bool executed = false;
};

// One stock card to the waste.
class ShiftDeckCommand : public IGameCommand {
public:
    explicit ShiftDeckCommand(IGameListener& listener) : listener(listener) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    bool executed = false;
};

// The waste back into the stock.
class ReverseDeckCommand : public IGameCommand {
public:
    explicit ReverseDeckCommand(IGameListener& listener) : listener(listener) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    bool executed = false;
};

// Adds points; undo takes them off.
class ScoreCommand : public IGameCommand {
public:
    ScoreCommand(IGameListener& listener, int points) : listener(listener), points(points) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    int points;
    bool executed = false;
};

// Marks the card as having earned its foundation points.
class ThronScoredCommand : public IGameCommand {
public:
    ThronScoredCommand(IGameListener& listener, int cardId) : listener(listener), cardId(cardId) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    int cardId;
    bool executed = false;
};

// Marks the card as having earned its tableau points.
class CommunityScoredCommand : public IGameCommand {
public:
    CommunityScoredCommand(IGameListener& listener, int cardId) : listener(listener), cardId(cardId) {}
    void Execute() override;
    void Undo() override;

private:
    IGameListener& listener;
    int cardId;
    bool executed = false;
};
