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

    // Where the stack stands now: its size and its top command.
    struct Mark {
        std::size_t count = 0;
        GameCommandPtr top;
    };
    Mark Here() const { return Mark{commands.size(), commands.empty() ? nullptr : commands.back()}; }
    // Nothing the stack held at `mark` was undone since: the game only went on from there. The mark keeps
    // its top alive, so a command made after an undo can never pass for it. An empty stack tells nothing.
    bool Holds(const Mark& mark) const {
        return mark.count > 0 && mark.count <= commands.size() && commands[mark.count - 1] == mark.top;
    }

private:
    std::vector<GameCommandPtr> commands;
    std::function<void()> afterUndo;
};
