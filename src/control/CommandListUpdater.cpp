#include "control/CommandListUpdater.h"

#include "control/IStageTable.h"
#include "platform/AdsSdk.h"

#include <algorithm>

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
    if (!running && !queue.HasNext()) {
        framesWaited = 0;
    }
    for (const auto& command : commands) {
        queue.Add(command);
    }
    paused = false;
}

void CommandListUpdater::SetPace(int frames, bool landing) {
    framesPerCommand = std::max(1, frames);
    waitForLanding = landing;
}

void CommandListUpdater::Reset() {
    queue.Clear();
    onStep = nullptr;
    onFinished = nullptr;
    running = false;
    framesWaited = 0;
    framesPerCommand = FramesPerCommand;
    waitForLanding = false;
}

void CommandListUpdater::Update() {
    StepFrame();
}

void CommandListUpdater::StepFrame() {
    // A full-screen ad stops the application under it on a phone: a playback or a hint waits for the
    // player to come back instead of going on unseen.
    if (paused || platform::AdsSdk::IsShowingFullScreen()) {
        return;
    }
    if (!queue.HasNext() && !running) {
        return;
    }
    framesWaited += 1;
    if (framesWaited < framesPerCommand) {
        return;
    }
    if (waitForLanding && table != nullptr && table->AnyCardGliding()) {
        return;
    }
    framesWaited = 0;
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
