/*
 * Shows a smoothed frame time and rate on a label with a backing behind it. Update blends in the
 * latest frame, and when the formatted text changes it sets the label and refits the backing.
 * Layout places both for a given screen size.
 */
#include "diag/FPSDisplay.h"

#include <algorithm>
#include <cstdio>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"

std::string FPSDisplay::Format(float frameSeconds) {
    char text[64];
    // A frame time of 0, as before the first update, gives 0 fps instead of a division by zero.
    float rate = frameSeconds > 0 ? 1.0f / frameSeconds : 0.0f;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", frameSeconds * 1000.0f, rate);
    return text;
}

void FPSDisplay::Layout(int w, int h) {
    if (label == nullptr) {
        return;
    }
    platform::RectTransform& rt = label->Transform();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({static_cast<float>(w / 2), 0});
    rt.SetSizeDelta({static_cast<float>(w), static_cast<float>(h * 2 / 100)});
    // Integer arithmetic: a height of 1080 gives 21, and below 50 it gives 0, which the font size
    // raises to 1.
    label->SetFontSize(std::max(1, h * 2 / 100));
    label->SetAlignment(platform::TextAnchor::UpperLeft);
    label->SetColor({0, 0, 0.5f, 1});
    if (backing != nullptr) {
        platform::RectTransform& back = backing->Transform();
        back.SetAnchors({0, 1}, {0, 1});
        back.SetPivot({0, 1});
        FitBacking();
    }
}

void FPSDisplay::FitBacking() {
    if (backing == nullptr || label == nullptr) {
        return;
    }
    const platform::RectTransform& rt = label->Transform();
    const float margin = std::max(2.0f, static_cast<float>(label->FontSize()) / 4);
    platform::Vector2 text = label->PreferredSize();
    // With no text to measure, one line of the font's height is used.
    if (text.x <= 0) {
        text = {0, static_cast<float>(label->FontSize())};
    }
    platform::RectTransform& back = backing->Transform();
    const platform::Vector2 corner = rt.AnchoredPosition();
    back.SetAnchoredPosition({corner.x - margin, corner.y});
    back.SetSizeDelta({text.x + 2 * margin, std::max(text.y, rt.SizeDelta().y)});
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the latest frame: from 16 ms, one frame of 36 ms gives 18 ms.
    frameTime += (platform::Time::UnscaledDeltaTime() - frameTime) * 0.1f;
    if (label == nullptr) {
        return;
    }
    std::string text = Format(frameTime);
    // The label re-renders only when its text changes.
    if (text != shown) {
        shown = text;
        label->SetText(text);
        FitBacking();
    }
}
