/*
 * Builds a scene in code and registers it by name. The builder makes a canvas scaled from a 1080 x
 * 1920 reference, a table filling it, and the cards, title and button as children of the table, so
 * their positions are offsets in reference units. Card pictures come from a function that draws
 * with Cairo and copies the rows into a pixel buffer. After the build, only a short tween and a
 * click handler that logs remain.
 */
#include "DemoScene.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tween.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

namespace app {
namespace {
using namespace platform;

// A card-like rounded rectangle with a suit-coloured disc, painted with Cairo.
SpritePtr PaintCard(const char* name, double r, double g, double b) {
    // The ratio matches the 240 x 336 at which the cards are shown (160/224 = 240/336), so the
    // disc stays round.
    constexpr int w = 160, h = 224;
    // The colour is captured by value, so the painter stays valid even if it runs after PaintCard
    // has returned.
    return std::make_shared<Sprite>(name, w, h, [r, g, b] {
        PixelBuffer pixels{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        double radius = 14;
        // Four quarter arcs, clockwise from the top right; Cairo joins each to the one before with
        // a straight edge. The inset of 2 pixels leaves room for the 3-pixel outline, which
        // reaches 1.5 pixels beyond the path.
        cairo_new_sub_path(cr);
        cairo_arc(cr, w - radius - 2, radius + 2, radius, -M_PI / 2, 0);
        cairo_arc(cr, w - radius - 2, h - radius - 2, radius, 0, M_PI / 2);
        cairo_arc(cr, radius + 2, h - radius - 2, radius, M_PI / 2, M_PI);
        cairo_arc(cr, radius + 2, radius + 2, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The path is kept for the outline; the stroke then clears it, so the disc starts a new
        // one.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, w / 2.0, h / 2.0, 40, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Cairo must finish pending drawing before its memory is read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Cairo chooses the row length, which may exceed w * 4 bytes, so the rows are copied one
        // by one.
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y) {
            std::memcpy(&pixels.argb[static_cast<size_t>(y) * w], data + static_cast<ptrdiff_t>(y) * stride,
                        w * 4);
        }
        cairo_surface_destroy(surface);
        return pixels;
    });
}

void BuildDemo() {
    GameObject* canvasNode = GameObject::Create("Canvas");
    canvasNode->AddComponent<Canvas>();
    auto* scaler = canvasNode->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);

    GameObject* table = GameObject::Create("Table", canvasNode);
    // Anchors in opposite corners with a zero size delta make the table as large as its parent.
    table->Transform().SetAnchors({0, 0}, {1, 1});
    table->Transform().SetSizeDelta({0, 0});
    auto* background = table->AddComponent<Image>();
    background->SetColor(Color::FromBytes(0x1e, 0x6b, 0x35));
    background->SetRaycastTarget(false);

    const struct {
        const char* name;
        double r, g, b;
        float x;
    } cards[] = {
        {"Hearts", 0.8, 0.1, 0.1, -300}, {"Spades", 0.1, 0.1, 0.1, 0}, {"Diamonds", 0.85, 0.2, 0.1, 300}};
    for (const auto& c : cards) {
        GameObject* card = GameObject::Create(c.name, table);
        card->Transform().SetSizeDelta({240, 336});
        // Cards 240 wide, placed 300 apart, leave gaps of 60.
        card->Transform().SetAnchoredPosition({c.x, 100});
        card->AddComponent<Image>()->SetSprite(PaintCard(c.name, c.r, c.g, c.b));
    }

    GameObject* label = GameObject::Create("Title", table);
    label->Transform().SetSizeDelta({900, 120});
    label->Transform().SetAnchoredPosition({0, 500});
    auto* text = label->AddComponent<Text>();
    text->SetText("Solitaire");
    text->SetFontSize(96);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::FromBytes(0xf5, 0xe6, 0xa8));

    GameObject* buttonNode = GameObject::Create("Quit", table);
    buttonNode->Transform().SetSizeDelta({360, 110});
    buttonNode->Transform().SetAnchoredPosition({0, -400});
    buttonNode->AddComponent<Image>()->SetColor(Color::FromBytes(0x2f, 0x4f, 0x8f));
    auto* button = buttonNode->AddComponent<Button>();
    button->onClick.AddListener([] { Log::Info("Demo: Quit pressed"); });
    GameObject* caption = GameObject::Create("Caption", buttonNode);
    caption->Transform().SetAnchors({0, 0}, {1, 1});
    caption->Transform().SetSizeDelta({0, 0});
    auto* captionText = caption->AddComponent<Text>();
    captionText->SetText("Press me");
    captionText->SetFontSize(44);
    captionText->SetAlignment(TextAnchor::MiddleCenter);
    captionText->SetRaycastTarget(false);

    // The middle card settles in from a small scale, then the scene is still.
    GameObject* middle = table->Find("Spades");
    // Find depends on the name given in the card list above. OutBack overshoots the full size
    // before it settles at 1.
    middle->Transform().SetLocalScale({0.6f, 0.6f, 1});
    Tween::Scale(&middle->Transform(), {1, 1, 1}, 0.4f)->SetEase(Ease::OutBack);
}
}  // namespace

void RegisterDemoScene() {
    SceneManager::RegisterScene("Demo", BuildDemo);
}

}  // namespace app
