#include "logic/CommandQueue.h"

#include <stdexcept>

void CommandQueue::ExecuteNext() {
    if (!HasNext()) {
        throw std::runtime_error("no next command");
    }
    // Advance first, so a command that raises is not run again on the next step.
    GameCommandPtr command = commands[static_cast<std::size_t>(nextIndex++)];
    command->Execute();
}

void CommandQueue::Clear() {
    commands.clear();
    nextIndex = 0;
}
