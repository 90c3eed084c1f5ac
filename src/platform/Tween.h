#pragma once

#include "platform/Math.h"
#include "platform/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class RectTransform;
class Graphic;
class CanvasGroup;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce
};

// The eased fraction for a linear fraction t in 0..1.
float Evaluate(Ease ease, float t);

// One running tween. Built by the Tween:: functions; set up by chaining right after creation:
//   Tween::Scale(&rect, {1.2f, 1.2f, 1}, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.1f)->OnComplete(fn);
// The start value is taken when the tween starts moving (after its delay). A tween whose target is
// destroyed stops silently. The engine steps tweens once per frame, after LateUpdate.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Setter = std::function<void(float eased)>;  // eased 0..1 (may overshoot)
    using Starter = std::function<void()>;

    std::shared_ptr<Tween> SetEase(Ease ease);
    // A custom curve from 0..1 to the eased value.
    std::shared_ptr<Tween> SetEase(std::function<float(float)> curve);
    std::shared_ptr<Tween> SetDelay(float seconds);
    std::shared_ptr<Tween> OnComplete(std::function<void()> callback);
    // Steps with unscaled time (ignores Time::TimeScale).
    std::shared_ptr<Tween> SetUpdate(bool unscaledTime);
    // Loops: -1 for ever; yoyo plays back and forth.
    std::shared_ptr<Tween> SetLoops(int loops, bool yoyo = false);

    // Stops it; with complete, first jumps to the end and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && started_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    const Object* Target() const { return target_; }

    // A move of the node's world position.
    static std::shared_ptr<Tween> Move(RectTransform* target, Vector3 to, float duration);
    static std::shared_ptr<Tween> MoveLocal(RectTransform* target, Vector3 to, float duration);
    static std::shared_ptr<Tween> MoveAnchored(RectTransform* target, Vector2 to, float duration);
    static std::shared_ptr<Tween> Scale(RectTransform* target, Vector3 to, float duration);
    // Local z rotation in degrees, taking the short or long way exactly as given.
    static std::shared_ptr<Tween> Rotate(RectTransform* target, float toDegrees, float duration);
    static std::shared_ptr<Tween> SizeDelta(RectTransform* target, Vector2 to, float duration);
    static std::shared_ptr<Tween> ColorTo(Graphic* target, Color to, float duration);
    static std::shared_ptr<Tween> Alpha(Graphic* target, float to, float duration);
    static std::shared_ptr<Tween> Alpha(CanvasGroup* target, float to, float duration);
    // Drives any value: from and to are handed eased to the setter.
    static std::shared_ptr<Tween> Value(Object* target, float from, float to, float duration,
                                        std::function<void(float)> setter);
    // Kills every tween of the target; returns how many. With complete they jump to their ends.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    static int ActiveCountOf(const Object* target);

    // The engine's step; dt and unscaledDt in seconds.
    static void StepAll(float dt, float unscaledDt);

    Tween(Object* target, float duration, Starter starter, Setter setter);

private:
    void Step(float dt, float unscaledDt);
    void Finish();
    static std::vector<std::shared_ptr<Tween>>& All();
    static std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);

    Object* target_;
    std::weak_ptr<bool> alive_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    float delayElapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    std::function<float(float)> curve_;
    Starter starter_;
    Setter setter_;
    std::function<void()> onComplete_;
    bool unscaled_ = false;
    bool started_ = false;
    bool killed_ = false;
    int loops_ = 1;
    int loopsDone_ = 0;
    bool yoyo_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform
