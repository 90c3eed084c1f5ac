#pragma once

#include <memory>

// One undoable change of the table.
class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

using GameCommandPtr = std::shared_ptr<IGameCommand>;

// Two commands as one: first then second, undone second then first; second may be absent.
class PairCommand : public IGameCommand {
public:
    PairCommand(GameCommandPtr first, GameCommandPtr second)
        : first(std::move(first)), second(std::move(second)) {}

    void Execute() override {
        executed = true;
        first->Execute();
        if (second) {
            second->Execute();
        }
    }
    void Undo() override {
        executed = false;
        if (second) {
            second->Undo();
        }
        first->Undo();
    }

    const GameCommandPtr& First() const { return first; }
    const GameCommandPtr& Second() const { return second; }

private:
    GameCommandPtr first;
    GameCommandPtr second;
    bool executed = false;
};
