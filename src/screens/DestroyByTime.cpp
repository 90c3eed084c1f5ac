/*
 * Runs one of two modes for the delay: a routine begun in Start destroys the object, or
 * FixedUpdate adds up time and hides it.
 */
#include "screens/DestroyByTime.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void DestroyByTime::Start() {
    if (!hideObject) {
        StartRoutine(DestroyLater());
    }
}

platform::Routine DestroyByTime::DestroyLater() {
    co_await platform::WaitSeconds(destroyTime);
    platform::GameObject::Destroy(&Owner());
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) {
        return;
    }
    counted += platform::Time::DeltaTime();
    if (counted >= destroyTime) {
        Owner().SetActive(false);
        // The next showing must get its full time.
        counted = 0;
    }
}
