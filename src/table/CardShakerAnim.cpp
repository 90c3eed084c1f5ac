/*
 * Swings a card sideways on a sine around a stored rest place until shakeDuration has passed, then
 * puts it back there.
 */
#include "table/CardShakerAnim.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "table/CardItem.h"

void CardShakerAnim::Start() {
    card = GetComponent<CardItem>();
}

void CardShakerAnim::Shake() {
    // During a running shake the card stands off its place, so the stored rest place is kept;
    // reading the position again would take a swung x as the new rest place.
    if (isShaking) {
        Transform().SetLocalPosition({restPosition.x, restPosition.y, 0});
    } else {
        const platform::Vector3 p = Transform().LocalPosition();
        restPosition = {p.x, p.y};
    }
    shakeElapsed = 0;
    isShaking = true;
}

void CardShakerAnim::Stop() {
    isShaking = false;
    shakeElapsed = 0;
}

void CardShakerAnim::Update() {
    if (!isShaking) {
        return;
    }
    const auto t = static_cast<float>(platform::Time::TimeSinceStart());
    Transform().SetLocalPosition(
        {restPosition.x + shakeAmplitude * std::sin(shakeFrequency * t), restPosition.y, 0});
    shakeElapsed += platform::Time::DeltaTime();
    if (shakeElapsed > shakeDuration) {
        isShaking = false;
        shakeElapsed = 0;
        Transform().SetLocalPosition({restPosition.x, restPosition.y, 0});
    }
}
