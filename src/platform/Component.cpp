/*
 * Connects a component to its GameObject and to the engine's routine scheduler. SetEnabled pairs
 * OnEnable with OnDisable through onEnableCalled_, and the routine calls pass this component as
 * the owner of its routines.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace platform {

RectTransform& Component::Transform() const {
    return owner_->Transform();
}
const std::string& Component::Name() const {
    return owner_->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    GameObject::NoteChange();
    // The new flag is already stored; a component that is inactive or has not awoken gets no
    // callback from here.
    if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_) {
        return;
    }
    if (enabled && !onEnableCalled_) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // the matching OnDisable.
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner_ ? owner_->Name() : "") + "' is inactive!");
        return {};
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    // With no engine there is no scheduler to ask, so stopping does nothing and the count below is
    // 0.
    if (Engine::Exists()) {
        Engine::Current().Routines().Stop(this, handle);
    }
}

void Component::StopAllRoutines() {
    if (Engine::Exists()) {
        Engine::Current().Routines().StopAll(this);
    }
}

int Component::RunningRoutineCount() const {
    return Engine::Exists() ? Engine::Current().Routines().CountOf(this) : 0;
}

}  // namespace platform
