/*
 * Gives each sprite an id unique in the process and manages its pixels, which are supplied at
 * construction or painted on demand. Pixels and ReleasePixels switch painted_ on and off, and the
 * destructor reports the id to the single shared hook, if one is set.
 */
#include "platform/Sprite.h"

#include <stdexcept>

namespace platform {
namespace {
std::atomic<uint64_t> g_nextSpriteId{1};
std::function<void(uint64_t)>& ReleaseHook() {
    static std::function<void(uint64_t)> hook;
    return hook;
}
}  // namespace

Sprite::~Sprite() {
    if (auto& hook = ReleaseHook()) {
        hook(id_);
    }
}

void Sprite::SetReleaseHook(std::function<void(uint64_t id)> hook) {
    ReleaseHook() = std::move(hook);
}

// Members initialise in declaration order, so the size is read before pixels_ takes the buffer by
// move.
Sprite::Sprite(std::string name, PixelBuffer pixels)
    : name_(std::move(name)),
      width_(pixels.width),
      height_(pixels.height),
      id_(g_nextSpriteId++),
      pixels_(std::move(pixels)),
      painted_(true) {}

Sprite::Sprite(std::string name, int width, int height, Painter painter)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      id_(g_nextSpriteId++),
      painter_(std::move(painter)) {}

const PixelBuffer& Sprite::Pixels() const {
    if (!painted_) {
        pixels_ = painter_();
        if (pixels_.width != width_ || pixels_.height != height_) {
            // Thrown before painted_ is set, so a later call runs the painter again.
            throw std::logic_error("Sprite " + name_ + " painted at a size other than it declared");
        }
        painted_ = true;
    }
    return pixels_;
}

void Sprite::ReleasePixels() const {
    if (!painter_) {
        return;  // given pixels cannot be painted again, so they stay
    }
    // The buffer is emptied in place: a reference kept from Pixels now sees an empty one.
    pixels_ = PixelBuffer{};
    painted_ = false;
}

}  // namespace platform
