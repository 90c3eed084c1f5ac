#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace platform

// The values are stored with screen data: keep them.
enum class UIAnimationType { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5,
                             Height = 6, Color = 7, Alpha = 8 };
enum class UIAnimationLoop { None = 0, Repeat = 1, Reverse = 2 };
enum class UIAnimationStyle { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

const char* UIAnimationTypeName(UIAnimationType type);

// Tweens one property of its object (anchored position, scale, rotation, size, colour or the opacity
// of its canvas group) from a start to an end value. The engine's tween drives the clock and the start
// delay; this component owns the easing, the loops and the find-or-add helpers used from code.
class UIAnimation : public platform::Component {
public:
    std::string id;
    UIAnimationType type = UIAnimationType::PositionX;
    UIAnimationLoop loopType = UIAnimationLoop::None;
    UIAnimationStyle style = UIAnimationStyle::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    // Plays when the component starts, and again each time its object is shown after that, so that
    // a window opened a second time animates again.
    bool playOnStart = false;
    std::function<float(float)> animationCurve;  // the easing for Custom
    float elapsedTime = 0;
    float fromValue = 0;
    float toValue = 0;
    platform::Color fromColor{1, 1, 1, 1};
    platform::Color toColor{1, 1, 1, 1};

    using FinishedCallback = std::function<void(platform::GameObject*)>;

    void Play();
    // Leaves the property where it is.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    const FinishedCallback& OnAnimationFinished() const { return onAnimationFinished; }
    void OnAnimationFinished(FinishedCallback callback) { onAnimationFinished = std::move(callback); }
    bool IsMarkedDestroyed() const { return isDestroyed; }
    bool DestroyOnFinish() const { return destroyOnFinish; }

    // The value (every type but Color) and the colour at time t into the run.
    float ValueAt(float t) const;
    platform::Color ColorAt(float t) const;

    // Find or add the animation of that type on the object; they do not play: call Play().
    static UIAnimation* PositionX(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionX(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* PositionY(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionY(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleX(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleX(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleY(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleY(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* RotationZ(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* RotationZ(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Width(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* Width(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Height(platform::RectTransform* rect, float to, float duration);
    static UIAnimation* Height(platform::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Alpha(platform::GameObject* object, float to, float duration);
    static UIAnimation* Alpha(platform::GameObject* object, float from, float to, float duration);
    static UIAnimation* Color(platform::Graphic* graphic, platform::Color to, float duration);
    static UIAnimation* Color(platform::Graphic* graphic, platform::Color from, platform::Color to, float duration);

    static UIAnimation* GetAnimation(platform::GameObject* object, UIAnimationType type);
    static std::vector<UIAnimation*> GetAnimationsById(platform::GameObject* object, const std::string& id);
    static void PlayAllById(platform::GameObject* object, const std::string& id);
    static void StopAllById(platform::GameObject* object, const std::string& id);
    static void DestroyAllAnimations(platform::GameObject* object);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static UIAnimation* FindOrAdd(platform::GameObject& object, UIAnimationType type);
    static UIAnimation* Setup(UIAnimation* animation, float duration, bool useCurrent, float from, float to);
    float Eased(float t) const;
    bool HasTarget() const;
    float CurrentValue() const;
    void Apply(float t);
    void Step(float t);
    void RunEnded();
    void MarkDestroyed();

    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    bool addedOpacityGroup = false;
    bool started = false;
    FinishedCallback onAnimationFinished;
    platform::TweenPtr run;
};
