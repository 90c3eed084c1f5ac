/*
 * Animates values over time: easing curves, the life of a tween, and ready-made tweens for
 * transforms, colours and alpha. Each factory builds a tween from a starter, which reads the
 * beginning value, and a setter, which writes the blend, and registers it in the list behind All.
 * StepAll moves them on by a frame; Step handles delay, looping and easing, calls the setter, and
 * ends through Finish. Ended tweens are only marked with killed_ and swept out afterwards, because
 * setters and callbacks may change the list while it is being walked.
 */
#include "platform/Tween.h"

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Maps progress to an eased amount. Input is clamped to 0..1, but the Back and Elastic curves
// leave that range on purpose, so setters must cope with amounts below 0 or above 1.
float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    // Four parabolas, each lower bounce lifted by its constant so that they meet at 1. At x = 1
    // the last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
    auto outBounce = [](float x) {
        constexpr float n = 7.5625f, d = 2.75f;
        if (x < 1 / d) {
            return n * x * x;
        }
        if (x < 2 / d) {
            x -= 1.5f / d;
            return n * x * x + 0.75f;
        }
        if (x < 2.5f / d) {
            x -= 2.25f / d;
            return n * x * x + 0.9375f;
        }
        x -= 2.625f / d;
        return n * x * x + 0.984375f;
    };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The InOut curves join two halves at t = 0.5, where both sides give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the ends of the exponential
            // curves are set exactly.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) {
                return t;
            }
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 gives about -0.088.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) {
                return t;
            }
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Mathf::PI / 3));
        case Ease::OutElastic:
            // Without this the curve would finish at about 1.0005 instead of 1.
            if (t == 0 || t == 1) {
                return t;
            }
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::PI / 3)) + 1;
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

std::vector<std::shared_ptr<Tween>>& Tween::All() {
    static std::vector<std::shared_ptr<Tween>> all;
    return all;
}

// Holds the target's alive token weakly, so a tween neither keeps its target alive nor touches it
// once gone. A null target means there is no lifetime to watch.
Tween::Tween(Object* target, float duration, Starter starter, Setter setter)
    : target_(target),
      alive_(target ? target->AliveToken() : std::weak_ptr<bool>{}),
      duration_(std::max(0.0f, duration)),
      starter_(std::move(starter)),
      setter_(std::move(setter)) {}

std::shared_ptr<Tween> Tween::Add(std::shared_ptr<Tween> tween) {
    All().push_back(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    // A custom curve takes precedence over ease_, so it has to be cleared for the named ease to
    // count.
    curve_ = nullptr;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetEase(std::function<float(float)> curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetLoops(int loops, bool yoyo) {
    // Zero is taken as one pass; a negative count repeats until the tween is killed, since the end
    // test needs loops_ > 0.
    loops_ = loops == 0 ? 1 : loops;
    yoyo_ = yoyo;
    return shared_from_this();
}

void Tween::Finish() {
    // Marked before the callback runs, so a callback that kills this tween again returns at once.
    // The callback is moved out first, so it runs once and its captures are freed.
    killed_ = true;
    if (onComplete_) {
        auto callback = std::move(onComplete_);
        onComplete_ = nullptr;
        callback();
    }
}

void Tween::Kill(bool complete) {
    if (killed_) {
        return;
    }
    // Completing jumps to the end value and runs the callback. If the target is gone the setter is
    // skipped, but the callback still runs.
    if (complete) {
        auto alive = alive_.lock();
        if (!target_ || (alive && *alive)) {
            // The setter blends from what the starter stored, so a tween still in its delay must
            // read its beginning value first.
            if (!started_ && starter_) {
                starter_();
                started_ = true;
            }
            // A yoyo with an even number of passes ends where it began: 2 loops finish at 0, 3
            // loops at 1.
            float end = (yoyo_ && loops_ > 0 && loops_ % 2 == 0) ? 0.0f : 1.0f;
            setter_(curve_ ? curve_(end) : Evaluate(ease_, end));
        }
        Finish();
        return;
    }
    killed_ = true;
}

void Tween::Step(float dt, float unscaledDt) {
    if (killed_) {
        return;
    }
    if (target_) {
        auto alive = alive_.lock();
        if (!alive || !*alive) {
            // Ends without the completion callback, unlike Kill(true).
            killed_ = true;
            return;
        }
    }
    float step = unscaled_ ? unscaledDt : dt;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay_) {
            return;
        }
        // Time left over after the delay counts towards the tween: with a delay of 0.5, 0.4
        // already waited and a step of 0.2, 0.1 is carried on.
        step = delayElapsed_ - delay_;
    }
    // The beginning value is read only now, after the delay, so changes made to the target while
    // waiting are respected.
    if (!started_) {
        started_ = true;
        if (starter_) {
            starter_();
        }
    }
    elapsed_ += step;
    bool done = false;
    float t;
    // A zero duration finishes on its first step, and the division below is avoided.
    if (duration_ <= 0) {
        t = 1;
        done = true;
    } else {
        // With duration 2 and elapsed 3.5 this is pass 1 at t = 0.75, which a yoyo turns into
        // 0.25. Past the last pass the index is held at loops_ - 1, so the yoyo test still sees
        // the right direction.
        int loopIndex = static_cast<int>(elapsed_ / duration_);
        if (loops_ > 0 && loopIndex >= loops_) {
            done = true;
            loopIndex = loops_ - 1;
            t = 1;
        } else {
            t = (elapsed_ - loopIndex * duration_) / duration_;
        }
        if (yoyo_ && loopIndex % 2 == 1) {
            t = 1 - t;
        }
        loopsDone_ = loopIndex;
    }
    setter_(curve_ ? curve_(t) : Evaluate(ease_, t));
    // The setter has already run, so the callback finds the final value in place.
    if (done) {
        Finish();
    }
}

void Tween::StepAll(float dt, float unscaledDt) {
    auto& all = All();
    if (all.empty()) {
        return;
    }
    // Works on a copy, as setters and callbacks may add or kill tweens. Ones added during the pass
    // take their first step in the next StepAll, and the shared pointers keep each tween alive
    // until the loop is done.
    auto snapshot = all;
    for (auto& tween : snapshot) {
        tween->Step(dt, unscaledDt);
    }
    std::erase_if(all, [](const std::shared_ptr<Tween>& t) { return t->killed_; });
}

// Counts only the tweens this call stopped; one already ended by an earlier callback is passed
// over. A null target matches the tweens made without one.
int Tween::Kill(const Object* target, bool complete) {
    int count = 0;
    auto snapshot = All();
    for (auto& tween : snapshot) {
        if (tween->target_ == target && !tween->killed_) {
            tween->Kill(complete);
            ++count;
        }
    }
    std::erase_if(All(), [](const std::shared_ptr<Tween>& t) { return t->killed_; });
    return count;
}

int Tween::KillAll(bool complete) {
    // The list is emptied before the callbacks run, so tweens they start are not killed and remain
    // registered.
    auto snapshot = std::move(All());
    All().clear();
    int count = 0;
    for (auto& tween : snapshot) {
        if (!tween->killed_) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

int Tween::ActiveCount() {
    // Killed tweens can stay in the list until the next sweep, so they are filtered out here.
    return static_cast<int>(std::count_if(All().begin(), All().end(), [](auto& t) { return !t->killed_; }));
}

int Tween::ActiveCountOf(const Object* target) {
    return static_cast<int>(std::count_if(All().begin(), All().end(),
                                          [target](auto& t) { return !t->killed_ && t->target_ == target; }));
}

namespace {
template <class V>
V LerpValue(V a, V b, float t) {
    // Not clamped, so an overshooting ease carries through: 10 to 20 at 1.1 gives 21.
    return a + (b - a) * t;
}
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

std::shared_ptr<Tween> Tween::Move(RectTransform* target, Vector3 to, float duration) {
    // The starter and setter share this value, which is why it lives on the heap. They hold target
    // as a plain pointer, and Step and Kill check the alive token before calling either. The
    // factories below follow the same pattern.
    auto from = std::make_shared<Vector3>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->Position(); },
        [target, from, to](float e) { target->SetPosition(LerpValue(*from, to, e)); }));
}

std::shared_ptr<Tween> Tween::MoveLocal(RectTransform* target, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->LocalPosition(); },
        [target, from, to](float e) { target->SetLocalPosition(LerpValue(*from, to, e)); }));
}

std::shared_ptr<Tween> Tween::MoveAnchored(RectTransform* target, Vector2 to, float duration) {
    auto from = std::make_shared<Vector2>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->AnchoredPosition(); },
        [target, from, to](float e) { target->SetAnchoredPosition(LerpValue(*from, to, e)); }));
}

std::shared_ptr<Tween> Tween::Scale(RectTransform* target, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->LocalScale(); },
        [target, from, to](float e) { target->SetLocalScale(LerpValue(*from, to, e)); }));
}

// Blends the plain numbers without choosing the shorter way round: from 350 to 10 it passes
// through 180.
std::shared_ptr<Tween> Tween::Rotate(RectTransform* target, float to, float duration) {
    auto from = std::make_shared<float>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->LocalEulerZ(); },
        [target, from, to](float e) { target->SetLocalEulerZ(*from + (to - *from) * e); }));
}

std::shared_ptr<Tween> Tween::SizeDelta(RectTransform* target, Vector2 to, float duration) {
    auto from = std::make_shared<Vector2>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->SizeDelta(); },
        [target, from, to](float e) { target->SetSizeDelta(LerpValue(*from, to, e)); }));
}

// Writes all four channels at every step, alpha included.
std::shared_ptr<Tween> Tween::ColorTo(Graphic* target, Color to, float duration) {
    auto from = std::make_shared<Color>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->GetColor(); },
        [target, from, to](float e) { target->SetColor(LerpColor(*from, to, e)); }));
}

std::shared_ptr<Tween> Tween::Alpha(Graphic* target, float to, float duration) {
    auto from = std::make_shared<float>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->GetColor().a; },
        [target, from, to](float e) {
            // Reads the colour afresh at each step, so red, green and blue may be changed
            // elsewhere while the alpha fades.
            Color c = target->GetColor();
            c.a = *from + (to - *from) * e;
            target->SetColor(c);
        }));
}

std::shared_ptr<Tween> Tween::Alpha(CanvasGroup* target, float to, float duration) {
    auto from = std::make_shared<float>();
    return Add(std::make_shared<Tween>(
        target, duration, [target, from] { *from = target->Alpha(); },
        [target, from, to](float e) { target->SetAlpha(*from + (to - *from) * e); }));
}

// The beginning value is given, so there is no starter. The target serves only for the lifetime
// check and for Kill by target.
std::shared_ptr<Tween> Tween::Value(Object* target, float from, float to, float duration,
                                    std::function<void(float)> setter) {
    return Add(std::make_shared<Tween>(
        target, duration, nullptr,
        [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); }));
}

}  // namespace platform
