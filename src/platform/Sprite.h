#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Pixels as Cairo paints them: premultiplied ARGB32 in native-endian 32-bit words
// (SDL_PIXELFORMAT_ARGB8888 on little-endian), row-major, no padding between rows.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return width <= 0 || height <= 0 || argb.empty(); }
};

// A picture the renderer can draw. The pixels are painted on first use (or given at once);
// the renderer uploads them to a texture and may then release the CPU copy.
class Sprite {
public:
    using Painter = std::function<PixelBuffer()>;

    Sprite(std::string name, PixelBuffer pixels);
    Sprite(std::string name, int width, int height, Painter painter);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Told the id of every sprite that goes away (the renderer frees its texture); one at a time.
    static void SetReleaseHook(std::function<void(uint64_t id)> hook);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint64_t Id() const { return id_; }

    // Nine-slice insets in pixels: left, bottom, right, top. Zero means the sprite stretches whole.
    std::array<float, 4> border{0, 0, 0, 0};
    // Pixels of the sprite per unit of the node it is drawn on, for sliced drawing.
    float pixelsPerUnit = 1.0f;

    // Paints on first call. Stays valid until ReleasePixels.
    const PixelBuffer& Pixels() const;
    bool HasPixels() const { return painted_; }
    // Frees the CPU copy of a painted sprite (after upload); the next Pixels call paints again.
    // Sprites made from given pixels keep them.
    void ReleasePixels() const;

private:
    std::string name_;
    int width_;
    int height_;
    uint64_t id_;
    Painter painter_;
    mutable PixelBuffer pixels_;
    mutable bool painted_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
