#pragma once

// Where a frame differs from the last (private to platform/): the software renderer's picture stays
// from frame to frame, so only the places of commands that changed need drawing again; and a frame
// whose visible commands are all as before needs no drawing at all, with any renderer.

#include "platform/Renderer.h"

#include <cstdint>
#include <vector>

namespace platform::render {

class FrameRecorder;
class TextureCache;

class DamageTracker {
public:
    using IntRect = Renderer::IntRect;

    // Signs this frame's visible commands (those left with a piece to draw once culled) and, when
    // the last frame was signed, finds the regions that may differ from it: the places of
    // commands added, removed, changed or drawn in another order. None when nothing differs. The
    // whole screen when something differs and `partial` is false (the picture is not kept between
    // frames), when the last frame was not signed, or when `compare` is false (nothing is signed).
    void Find(const FrameRecorder& frame, const TextureCache& textures, const IntRect& screen, bool compare,
              bool partial);
    // To draw again, within the screen.
    const std::vector<IntRect>& Regions() const { return damage_; }
    // Where a command of this frame can draw (known only when the frame was signed).
    const IntRect& BoundsOf(int command) const { return current_[static_cast<size_t>(command)].bounds; }
    // The frame is drawn (or left as shown): it is the one the next is compared with if `kept`.
    void FrameDrawn(bool kept) {
        previous_.swap(current_);
        previousValid_ = kept;
    }
    // The picture on screen is lost: the next frame is drawn whole.
    void Invalidate() {
        previous_.clear();
        previousValid_ = false;
    }

private:
    // What decides the pixels of a command, and where on screen they can go.
    struct Signature {
        uint64_t hash = 0;
        IntRect bounds;
    };

    std::vector<Signature> previous_, current_;
    bool previousValid_ = false;
    std::vector<IntRect> damage_;
    std::vector<bool> visible_;
    std::vector<IntRect> drawn_;
};

}  // namespace platform::render
