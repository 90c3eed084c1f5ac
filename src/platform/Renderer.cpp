/*
 * Draws the object tree through SDL into a window or an offscreen surface, and limits the work to
 * changed rectangles where the device keeps its picture. DrawFrame records commands, crops and
 * culls them, finds the damaged regions and executes the commands once for each region; Present
 * follows it and uses the same regions to decide what to show. The recorder, the damage tracker
 * and the texture cache carry the state between these steps, while this class owns the SDL window,
 * surface and renderer. Whether the device is accelerated, a software renderer on the window's
 * surface or an offscreen one decides how a frame is presented and how its pixels are read back.
 */
#include "platform/Renderer.h"

#include "platform/DamageTracker.h"
#include "platform/FrameRecorder.h"
#include "platform/Log.h"
#include "platform/RenderGeometry.h"
#include "platform/TextureCache.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>

namespace platform {

// ExecuteWithin passes the recorded vertices to SDL by a cast, without converting them, so the
// size and the places of colour and texture coordinates must agree with SDL's own vertex.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

using render::Intersect;
using render::ToByte;
using Command = render::FrameRecorder::Command;
using Piece = render::FrameRecorder::Piece;

Renderer::Renderer()
    : recorder_(std::make_unique<render::FrameRecorder>()),
      damage_(std::make_unique<render::DamageTracker>()),
      textures_(std::make_unique<render::TextureCache>()) {}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A throw here or below destroys the half-built object; the destructor's null checks allow for
    // the members not yet made.
    if (!r->surface_) {
        throw std::runtime_error(std::string("Could not make the offscreen surface: ") + SDL_GetError());
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        throw std::runtime_error(std::string("Could not make the software renderer: ") + SDL_GetError());
    }
    r->width_ = width;
    r->height_ = height;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->HookSprites();
    return r;
}

// Matches the exact lower-case words; on any other text it returns false and leaves choice
// untouched.
bool Renderer::ParseChoice(const std::string& text, RendererChoice& choice) {
    if (text == "auto") {
        choice = RendererChoice::Auto;
    } else if (text == "software") {
        choice = RendererChoice::Software;
    } else if (text == "accelerated") {
        choice = RendererChoice::Accelerated;
    } else {
        return false;
    }
    return true;
}

namespace {
// Names in an OpenGL renderer string that mean the pixels are computed by the processor.
bool NamesSoftwareRasterizer(const std::string& name) {
    // Lower case lets the mixed-case spellings drivers report match the list. The lambda takes an
    // unsigned char because tolower is undefined for negative values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader"}) {
        if (lower.find(soft) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Held in a function's static, so it can be set before a renderer exists. While it is empty,
// OpenDevice asks ProbeOpenGlRenderer instead.
std::function<std::optional<std::string>()>& OpenGlProbe() {
    static std::function<std::optional<std::string>()> probe;
    return probe;
}
}  // namespace

void Renderer::SetOpenGlProbe(std::function<std::optional<std::string>()> probe) {
    OpenGlProbe() = std::move(probe);
}

// A hidden window of its own keeps the game's window free of OpenGL when the answer is software.
std::string Renderer::ProbeOpenGlRenderer() {
    // A failure at any step, be it the window, the context or the function lookup, ends in an
    // empty name, which OpenDevice reads as no OpenGL.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe) {
        return {};
    }
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        // The function is looked up at run time, which needs no link to an OpenGL library. It
        // answers for the current context, which creating one has just set.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (const unsigned char* text = getString ? getString(kGlRenderer) : nullptr) {
            // Copied now, since the text belongs to the driver and the context is deleted next.
            name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// Settles on a renderer for the window and logs the reason. Even a request for acceleration falls
// back to software when none can be had; if software fails too, renderer_ stays null and
// CreateWindowed throws.
void Renderer::OpenDevice(RendererChoice choice) {
    std::string why;
    bool inSoftware = choice == RendererChoice::Software;
    if (choice == RendererChoice::Software) {
        why = "asked for";
    } else if (choice == RendererChoice::Auto) {
        std::optional<std::string> answer = OpenGlProbe() ? OpenGlProbe()() : ProbeOpenGlRenderer();
        const std::string gl = answer.value_or("");
        // No answer and an empty answer both choose software; they differ only in the reason
        // logged.
        if (!answer) {
            inSoftware = true;
            why = "what OpenGL draws with on this display is not known yet";
        } else if (gl.empty()) {
            inSoftware = true;
            why = "no OpenGL";
        } else if (NamesSoftwareRasterizer(gl)) {
            inSoftware = true;
            why = "OpenGL draws with " + gl + ", a software rasterizer";
        } else {
            why = "OpenGL on " + gl;
        }
    } else {
        why = "asked for";
    }
    if (!inSoftware) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo about{};
        // SDL can hand back a software renderer here as well. It is not kept: the one made below
        // comes with windowSurface_ set, which Present needs to send only the changed parts.
        if (renderer_ && SDL_GetRendererInfo(renderer_, &about) == 0 && (about.flags & SDL_RENDERER_SOFTWARE)) {
            why = "SDL's renderer is in software";
            inSoftware = true;
        } else if (renderer_) {
            Log::Info(std::string("Renderer: accelerated (") + about.name + ", " + why + ")");
            return;
        } else {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
            inSoftware = true;
        }
        // A window takes one renderer at a time, so this one must go before the next is created.
        if (renderer_) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    // SDL would otherwise back the window's surface with a texture of an accelerated renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // From here on Present updates the window surface by rectangles and ReadPixels reads it
    // directly, without a capture.
    windowSurface_ = renderer_ != nullptr;
    if (renderer_) {
        Log::Info("Renderer: software into the window surface, presenting changed rectangles (" + why + ")");
    }
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height,
                                                   RendererChoice choice) {
    std::unique_ptr<Renderer> r(new Renderer());
    // A phone-shaped window taller than the desktop shrinks to fit, keeping its shape.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Fits the window into 92% of the usable desktop by one factor for both sides. 1080 x 1920
        // on a usable 1920 x 1040 gives 0.92 * 1040 / 1920 = 0.498, so 538 x 956. The factor never
        // exceeds 1, so a small window is not enlarged.
        double fit = std::min({1.0, 0.92 * usable.w / width, 0.92 * usable.h / height});
        if (fit < 1.0) {
            width = std::max(16, static_cast<int>(width * fit));
            height = std::max(16, static_cast<int>(height * fit));
        }
    }
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->window_) {
        throw std::runtime_error(std::string("Could not open the window: ") + SDL_GetError());
    }
    r->OpenDevice(choice);
    if (!r->renderer_) {
        throw std::runtime_error(std::string("Could not make a renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    // The size in pixels is asked of the renderer, because on a high-density display it is larger
    // than the size the window was given.
    r->RefreshSize();
    r->HookSprites();
    return r;
}

void Renderer::ReleaseSprite(uint64_t id) {
    textures_->ReleaseSprite(id);
}

void Renderer::HookSprites() {
    // The hook holds this pointer, so the destructor clears it before anything else is torn down.
    Sprite::SetReleaseHook([this](uint64_t id) { ReleaseSprite(id); });
    // software_ is true for the offscreen renderer as well as for the window's software one;
    // windowSurface_ marks only the latter. The query needs renderer_, so this runs after the
    // device is made.
    SDL_RendererInfo about{};
    software_ = SDL_GetRendererInfo(renderer_, &about) == 0 && (about.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    Sprite::SetReleaseHook(nullptr);
    textures_->DropAll();  // while the device is there
    // The renderer goes before the surface or window it draws into.
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

float Renderer::PixelsPerPoint() const {
    if (!window_) {
        return 1.0f;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window 1080 points wide with 2160 pixels of output gives 2. Offscreen, or with a width of
    // zero, the ratio is 1.
    return w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
}

bool Renderer::RefreshSize() {
    if (!window_) {
        return false;
    }
    int width = width_, height = height_;
    // Overwrites the stored size, so the old one is kept above for the comparison. Only a real
    // change has the next frame redrawn in full and returns true.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    if (width == width_ && height == height_) {
        return false;
    }
    InvalidateFrame();
    return true;
}

void Renderer::Resize(int width, int height) {
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        // The desktop may not grant the size asked for, so the real one is read back.
        RefreshSize();
        return;
    }
    if (width == width_ && height == height_) {
        return;
    }
    // The software renderer draws into its surface for life: make both again; textures go with it.
    textures_->DropAll();
    InvalidateFrame();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
}

SDL_Texture* Renderer::TextureOf(const Sprite& sprite) {
    return textures_->TextureOf(renderer_, sprite);
}

SDL_Texture* Renderer::TextureFromSurface(SDL_Surface* surface) {
    return textures_->TextureFromSurface(renderer_, surface);
}

// This and the two methods below only pass on to the recorder; SDL draws when Execute runs through
// the recorded commands.
void Renderer::Flush() {
    recorder_->Flush();
}

void Renderer::CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color) {
    recorder_->CopyRect(texture, uv, dst, color);
}

void Renderer::Enqueue(SDL_Texture* texture, const DrawVertex* vertices, int count) {
    recorder_->Enqueue(texture, vertices, count);
}

int Renderer::CachedTextureCount() const {
    return textures_->SpriteCount();
}

int Renderer::ScaledCopyCount() const {
    return textures_->ScaledCopyCount();
}

void Renderer::InvalidateFrame() {
    damage_->Invalidate();
}

// The order matters: each step works on what the one before left in the recorder, and the regions
// must be known before Execute draws.
void Renderer::DrawFrame(const std::vector<GameObject*>& rootsInDrawOrder) {
    textures_->BeginFrame();
    recorder_->Record(*this, rootsInDrawOrder, height_);
    recorder_->CropToScreen(ScreenRect());
    // Only the software renderer keeps its picture and pays for rescaling.
    bool keepsFrame = software_ && shortcuts_;
    if (keepsFrame) {
        textures_->UseScaledCopies(renderer_, *recorder_, framesDrawn_);
    }
    // Alpha is not compared, since the background is drawn with 255 whatever clearColor holds. A
    // window surface needs no capture, so there a request for one does not force a full frame.
    if ((captureNext_ && !windowSurface_) || clearColor.r != drawnClear_.r || clearColor.g != drawnClear_.g ||
        clearColor.b != drawnClear_.b) {
        InvalidateFrame();  // the copy is read from a frame drawn whole; a new clear colour shows everywhere
        drawnClear_ = clearColor;
    }
    recorder_->Cull(*textures_, ScreenRect(), shortcuts_);
    // Any renderer leaves the shown picture alone when nothing visible changed (under an opaque
    // cover, what moves beneath it is not visible); only one that keeps its picture redraws parts.
    damage_->Find(*recorder_, *textures_, ScreenRect(), shortcuts_, keepsFrame);
    // Present reads these regions after this method returns, so they have to outlast the steps
    // that follow.
    Execute();
    damage_->FrameDrawn(shortcuts_);
    textures_->EndFrame();
    ++framesDrawn_;
}

// Replays the recorded commands once for each damaged region. With no region nothing is drawn and
// the counters end at zero.
void Renderer::Execute() {
    int calls = 0;
    int64_t pixels = 0;
    redrawnArea_ = 0;
    blendedPixels_ = 0;
    for (const IntRect& region : damage_->Regions()) {
        ExecuteWithin(region, calls, pixels);
        redrawnArea_ += region.Area();
    }
    // Lifts the last region's clip, which would otherwise limit later drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawCallsLastFrame_ = calls;
    pixelsLastFrame_ = pixels;
}

// Draws the background and then the pieces in recorded order, all confined to region. calls and
// pixels add up over the regions, so a piece that crosses two of them counts twice.
void Renderer::ExecuteWithin(const IntRect& region, int& calls, int64_t& pixels) {
    // For the full screen SDL can work without a clip rectangle, and a plain clear can stand in
    // for the fill.
    bool whole = region.x == 0 && region.y == 0 && region.w == width_ && region.h == height_;
    auto setClip = [&](int clip) {
        // A negative index means a command without a clip of its own; it is still held to the
        // region, or it would paint over parts that are not being redrawn.
        IntRect r = clip >= 0 ? Intersect(recorder_->Clips()[static_cast<size_t>(clip)], region) : region;
        if (clip < 0 && whole) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        SDL_Rect sdl{r.x, r.y, std::max(0, r.w), std::max(0, r.h)};
        SDL_RenderSetClipRect(renderer_, &sdl);
    };
    setClip(-1);
    // When the recorder reports the screen as covered, the background would not be seen and is
    // skipped.
    if (!recorder_->ScreenCovered()) {
        SDL_SetRenderDrawColor(renderer_, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                               255);
        if (whole) {
            SDL_RenderClear(renderer_);
        } else {  // a clear ignores the clip rectangle
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_Rect sdl{region.x, region.y, region.w, region.h};
            SDL_RenderFillRect(renderer_, &sdl);
        }
    }
    // Neither a clip index nor the -1 for none, so the first piece drawn sets its clip. After that
    // the clip changes only when the next piece needs another.
    int clip = -2;
    const std::vector<Command>& commands = recorder_->Commands();
    for (const Piece& piece : recorder_->Pieces()) {
        const Command& c = commands[static_cast<size_t>(piece.command)];
        // An exact command can be reduced to the part inside the region, so fewer pixels are
        // touched. Others are drawn at full size and rely on the clip rectangle alone.
        bool cut = c.exact && shortcuts_;
        IntRect r = cut ? Intersect(piece.rect, region) : region;
        if (cut && r.Empty()) {
            continue;
        }
        // A piece that cannot be cut is skipped by its bounds instead. For the whole screen the
        // test is left out.
        if (!cut && !whole && Intersect(damage_->BoundsOf(piece.command), region).Empty()) {
            continue;
        }
        if (c.clip != clip) {
            clip = c.clip;
            setClip(clip);
        }
        ++calls;
        switch (c.kind) {
            case Command::Kind::Geometry:
                if (!c.texture) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                } else {
                    textures_->SetBlend(c.texture, false);
                    // Textures are shared between commands and a copy may have left its tint on
                    // this one. The vertices carry their own colours, so the tint is reset to
                    // neutral.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(
                    renderer_, c.texture,
                    reinterpret_cast<const SDL_Vertex*>(recorder_->Vertices().data() + c.firstVertex),
                    c.vertexCount, nullptr, 0);
                break;
            case Command::Kind::Fill: {
                // An opaque fill replaces what is below and needs no blending.
                SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_FRect dst{c.x, c.y, c.w, c.h};
                SDL_RenderFillRectF(renderer_, &dst);
                // Counts the full rectangle even where the clip hides part of it, and the fill is
                // not added to blendedPixels_, which covers copies only.
                pixels += static_cast<int64_t>(c.w * c.h);
                break;
            }
            case Command::Kind::Copy: {
                // A solid piece is copied without blending, which is also why it adds nothing to
                // blendedPixels_.
                textures_->SetBlend(c.texture, piece.solid);
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                if (cut) {
                    // One source pixel goes to one screen pixel, so the source start moves as far
                    // as the cut does: with srcX 5, the command at x = 100 and the cut starting at
                    // 130, it is 5 + 130 - 100 = 35.
                    SDL_Rect src{c.srcX + r.x - static_cast<int>(c.x), c.srcY + r.y - static_cast<int>(c.y),
                                 r.w, r.h};
                    SDL_Rect dst{r.x, r.y, r.w, r.h};
                    SDL_RenderCopy(renderer_, c.texture, &src, &dst);
                    pixels += r.Area();
                    blendedPixels_ += piece.solid ? 0 : r.Area();
                } else {
                    // Source and target sizes may differ here, in which case SDL scales. The whole
                    // command is drawn and the clip confines it.
                    SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
                    SDL_FRect dst{c.x, c.y, c.w, c.h};
                    SDL_RenderCopyF(renderer_, c.texture, &src, &dst);
                    pixels += static_cast<int64_t>(c.w * c.h);
                    blendedPixels_ += piece.solid ? 0 : static_cast<int64_t>(c.w * c.h);
                }
                break;
            }
        }
    }
}

void Renderer::Present() {
    if (!window_ || windowSurface_) {
        captureNext_ = false;  // the surface itself is read
    }
    // Leaves before the capture below, so in an accelerated window a requested capture stays
    // pending until a frame with changes is presented.
    if (damage_->Regions().empty()) {
        return;  // nothing changed on screen: the picture shown stays
    }
    ++framesPresented_;
    if (!window_) {
        return;
    }
    // SDL may batch its draw calls; without the flush the rectangles could be sent before their
    // pixels are drawn.
    if (windowSurface_) {
        // The software renderer drew into the window's surface; only the changed parts are sent.
        SDL_RenderFlush(renderer_);
        presentRects_.clear();
        for (const IntRect& r : damage_->Regions()) {
            presentRects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        }
        SDL_UpdateWindowSurfaceRects(window_, presentRects_.data(), static_cast<int>(presentRects_.size()));
        return;
    }
    // Read before presenting, because the back buffer's content is not defined afterwards.
    if (captureNext_) {
        captureNext_ = false;
        captured_.assign(static_cast<size_t>(width_) * height_, 0);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, captured_.data(), width_ * 4);
    }
    SDL_RenderPresent(renderer_);
}

// Rows run from the top without padding. An accelerated window gives the last captured frame,
// which is empty until one has been captured and may be older than the picture shown.
std::vector<uint32_t> Renderer::ReadPixels() const {
    if (window_ && !windowSurface_) {
        return captured_;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4);
    return pixels;
}

// Returns 0 outside the screen and when no frame has been captured, which cannot be told from a
// pixel whose value is 0.
uint32_t Renderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    if (!window_ || windowSurface_) {
        SDL_Rect one{x, y, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }
    return captured_.empty() ? 0 : captured_[static_cast<size_t>(y) * width_ + x];
}

bool Renderer::SavePng(const std::filesystem::path& file) const {
    std::vector<uint32_t> pixels = ReadPixels();
    // Refuses when nothing was captured, and also when the window changed size since the capture,
    // as the loop below would then index the pixels with the wrong width.
    if (pixels.size() != static_cast<size_t>(width_) * height_ || pixels.empty()) {
        Log::Error("No frame to save in " + file.string());
        return false;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    // Cairo requires a flush before its pixels are touched directly and a mark as dirty
    // afterwards.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height_; ++y) {
        // Cairo may pad its rows, so each is found by the stride and not by the width.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            row[x] = pixels[static_cast<size_t>(y) * width_ + x] | 0xFF000000u;  // the screen is opaque
        }
    }
    cairo_surface_mark_dirty(image);
    // Written beside the file, then renamed over it: whoever watches for the file never reads half of it.
    std::filesystem::path partial = file;
    partial += ".part";
    // The result is tested only after the image is freed, so no return below leaks it.
    cairo_status_t status = cairo_surface_write_to_png(image, partial.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("Could not write " + file.string() + ": " + cairo_status_to_string(status));
        // Failing to remove the partial file, which may not even exist, is ignored; the write
        // error has already been logged.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code error;
    // The partial file lies in the same folder, so the rename stays on one file system and
    // replaces an existing file in one step.
    std::filesystem::rename(partial, file, error);
    if (error) {
        Log::Error("Could not write " + file.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace platform
