#pragma once

#include "platform/Graphic.h"

#include <memory>
#include <string>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

// A label drawn with SDL2_ttf in DejaVu Sans. The rendered line texture is kept until the text, size,
// style, wrap width or on-screen scale changes, so an unchanged label costs nothing per frame.
// Colour is applied when drawing and never re-renders. "\n" breaks lines.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode HorizontalOverflow() const { return wrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);

    // Width and height of the text at its font size, in the node's units (unwrapped).
    Vector2 PreferredSize() const override;
    void Draw(DrawContext& context) override;
    // How many times the label was rasterised; a still label stays put.
    int RenderCount() const { return renderCount_; }

    // The font file for a style: DejaVu Sans from the system's fonts.
    static std::string FontPath(FontStyle style);
    // Closes the open fonts; the engine calls it when it stops, after the last label is gone.
    static void ReleaseFonts();

private:
    struct Cache;
    std::string text_;
    int fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
    int renderCount_ = 0;
    std::unique_ptr<Cache> cache_;
};

}  // namespace platform
