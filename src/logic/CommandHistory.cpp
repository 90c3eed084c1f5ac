/*
 * Runs commands and stacks the recorded ones for undo; a command is pushed only after it ran and
 * popped only after its undo returned, so one that throws leaves the stack unchanged.
 */
#include "logic/CommandHistory.h"

#include <stdexcept>

void CommandHistory::Execute(const GameCommandPtr& command, bool record) {
    command->Execute();
    if (record) {
        commands.push_back(command);
    }
}

void CommandHistory::Undo() {
    if (commands.empty()) {
        throw std::runtime_error("no commands found");
    }
    GameCommandPtr last = commands.back();
    last->Undo();
    commands.pop_back();
    if (afterUndo) {
        afterUndo();
    }
}
