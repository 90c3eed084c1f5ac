#pragma once

#include <functional>
#include <vector>

#include "logic/CommandQueue.h"
#include "logic/IGameCommand.h"
#include "platform/Component.h"

class IStageTable;

// Plays a list of commands at a pace: one every tenth frame by default (hint display), faster for the
// quicker solution playback; the commands it plays are not recorded for undo.
class CommandListUpdater : public platform::Component {
public:
    static constexpr int FramesPerCommand = 10;

    static CommandListUpdater* instanse;

    CommandQueue queue;
    std::function<void()> onStep;
    std::function<void()> onFinished;
    bool paused = false;
    bool running = false;
    // At least this many frames from one command to the next.
    int framesPerCommand = FramesPerCommand;
    // When set, the next command (and the end of the list) also waits until the table's cards are at
    // rest, so that a quick pace never starts a card before the last one has landed.
    bool waitForLanding = false;
    // The table whose cards are waited for; the scene wires it. None never waits.
    IStageTable* table = nullptr;

    CommandListUpdater();
    ~CommandListUpdater() override;

    // Appends to what is queued (the queue is not emptied first) and resumes.
    void ExecuteList(const std::vector<GameCommandPtr>& commands, std::function<void()> step,
                     std::function<void()> finished);
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    // The pace of what is queued from now on.
    void SetPace(int frames, bool landing);
    // Drops what is queued and both callbacks; the pace goes back to its default.
    void Reset();

    void Update() override;
    // One frame's work: a command runs once the pace's frames have passed since the last one.
    void StepFrame();

private:
    int framesWaited = 0;
};
