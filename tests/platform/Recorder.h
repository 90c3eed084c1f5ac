/*
 * Lets a test check which life-cycle calls a component receives and in what order, since every
 * override passes through Note into one list.
 */
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <string>
#include <vector>

namespace platform::test {

// Writes every life-cycle call it gets into a shared list as "name.Call".
class Recorder : public Component {
public:
    // Not owned; the list must outlive the recorder, because OnDestroy writes to it too.
    std::vector<std::string>* log = nullptr;
    std::string label;
    static inline std::vector<std::string>* defaultLog = nullptr;

    void Note(const std::string& call) {
        // The recorder's own list wins over the shared one; with neither set, the call is dropped.
        auto* target = log ? log : defaultLog;
        if (target) {
            target->push_back((label.empty() ? Name() : label) + "." + call);
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

}  // namespace platform::test
