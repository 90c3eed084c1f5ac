/*
 * Keeps a stack of open windows and slides the top one in or out over several updates. Show pushes
 * an entry and starts the opening slide, CloseLastWindow starts the closing one, Update advances
 * whichever is running, and FinishTop pops the entry, hides the window and runs its callback. One
 * progress value serves both directions, so only the last entry moves. `count` repeats the size of
 * the stack and is set again after a push or a pop.
 */
#include "screens/PopUpAnimator.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

void PopUpAnimator::Show(GameObject* window, PopUpDirection direction, std::function<void()> onClosed) {
    if (!window) {
        return;
    }
    // A running slide has to end before the push, since ApplyPosition works on the last entry and
    // would move the new window with the old slide's progress.
    if (isAnimating) {
        FinishTop();
        isAnimating = false;
    }
    PopUpEntry entry;
    entry.window = window;
    entry.rect = &window->Transform();
    entry.startOffset = StartOffsetOf(direction);
    entry.onClosed = std::move(onClosed);
    auto& rect = window->Transform();
    rect.SetLocalPosition({entry.startOffset.x, entry.startOffset.y, 0});
    rect.SetSizeDelta({0, 0});
    rect.SetLocalScale({1, 1, 1});
    if (direction != PopUpDirection::Central) {
        if (GameObject* shade = window->Find("Backdrop")) {
            entry.backdrop = shade->GetComponent<platform::Graphic>();
        }
        if (entry.backdrop) {
            entry.backdropAlpha = entry.backdrop->GetColor().a;
        }
    }
    entries.push_back(std::move(entry));
    count = static_cast<int>(entries.size());
    if (direction != PopUpDirection::Central) {
        progress = 0;
        isAnimating = true;
        isOpening = true;
        // Applied at once with progress 0, so the window sits at its start offset with a
        // transparent backdrop before the first update.
        ApplyPosition();
    }
}

void PopUpAnimator::CloseLastWindow() {
    if (count == 0) {
        return;
    }
    if (isAnimating) {
        FinishTop();
        isAnimating = false;
        if (count == 0) {
            return;
        }
    }
    const PopUpEntry& top = entries.back();
    // A zero start offset leaves no distance to slide, so the window is closed at once instead of
    // after an animation without movement.
    if (top.startOffset.x == 0 && top.startOffset.y == 0) {
        FinishTop();
        return;
    }
    progress = 0;
    isAnimating = true;
    isOpening = false;
}

bool PopUpAnimator::IsPresentWindowInPopUp(const GameObject* window) const {
    if (!window) {
        return false;
    }
    return std::any_of(entries.begin(), entries.end(), [window](const PopUpEntry& e) {
        // Windows are matched by name, so another object with the same name counts as present.
        return e.window && e.window->Name() == window->Name();
    });
}

GameObject* PopUpAnimator::TopWindow() const {
    return entries.empty() ? nullptr : entries.back().window.Get();
}

void PopUpAnimator::Update() {
    if (!isAnimating) {
        return;
    }
    progress += platform::Time::DeltaTime() * AnimationSpeed;
    if (progress > 1) {
        progress = 1;
        // Cleared before FinishTop below, so a closing callback that calls Show does not find the
        // finished slide still marked as running.
        isAnimating = false;
    }
    ApplyPosition();
    if (!isOpening && progress >= 1) {
        FinishTop();
    }
}

void PopUpAnimator::ApplyPosition() {
    if (entries.empty()) {
        return;
    }
    PopUpEntry& top = entries.back();
    if (!top.rect) {
        return;
    }
    float t = std::clamp(progress, 0.0f, 1.0f);
    // With an offset of (0, -800) and t at 0.25, opening gives y = -600 and closing gives y =
    // -200.
    Vector2 p = isOpening ? top.startOffset + (Vector2{0, 0} - top.startOffset) * t : top.startOffset * t;
    top.rect->SetLocalPosition(Vector3{p.x, p.y, 0});
    // The backdrop covers the screen throughout: it stays put against the window's slide and fades.
    if (top.backdrop) {
        // The backdrop gets the opposite offset, 600 for a window at -600. With a stored alpha of
        // 0.8 it is at 0.2 after a quarter of the opening and at 0.6 after a quarter of the
        // closing.
        top.backdrop->Transform().SetAnchoredPosition(Vector2{0, 0} - p);
        platform::Color c = top.backdrop->GetColor();
        c.a = top.backdropAlpha * (isOpening ? t : 1 - t);
        top.backdrop->SetColor(c);
    }
}

void PopUpAnimator::FinishTop() {
    if (count <= 0 || entries.empty()) {
        return;
    }
    // Taken off the stack before its callback runs, so a callback that opens the next window finds a
    // consistent stack.
    PopUpEntry entry = std::move(entries.back());
    entries.pop_back();
    count = static_cast<int>(entries.size());
    if (entry.window) {
        entry.window->SetActive(false);
    }
    // Back as it was built, for the window's next opening.
    if (entry.backdrop) {
        entry.backdrop->Transform().SetAnchoredPosition({0, 0});
        platform::Color c = entry.backdrop->GetColor();
        c.a = entry.backdropAlpha;
        entry.backdrop->SetColor(c);
    }
    if (entry.onClosed) {
        entry.onClosed();
    }
}
