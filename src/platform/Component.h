#pragma once

#include "platform/Object.h"
#include "platform/Routine.h"

#include <string>

namespace platform {

class GameObject;
class RectTransform;

// A behaviour attached to a GameObject, with the engine's life cycle:
//  Awake        once, when the object is first active in the hierarchy (at once for an object created
//               active; for a scene or a template, after the whole tree is built)
//  OnEnable     after Awake, and each time the component becomes enabled and its object active
//  Start        once, before the component's first FixedUpdate or Update
//  FixedUpdate  at each fixed step (Time::FixedDeltaTime, 0.02 s), as many as the frame needs
//  Update, LateUpdate  once per frame, while enabled and active
//  OnDisable    when disabled, deactivated or destroyed (if it was enabled)
//  OnDestroy    when destroyed, if it had awoken
//  OnApplicationPause(true/false), OnApplicationFocus, OnApplicationQuit  from the application
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& Owner() const { return *owner_; }
    RectTransform& Transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component and runs it to its first wait. On an inactive object
    // the routine does not start: it is dropped with a log line and an empty handle is returned.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    int RunningRoutineCount() const;

    template <class T>
    T* GetComponent() const;

    // What the engine's frame walks look for, so that they skip nodes without them at once.
    enum Role : uint32_t { kRoleGraphic = 1, kRoleLayout = 2, kRoleCanvasGroup = 4, kRoleMask = 8 };
    virtual uint32_t EngineRoles() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace platform
