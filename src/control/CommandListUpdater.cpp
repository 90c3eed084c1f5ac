#include "control/CommandListUpdater.h"

#include "platform/Time.h"

CommandListUpdater* CommandListUpdater::instanse = nullptr;

CommandListUpdater::CommandListUpdater() {
    instanse = this;
}

CommandListUpdater::~CommandListUpdater() {
    if (instanse == this) {
        instanse = nullptr;
    }
}

void CommandListUpdater::ExecuteList(const std::vector<GameCommandPtr>& commands, std::function<void()> step,
                                     std::function<void()> finished) {
    onStep = std::move(step);
    onFinished = std::move(finished);
    for (const auto& command : commands) {
        queue.Add(command);
    }
    paused = false;
}

void CommandListUpdater::Reset() {
    queue.Clear();
    onStep = nullptr;
    onFinished = nullptr;
    running = false;
}

void CommandListUpdater::Update() {
    StepFrame(platform::Time::FrameCount());
}

void CommandListUpdater::StepFrame(long long frame) {
    if (frame % FramesPerCommand != 0 || paused) {
        return;
    }
    if (queue.HasNext()) {
        queue.ExecuteNext();
        if (onStep) {
            onStep();
        }
        running = true;
    } else if (running) {
        running = false;
        // The callback may start a new list or reset this one.
        auto finished = onFinished;
        if (finished) {
            finished();
        }
    }
}
