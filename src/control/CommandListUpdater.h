#pragma once

#include <functional>
#include <vector>

#include "logic/CommandQueue.h"
#include "logic/IGameCommand.h"
#include "platform/Component.h"

// Plays a list of commands one every tenth frame (solution playback, hint display); the commands it
// plays are not recorded for undo.
class CommandListUpdater : public platform::Component {
public:
    static constexpr int FramesPerCommand = 10;

    static CommandListUpdater* instanse;

    CommandQueue queue;
    std::function<void()> onStep;
    std::function<void()> onFinished;
    bool paused = false;
    bool running = false;

    CommandListUpdater();
    ~CommandListUpdater() override;

    // Appends to what is queued (the queue is not emptied first) and resumes.
    void ExecuteList(const std::vector<GameCommandPtr>& commands, std::function<void()> step,
                     std::function<void()> finished);
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    // Drops what is queued and both callbacks.
    void Reset();

    void Update() override;
    // One frame's work; the frame number decides whether a command is due.
    void StepFrame(long long frame);
};
