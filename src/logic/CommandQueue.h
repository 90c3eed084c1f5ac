#pragma once

#include <vector>

#include "logic/IGameCommand.h"

// Commands played one at a time; executed commands stay in the list.
class CommandQueue {
public:
    int nextIndex = 0;

    void Add(GameCommandPtr command) { commands.push_back(std::move(command)); }
    bool HasNext() const { return nextIndex < static_cast<int>(commands.size()); }
    // Runs the next command; raises "no next command" past the end.
    void ExecuteNext();
    void Clear();
    std::size_t Count() const { return commands.size(); }

private:
    std::vector<GameCommandPtr> commands;
};
