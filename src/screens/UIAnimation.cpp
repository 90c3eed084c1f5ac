/*
 * Animates one property of a game object from a start to an end value. The static factories find
 * or add a component and fill in its values; Play checks the target, reads the current value if
 * asked to, and starts a linear tween. Each tween step goes through Step to Apply, which eases the
 * time and writes the property. At the end RunEnded either plays again for a loop or finishes: it
 * removes the component if so set, then calls the finished callback. Once isDestroyed is set, Play
 * does nothing more.
 */
#include "screens/UIAnimation.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <utility>

using platform::CanvasGroup;
using platform::GameObject;
using platform::Graphic;
using platform::RectTransform;

const char* UIAnimationTypeName(UIAnimationType type) {
    switch (type) {
        case UIAnimationType::PositionX: return "PositionX";
        case UIAnimationType::PositionY: return "PositionY";
        case UIAnimationType::ScaleX: return "ScaleX";
        case UIAnimationType::ScaleY: return "ScaleY";
        case UIAnimationType::RotationZ: return "RotationZ";
        case UIAnimationType::Width: return "Width";
        case UIAnimationType::Height: return "Height";
        case UIAnimationType::Color: return "Color";
        case UIAnimationType::Alpha: return "Alpha";
    }
    return "?";
}

// Turns seconds into progress, with times past the duration counting as the end. A duration of
// zero or less is complete at once, which also avoids the division by zero. At half time EaseIn
// gives 0.125 and EaseOut 0.875.
float UIAnimation::Eased(float t) const {
    float p = duration <= 0 ? 1.0f : std::min(t, duration) / duration;
    switch (style) {
        case UIAnimationStyle::Linear: return p;
        case UIAnimationStyle::EaseIn: return p * p * p;
        case UIAnimationStyle::EaseOut: return 1 - (1 - p) * (1 - p) * (1 - p);
        // Without a curve Custom falls back to linear, since calling an empty function would
        // throw.
        case UIAnimationStyle::Custom: return animationCurve ? animationCurve(p) : p;
    }
    return p;
}

// From 100 to 200, a progress of 0.5 gives 150, and 1.1 from a custom curve gives 210.
float UIAnimation::ValueAt(float t) const {
    // Not clamped: a custom curve may overshoot on purpose.
    return fromValue + (toValue - fromValue) * Eased(t);
}

platform::Color UIAnimation::ColorAt(float t) const {
    // Colour channels stay inside the range they were given.
    float e = platform::Mathf::Clamp01(Eased(t));
    return {fromColor.r + (toColor.r - fromColor.r) * e, fromColor.g + (toColor.g - fromColor.g) * e,
            fromColor.b + (toColor.b - fromColor.b) * e, fromColor.a + (toColor.a - fromColor.a) * e};
}

bool UIAnimation::HasTarget() const {
    // Every node carries a rectangle transform here, so position, size, scale and rotation always
    // have their target; the colour needs a graphic.
    if (type == UIAnimationType::Color && GetComponent<Graphic>() == nullptr) {
        platform::Log::Error(std::string("[UIAnimation] Cannot play ") + UIAnimationTypeName(type) +
                             " animation on GameObject " + Owner().Name() + ": There is no Graphic component.");
        return false;
    }
    return true;
}

float UIAnimation::CurrentValue() const {
    const RectTransform& rect = Transform();
    switch (type) {
        case UIAnimationType::PositionX: return rect.AnchoredPosition().x;
        case UIAnimationType::PositionY: return rect.AnchoredPosition().y;
        case UIAnimationType::ScaleX: return rect.LocalScale().x;
        case UIAnimationType::ScaleY: return rect.LocalScale().y;
        case UIAnimationType::RotationZ: return rect.LocalEulerZ();
        case UIAnimationType::Width: return rect.SizeDelta().x;
        case UIAnimationType::Height: return rect.SizeDelta().y;
        case UIAnimationType::Alpha: {
            auto* group = GetComponent<CanvasGroup>();
            // An object without a canvas group counts as fully opaque.
            return group ? group->Alpha() : 1.0f;
        }
        // A colour does not fit in one float, so Play reads it from the graphic itself and this
        // method just hands back fromValue.
        case UIAnimationType::Color: break;
    }
    return fromValue;
}

void UIAnimation::Apply(float t) {
    RectTransform& rect = Transform();
    if (type == UIAnimationType::Color) {
        if (auto* graphic = GetComponent<Graphic>()) {
            graphic->SetColor(ColorAt(t));
        }
        return;
    }
    float v = ValueAt(t);
    // The present vectors are read first so that only the animated axis changes; a PositionX and a
    // PositionY animation can then run on one object together.
    platform::Vector2 position = rect.AnchoredPosition();
    platform::Vector2 size = rect.SizeDelta();
    platform::Vector3 scale = rect.LocalScale();
    switch (type) {
        case UIAnimationType::PositionX: position.x = v; rect.SetAnchoredPosition(position); break;
        case UIAnimationType::PositionY: position.y = v; rect.SetAnchoredPosition(position); break;
        case UIAnimationType::ScaleX: scale.x = v; rect.SetLocalScale(scale); break;
        case UIAnimationType::ScaleY: scale.y = v; rect.SetLocalScale(scale); break;
        case UIAnimationType::RotationZ: rect.SetLocalEulerZ(v); break;
        case UIAnimationType::Width: size.x = v; rect.SetSizeDelta(size); break;
        case UIAnimationType::Height: size.y = v; rect.SetSizeDelta(size); break;
        case UIAnimationType::Alpha:
            if (auto* group = GetComponent<CanvasGroup>()) {
                group->SetAlpha(v);
            } else {
                // Play adds a missing group, so this is reached only if the group is gone by the
                // time a value is written.
                platform::Log::Error("Canvas Group Null: " + Owner().Name());
            }
            break;
        case UIAnimationType::Color: break;
    }
}

void UIAnimation::Play() {
    if (isDestroyed) {
        return;
    }
    if (!HasTarget()) {
        return;
    }
    if (type == UIAnimationType::Alpha && GetComponent<CanvasGroup>() == nullptr) {
        // A group of our own that fades the subtree without catching pointer hits.
        GetComponent<RectTransform>()->Owner().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        // Remembered so that MarkDestroyed removes only a group added here and leaves one the
        // object already had.
        addedOpacityGroup = true;
    }
    // The start value is read now, not when the factory was called, so changes made in between
    // count. A run cut short by a new Play goes on from where the property stands.
    if (useCurrentFrom) {
        if (type == UIAnimationType::Color) {
            // HasTarget has already made sure that the graphic exists, so the pointer is not
            // tested here.
            fromColor = GetComponent<Graphic>()->GetColor();
        } else {
            fromValue = CurrentValue();
        }
    }
    // Shows the start value at once; without this the property keeps its present value until the
    // tween's first step, including during a start delay.
    if (startOnFirstFrame) {
        Apply(0);
    }
    // Two live tweens would write the same property in turn, so the earlier one ends before its
    // pointer is replaced.
    if (run) {
        run->Kill();
    }
    // The tween is linear over the run's seconds: it hands over the time, the easing is ours.
    run = platform::Tween::Value(this, 0, std::max(0.0f, duration), duration, [this](float t) { Step(t); })
              ->SetEase(platform::Ease::Linear)
              ->OnComplete([this] { RunEnded(); });
    // During the delay IsPlaying() reports false; the first Step sets the flag.
    if (startDelay > 0) {
        isPlaying = false;
        run->SetDelay(startDelay);
    } else {
        isPlaying = true;
        elapsedTime = 0;
    }
}

void UIAnimation::Step(float t) {
    if (!isPlaying) {
        // The start delay is over.
        isPlaying = true;
    }
    // t is already in seconds, from 0 to duration, and Eased turns it into a fraction.
    elapsedTime = t;
    Apply(elapsedTime);
}

void UIAnimation::RunEnded() {
    isPlaying = false;
    // Both loops restart through Play, so the start delay applies again before each pass. They
    // return early, which means that the finished callback is called only without a loop.
    switch (loopType) {
        case UIAnimationLoop::Repeat:
            Play();
            return;
        case UIAnimationLoop::Reverse:
            // With this left on, Play would replace the swapped start value by the current one. A
            // run from 0 to 10 is followed by one from 10 to 0, then from 0 to 10 again.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            return;
        case UIAnimationLoop::None:
            break;
    }
    run.reset();
    // The object and the callback are copied to locals because this component may be on its way
    // out after MarkDestroyed; nothing below touches its members.
    GameObject* object = &Owner();
    auto callback = onAnimationFinished;
    if (destroyOnFinish) {
        MarkDestroyed();
    }
    if (callback) {
        callback(object);
    }
}

// With no run in progress this only clears the flag, so it may be called at any time.
void UIAnimation::Stop() {
    isPlaying = false;
    if (run) {
        run->Kill();
        run.reset();
    }
}

void UIAnimation::MarkDestroyed() {
    if (isDestroyed) {
        return;
    }
    // Set before the rest so that a repeated call returns early, Play refuses to start, and
    // FindOrAdd passes this component over while it can still be found on the object.
    isDestroyed = true;
    Stop();
    if (addedOpacityGroup) {
        if (auto* group = GetComponent<CanvasGroup>()) {
            GameObject::Destroy(group);
        }
        addedOpacityGroup = false;
    }
    GameObject::Destroy(this);
}

void UIAnimation::Start() {
    // An OnEnable that comes before this does nothing, so the first showing does not start the
    // animation twice.
    started = true;
    if (playOnStart) {
        Play();
    }
}

void UIAnimation::OnEnable() {
    if (started && playOnStart) {
        Play();
    }
}

void UIAnimation::OnDisable() {
    // A hidden element does not keep animating; it stays where it was.
    Stop();
}

// The tween's callbacks hold a pointer to this component, so the tween must not outlive it.
void UIAnimation::OnDestroy() {
    Stop();
}

// Reusing a live component keeps a second factory call from adding a rival animation for the same
// property.
UIAnimation* UIAnimation::FindOrAdd(GameObject& object, UIAnimationType type) {
    for (UIAnimation* animation : object.GetComponents<UIAnimation>()) {
        if (!animation->isDestroyed && animation->type == type) {
            return animation;
        }
    }
    auto* animation = object.AddComponent<UIAnimation>();
    animation->type = type;
    return animation;
}

// Sets only the range, the duration and the removal at the end. A reused component keeps its loop,
// style, delay and callback, so a caller that needs other ones must set them before Play.
UIAnimation* UIAnimation::Setup(UIAnimation* animation, float duration, bool useCurrent, float from, float to) {
    animation->duration = duration;
    animation->useCurrentFrom = useCurrent;
    animation->destroyOnFinish = true;
    // When the current value is wanted, from is ignored and Play fills in fromValue.
    if (!useCurrent) {
        animation->fromValue = from;
    }
    animation->toValue = to;
    return animation;
}

// Name serves as both the method and the enumerator, so the two must be spelled alike. Each use
// defines a pair of overloads: one starts from the current value, the other from a given one.
#define UI_ANIMATION_RECT_OPS(Name)                                                                      \
    UIAnimation* UIAnimation::Name(RectTransform* rect, float to, float duration) {                      \
        return Setup(FindOrAdd(rect->Owner(), UIAnimationType::Name), duration, true, 0, to);            \
    }                                                                                                    \
    UIAnimation* UIAnimation::Name(RectTransform* rect, float from, float to, float duration) {          \
        return Setup(FindOrAdd(rect->Owner(), UIAnimationType::Name), duration, false, from, to);        \
    }
UI_ANIMATION_RECT_OPS(PositionX)
UI_ANIMATION_RECT_OPS(PositionY)
UI_ANIMATION_RECT_OPS(ScaleX)
UI_ANIMATION_RECT_OPS(ScaleY)
UI_ANIMATION_RECT_OPS(RotationZ)
UI_ANIMATION_RECT_OPS(Width)
UI_ANIMATION_RECT_OPS(Height)
#undef UI_ANIMATION_RECT_OPS

UIAnimation* UIAnimation::Alpha(GameObject* object, float to, float duration) {
    return Setup(FindOrAdd(*object, UIAnimationType::Alpha), duration, true, 0, to);
}

UIAnimation* UIAnimation::Alpha(GameObject* object, float from, float to, float duration) {
    return Setup(FindOrAdd(*object, UIAnimationType::Alpha), duration, false, from, to);
}

UIAnimation* UIAnimation::Color(Graphic* graphic, platform::Color to, float duration) {
    // The float range plays no part in a colour animation, so both ends are 0; Play reads
    // fromColor from the graphic.
    UIAnimation* animation = Setup(FindOrAdd(graphic->Owner(), UIAnimationType::Color), duration, true, 0, 0);
    animation->toColor = to;
    return animation;
}

UIAnimation* UIAnimation::Color(Graphic* graphic, platform::Color from, platform::Color to, float duration) {
    UIAnimation* animation = Setup(FindOrAdd(graphic->Owner(), UIAnimationType::Color), duration, false, 0, 0);
    animation->fromColor = from;
    animation->toColor = to;
    return animation;
}

// Gives the first match or null. A component already marked destroyed can be returned too;
// IsMarkedDestroyed() tells.
UIAnimation* UIAnimation::GetAnimation(GameObject* object, UIAnimationType type) {
    for (UIAnimation* animation : object->GetComponents<UIAnimation>()) {
        if (animation->type == type) {
            return animation;
        }
    }
    return nullptr;
}

// An id may be shared by several animations; the result holds each match and is empty if there is
// none.
std::vector<UIAnimation*> UIAnimation::GetAnimationsById(GameObject* object, const std::string& id) {
    std::vector<UIAnimation*> found;
    for (UIAnimation* animation : object->GetComponents<UIAnimation>()) {
        if (animation->id == id) {
            found.push_back(animation);
        }
    }
    return found;
}

void UIAnimation::PlayAllById(GameObject* object, const std::string& id) {
    // The matches are collected before the first one plays, so animations added meanwhile are not
    // included.
    for (UIAnimation* animation : GetAnimationsById(object, id)) {
        animation->Play();
    }
}

void UIAnimation::StopAllById(GameObject* object, const std::string& id) {
    for (UIAnimation* animation : GetAnimationsById(object, id)) {
        animation->Stop();
    }
}

void UIAnimation::DestroyAllAnimations(GameObject* object) {
    for (UIAnimation* animation : object->GetComponents<UIAnimation>()) {
        // Going through MarkDestroyed also stops running tweens and removes canvas groups that
        // Play added; components already marked are left alone.
        animation->MarkDestroyed();
    }
}
