#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

// The device back key. Whatever is shown over the table takes it and the program goes on: a full-screen
// ad closes once its close button shows (before that the key does nothing), and the top window closes
// as its own way out does (a window with one choice takes that choice; any other simply closes). At the
// bare table it closes the top pop-up while windows are registered, else quits. The registrations are
// a counter (each appends a 1) that is not kept in step with the window stack.
class BackScreen : public platform::Component {
public:
    static BackScreen* instance;

    std::vector<int> windows;
    // The frame in which the back key last closed a window (the key is spent for that frame).
    int64_t closedFrame = -1;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void AddWindow() { windows.push_back(1); }
    void RemoveWindow();
    // The key belongs to this component now: something is shown or registered, or the key was spent
    // in this frame. The main menu's quit leaves it alone then.
    bool TakesBackKey() const;

private:
    // Hands the key to what is shown; false when nothing is.
    bool BackOverShown();
};
