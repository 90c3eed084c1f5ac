#pragma once

#include <functional>
#include <vector>

#include "logic/IGameCommand.h"

// The undo stack, unbounded, last executed last.
class CommandHistory {
public:
    // afterUndo runs after each undo (the saved game drops its last recorded step there).
    explicit CommandHistory(std::function<void()> afterUndo = {}) : afterUndo(std::move(afterUndo)) {}

    void SetAfterUndo(std::function<void()> callback) { afterUndo = std::move(callback); }

    // Runs the command; keeps it for undo only when record is true (refusal effects are not kept).
    void Execute(const GameCommandPtr& command, bool record);
    bool CanUndo() const { return !commands.empty(); }
    // Undoes and drops the last command; raises "no commands found" when there is none.
    void Undo();
    void Clear() { commands.clear(); }
    std::size_t Count() const { return commands.size(); }

private:
    std::vector<GameCommandPtr> commands;
    std::function<void()> afterUndo;
};
