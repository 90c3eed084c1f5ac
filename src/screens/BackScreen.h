#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

// The device back key: closes the top pop-up while windows are registered, else quits. The list is
// a counter (each registration appends a 1) that is not kept in step with the window stack.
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
};
