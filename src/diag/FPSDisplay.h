#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The smoothed frame time and rate in a corner of the screen.
class FPSDisplay : public platform::Component {
public:
    float frameTime = 0;
    platform::Text* label = nullptr;
    // Drawn under the label and fitted to its text, so the dark label reads on any background.
    platform::Image* backing = nullptr;

    void Update() override;
    // "16.7 ms (60 fps)"
    static std::string Format(float frameSeconds);
    // Places the label: x = W / 2, y = 0, width W, height and font H * 2 / 100, top left, dark blue;
    // the backing at the same corner.
    void Layout(int screenWidth, int screenHeight);

private:
    // Sizes the backing to the label's text with a margin.
    void FitBacking();
    std::string shown;
};
