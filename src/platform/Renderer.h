#pragma once

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace platform {

class GameObject;
class Renderer;

// The renderer's parts (FrameRecorder.h, DamageTracker.h and TextureCache.h, private to platform/).
namespace render {
class FrameRecorder;
class DamageTracker;
class TextureCache;
}  // namespace render

// One vertex of the draw list, in screen pixels (y down) with texture coordinates.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Handed to Graphic::Draw: the node's world transform and opacity, and the draw list.
struct DrawContext {
    Renderer* renderer = nullptr;
    Affine2D localToWorld;
    float alpha = 1;  // the product of the canvas groups above
    float screenHeight = 0;

    // A quad from four local-space corners (lower left, upper left, upper right, lower right) with
    // their texture coordinates (v = 0 at the top of the picture).
    void Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    void Triangles(SDL_Texture* texture, const std::vector<Vector2>& points, const std::vector<Vector2>& uvs,
                   Color color);
    SDL_Texture* TextureOf(const Sprite& sprite);
    Vector2 ToScreen(Vector2 local) const;
};

// How a window draws: on the graphics card, or in software straight into the window's surface.
enum class RendererChoice { Auto, Software, Accelerated };

// Draws the scene with SDL2's renderer into a window or, headless, into an offscreen surface with
// the software renderer. Sprites are uploaded on first draw (un-premultiplied) and cached by id.
//
// A frame is recorded first and drawn at the end of DrawFrame, so that the parts of a picture that
// something opaque drawn later covers are never drawn (a column of cards draws its hidden cards as
// thin strips), and the fully opaque parts of a sprite are copied instead of blended. The software
// renderer also keeps a scaled copy of a sprite drawn at the same other size two frames running,
// which spares it rescaling, and, since its picture stays from frame to frame, draws again only
// where the frame changed. None of this changes a pixel of the frame.
class Renderer {
public:
    // A resizable, high-DPI aware window; falls back to the software renderer. Auto draws in
    // software into the window's surface, presenting only what changed, when the accelerated
    // renderer is not backed by a graphics card (a software rasterizer behind OpenGL redraws and
    // copies the whole window every frame, at many times the cost).
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height,
                                                    RendererChoice choice = RendererChoice::Auto);
    // "software", "accelerated", "auto"; false for anything else.
    static bool ParseChoice(const std::string& text, RendererChoice& choice);
    // What OpenGL draws with, asked of a hidden window of its own (empty: no OpenGL). Auto asks
    // through the probe set here, this by default; the program asks a child process instead, so
    // that the OpenGL libraries (tens of MiB that stay once loaded) never enter a game that ends
    // up drawing in software. A probe with no answer yet (nullopt) draws in software.
    static std::string ProbeOpenGlRenderer();
    static void SetOpenGlProbe(std::function<std::optional<std::string>()> probe);
    // An offscreen surface of that many pixels.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return window_ == nullptr; }
    // A window drawn in software into its own surface (only changed rectangles are presented).
    bool DrawsIntoWindowSurface() const { return windowSurface_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return renderer_; }
    // Drawable size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Window points to drawable pixels (2 on a high-DPI display).
    float PixelsPerPoint() const;
    // Re-reads the drawable size (window resized); headless: makes a new surface of that size.
    void Resize(int width, int height);
    // Takes the size the window draws at now; true when it changed (the next frame is then drawn whole).
    bool RefreshSize();

    // Clears and draws every root in draw order.
    void DrawFrame(const std::vector<GameObject*>& rootsInDrawOrder);
    // Shows the frame in the window (nothing headless).
    void Present();

    // A window's frame can be read only before it is shown: asks Present to keep a copy of the next.
    void CaptureNextFrame() { captureNext_ = true; }
    bool CaptureRequested() const { return captureNext_; }
    int64_t FramesDrawn() const { return framesDrawn_; }
    // Frames that changed a pixel (a frame whose visible drawings are all as before draws nothing
    // and presents nothing).
    int64_t FramesPresented() const { return framesPresented_; }
    // The last drawn frame as 0xAARRGGBB pixels, row 0 at the top (windowed: the captured frame).
    std::vector<uint32_t> ReadPixels() const;
    uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;

    SDL_Texture* TextureOf(const Sprite& sprite);
    // A texture from an ARGB8888 surface (premultiplied: false); the caller owns it.
    SDL_Texture* TextureFromSurface(SDL_Surface* surface);
    void Flush();
    // An upright quad through the renderer's copy (textured) or fill (plain) path; uv in 0..1.
    void CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color);
    void Enqueue(SDL_Texture* texture, const DrawVertex* vertices, int count);
    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }
    // Pixels the last frame wrote (covered parts left out).
    int64_t PixelsLastFrame() const { return pixelsLastFrame_; }
    // Of those, the pixels of pictures blended rather than copied.
    int64_t BlendedPixelsLastFrame() const { return blendedPixels_; }
    int CachedTextureCount() const;
    int ScaledCopyCount() const;
    // Off: every recorded picture is drawn whole, blended, and scaled afresh, over the whole screen
    // (to compare against).
    void SetDrawShortcuts(bool on) {
        shortcuts_ = on;
        InvalidateFrame();
    }
    // The picture on screen is lost (a new surface, an exposed window): the next frame draws it all.
    void InvalidateFrame();
    // Screen area the last frame drew again (the whole screen when it drew everything).
    int64_t RedrawnAreaLastFrame() const { return redrawnArea_; }
    // Frees the texture of a sprite that went away (sprites tell the renderer themselves).
    void ReleaseSprite(uint64_t id);

    Color clearColor{0, 0, 0, 1};

    // Whole screen pixels, y down.
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
        int64_t Area() const { return Empty() ? 0 : int64_t{w} * h; }
    };

private:
    Renderer();
    // The window's renderer for that choice, with a line in the log saying which and why.
    void OpenDevice(RendererChoice choice);
    void HookSprites();
    // Draws the recorded pieces where the frame differs from the last, counting calls and pixels.
    void Execute();
    void ExecuteWithin(const IntRect& region, int& calls, int64_t& pixels);
    IntRect ScreenRect() const { return {0, 0, width_, height_}; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool software_ = false;
    bool windowSurface_ = false;
    bool shortcuts_ = true;
    std::unique_ptr<render::FrameRecorder> recorder_;
    std::unique_ptr<render::DamageTracker> damage_;
    std::unique_ptr<render::TextureCache> textures_;
    int drawCallsLastFrame_ = 0;
    int64_t pixelsLastFrame_ = 0;
    int64_t redrawnArea_ = 0;
    int64_t blendedPixels_ = 0;
    int64_t framesDrawn_ = 0;
    int64_t framesPresented_ = 0;
    bool captureNext_ = false;
    std::vector<uint32_t> captured_;
    std::vector<SDL_Rect> presentRects_;
    Color drawnClear_{0, 0, 0, 1};
};

}  // namespace platform
