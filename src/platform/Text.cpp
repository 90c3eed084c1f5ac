/*
 * Turns a string into a texture through SDL_ttf and hands the renderer a quad that shows it. The
 * setters call GameObject::NoteChange only when a value differs. Draw works out the pixel size,
 * wrap width and alignment from the node's scale and rectangle, compares them with the Cache, and
 * rasterises again only on a mismatch. Draw and PreferredSize both take fonts from FontFor, which
 * starts SDL_ttf on first use and shares one font map among the labels until ReleaseFonts empties
 * it.
 */
#include "platform/Text.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

namespace platform {
namespace {
// Open fonts by style and pixel size; they live until the engine stops.
std::map<std::pair<int, int>, TTF_Font*> fonts;
bool initialised = false;
bool reported = false;

// Returns null when SDL_ttf will not start or the font will not open, so callers must check. A
// failed start is tried again on the next call, but reported lets only the first failure of either
// kind reach the log.
TTF_Font* FontFor(FontStyle style, int pixelSize) {
    if (!initialised) {
        if (TTF_Init() != 0) {
            if (!reported) {
                Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
                reported = true;
            }
            return nullptr;
        }
        initialised = true;
    }
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(Text::FontPath(style).c_str(), pixelSize);
    if (!font && !reported) {
        Log::Error("Text cannot be drawn: no font at " + Text::FontPath(style) + " (" + TTF_GetError() + ")");
        reported = true;
    }
    // A failed open is stored as null too, so the same style and size does not go back to the disk
    // until ReleaseFonts clears the map.
    fonts[key] = font;
    return font;
}

// Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, so 7 % 3 =
// 1 is centre and 7 / 3 = 2 is lower.
int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower
}  // namespace

// Fonts must be closed before TTF_Quit. Clearing initialised lets a later FontFor start SDL_ttf
// again.
void Text::ReleaseFonts() {
    for (auto& [key, font] : fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    fonts.clear();
    if (initialised) {
        TTF_Quit();
        initialised = false;
    }
}

// The last rasterised texture, which it owns, together with the inputs that produced it. Draw
// compares those inputs field by field, so a new input that affects the pixels needs a field here.
struct Text::Cache {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::string text;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    int wrapPixels = -1;
    int align = -1;
    bool valid = false;
    ~Cache() {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

std::string Text::FontPath(FontStyle style) {
    return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

void Text::SetText(std::string text) {
    if (text_ != text) {
        text_ = std::move(text);
        GameObject::NoteChange();
    }
}
void Text::SetFontSize(int size) {
    if (fontSize_ != size) {
        fontSize_ = size;
        GameObject::NoteChange();
    }
}
void Text::SetFontStyle(FontStyle style) {
    if (style_ != style) {
        style_ = style;
        GameObject::NoteChange();
    }
}
void Text::SetAlignment(TextAnchor anchor) {
    if (alignment_ != anchor) {
        alignment_ = anchor;
        GameObject::NoteChange();
    }
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (wrap_ != mode) {
        wrap_ = mode;
        GameObject::NoteChange();
    }
}

Vector2 Text::PreferredSize() const {
    TTF_Font* font = FontFor(style_, std::max(1, fontSize_));
    if (!font || text_.empty()) {
        return {0, 0};
    }
    // Measures each line by itself and keeps the widest; the height is the line count times the
    // font's line skip, so "a\n\nb" counts three lines.
    std::istringstream lines(text_);
    std::string line;
    int width = 0, count = 0;
    while (std::getline(lines, line)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        width = std::max(width, w);
        ++count;
    }
    return {static_cast<float>(width), static_cast<float>(count * TTF_FontLineSkip(font))};
}

void Text::Draw(DrawContext& context) {
    if (text_.empty() || fontSize_ <= 0) {
        return;
    }
    Color color = color_ * tint_;
    if (color.a * context.alpha <= 0) {
        return;
    }
    Rect r = Transform().GetRect();
    Vector2 scale = context.localToWorld.LossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (sx <= 0 || sy <= 0) {
        return;
    }
    // Rasterises at the size seen on screen, so that scaled labels stay sharp: size 14 at a
    // vertical scale of 1.5 gives 21 pixels. The clamp bounds the font size asked for.
    int pixelSize = std::clamp(static_cast<int>(std::lround(fontSize_ * sy)), 1, 512);
    // The wrap width is in screen pixels, as the glyphs are. Zero tells SDL_ttf to break only at
    // newlines, so a wrapping label in a very narrow rectangle is held to at least 1.
    int wrapPixels =
        wrap_ == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(std::floor(r.width * sx))) : 0;
    int align = HorizontalOf(alignment_);
    Cache& cache = *cache_;
    if (!cache.valid || cache.text != text_ || cache.pixelSize != pixelSize || cache.style != style_ ||
        cache.wrapPixels != wrapPixels || cache.align != align) {
        if (cache.texture) {
            SDL_DestroyTexture(cache.texture);
            cache.texture = nullptr;
        }
        // The inputs are recorded before rendering, so a label that fails to render is not tried
        // again each frame, only when an input changes.
        cache.valid = true;
        cache.text = text_;
        cache.pixelSize = pixelSize;
        cache.style = style_;
        cache.wrapPixels = wrapPixels;
        cache.align = align;
        cache.width = cache.height = 0;
        if (TTF_Font* font = FontFor(style_, pixelSize)) {
            TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                       : TTF_WRAPPED_ALIGN_RIGHT);
            // Rendered in white so that the colour given to Quad tints it.
            SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
                font, text_.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPixels));
            if (surface) {
                cache.texture = context.renderer->TextureFromSurface(surface);
                cache.width = surface->w;
                cache.height = surface->h;
                SDL_FreeSurface(surface);
                ++renderCount_;
            }
        }
    }
    if (!cache.texture) {
        return;
    }
    // Back from pixels to the node's units: a texture 200 pixels wide at scale 2 covers 100 units.
    float w = cache.width / sx, h = cache.height / sy;
    float x = align == 0 ? r.x : (align == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w);
    int v = VerticalOf(alignment_);
    // The y axis points up here. With r.y 0, height 100 and text height 20, middle gives a top of
    // 60 and a bottom of 40.
    float top = v == 0 ? r.y + r.height : (v == 1 ? r.y + (r.height + h) / 2 : r.y + h);
    Vector2 corners[4] = {{x, top - h}, {x, top}, {x + w, top}, {x + w, top - h}};
    // Matches the corner order, bottom left first; v is 1 at the bottom because the texture's
    // first row is its top.
    Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    context.Quad(cache.texture, corners, uvs, color);
}

}  // namespace platform
