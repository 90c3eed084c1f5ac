#pragma once

// The renderer's record of a frame (private to platform/): what the graphics asked to draw, in
// order, and the pieces of it that are drawn once what opaque lies above has been cut away.

#include "platform/Renderer.h"

#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::render {

class TextureCache;

class FrameRecorder {
public:
    using IntRect = Renderer::IntRect;

    // A recorded drawing of the frame.
    struct Command {
        enum class Kind : uint8_t { Copy, Fill, Geometry };
        Kind kind = Kind::Copy;
        bool exact = false;  // a copy at the picture's own size on whole pixels
        SDL_Texture* texture = nullptr;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        float x = 0, y = 0, w = 0, h = 0;  // where, in screen pixels (y down)
        uint8_t r = 255, g = 255, b = 255, a = 255;
        int clip = -1;  // index into Clips(), or none
        int firstVertex = 0, vertexCount = 0;
    };
    // One piece of a command that is drawn.
    struct Piece {
        int command = 0;
        IntRect rect;  // exact copies: the part of the destination to draw
        bool solid = false;
    };

    // Forgets the last frame and records the graphics of every root in draw order; they draw
    // through a DrawContext that names `renderer`, which hands their drawings back here.
    void Record(Renderer& renderer, const std::vector<GameObject*>& rootsInDrawOrder, int screenHeight);
    // Graphics' drawings, as Renderer::CopyRect, Renderer::Enqueue and Renderer::Flush take them.
    void CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color);
    void Enqueue(SDL_Texture* texture, const DrawVertex* vertices, int count);
    void Flush();

    // Cuts a stretched picture larger than the screen (a background enveloping a window of another
    // shape) down to the part on screen, in whole source pixels so that what shows stays as it was.
    void CropToScreen(const IntRect& screen);
    // Cuts each command by what opaque is drawn after it into the pieces to draw, back to front.
    // Shortcuts off: every command is one piece, drawn whole and blended.
    void Cull(const TextureCache& textures, const IntRect& screen, bool shortcuts);

    std::vector<Command>& Commands() { return commands_; }
    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<IntRect>& Clips() const { return clips_; }
    // Where a command may draw: its clip rectangle, or the screen.
    IntRect ClipOf(const Command& command, const IntRect& screen) const {
        return command.clip >= 0 ? clips_[static_cast<size_t>(command.clip)] : screen;
    }
    // In draw order, after Cull.
    const std::vector<Piece>& Pieces() const { return pieces_; }
    // Something opaque drawn over the whole screen: the frame needs no clear.
    bool ScreenCovered() const { return screenCovered_; }

private:
    void DrawNode(Renderer& renderer, GameObject& node, float alpha, int screenHeight);
    // Adds the pieces of one part of an exact copy: inside the opaque cores (screen places) copied,
    // the rest blended.
    void SplitByCores(int command, const IntRect& part, const IntRect* cores, int coreCount);

    SDL_Texture* batchTexture_ = nullptr;
    std::vector<DrawVertex> batch_;
    std::vector<Command> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<IntRect> clips_;
    int clip_ = -1;
    std::vector<Piece> pieces_;
    bool screenCovered_ = false;
};

}  // namespace platform::render
