#include "BenchScene.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <cmath>
#include <string>

namespace platform::bench {
namespace {
// Moves its node on a small circle every frame, as a card following its target would.
class Orbit : public Component {
public:
    float phase = 0;
    Vector2 centre;
    void Start() override { centre = Transform().AnchoredPosition(); }
    void Update() override {
        float t = static_cast<float>(Time::TimeSinceStart()) * 2 + phase;
        Transform().SetAnchoredPosition(centre + Vector2{std::cos(t) * 30, std::sin(t) * 30});
    }
};

// Painted at the size it is drawn on screen, as the game paints its cards for the window.
SpritePtr CardSprite(int i, int w, int h) {
    PixelBuffer pixels{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool corner = (x < 3 || x >= w - 3) && (y < 3 || y >= h - 3);  // rounded off: transparent
            bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            uint32_t face = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
            pixels.argb[static_cast<size_t>(y) * w + x] = corner ? 0u : (edge ? 0xFF202020u : face);
        }
    }
    return std::make_shared<Sprite>("card" + std::to_string(i), std::move(pixels));
}
}  // namespace

void BuildScene(int moving) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    GameObject* table = GameObject::Create("Table", canvas);
    table->Transform().SetAnchors({0, 0}, {1, 1});
    table->Transform().SetSizeDelta({0, 0});
    table->AddComponent<Image>()->SetColor(Color::FromBytes(0x1e, 0x6b, 0x35));
    int nodes = 3;
    float scale = canvas->GetComponent<Canvas>()->ScaleFactor();
    int w = static_cast<int>(std::lround(130 * scale)), h = static_cast<int>(std::lround(180 * scale));
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 52; ++i) {
        sprites.push_back(CardSprite(i, w, h));
    }
    // The 52 cards in seven fanned columns, each card a child of the one below, as on the table.
    int card = 0;
    for (int column = 0; column < 7; ++column) {
        GameObject* below = GameObject::Create("Column", table);
        below->Transform().SetAnchoredPosition({-450.0f + column * 150, 500});
        below->Transform().SetSizeDelta({130, 180});
        ++nodes;
        int count = column < 3 ? 8 : 7;
        for (int i = 0; i < count && card < 52; ++i, ++card) {
            GameObject* node = GameObject::Create("Card", below);
            node->Transform().SetSizeDelta({130, 180});
            node->Transform().SetAnchoredPosition({0, i == 0 ? 0.0f : -40.0f});
            node->AddComponent<Image>()->SetSprite(sprites[card]);
            below = node;
            ++nodes;
        }
    }
    // Labels of a HUD.
    for (int i = 0; i < 30; ++i) {
        GameObject* node = GameObject::Create("Label", table);
        node->Transform().SetSizeDelta({300, 40});
        node->Transform().SetAnchoredPosition({-400.0f + (i % 3) * 400, -700.0f + (i / 3) * 50});
        auto* text = node->AddComponent<Text>();
        text->SetText("Label " + std::to_string(i) + ": 00:00");
        text->SetFontSize(28);
        ++nodes;
    }
    // Sprites that move every frame, drawn at card size.
    for (int i = 0; i < moving; ++i) {
        GameObject* node = GameObject::Create("Moving", table);
        node->Transform().SetSizeDelta({130, 180});
        node->Transform().SetAnchoredPosition({-450.0f + (i % 10) * 100, -100.0f - (i / 10) * 60});
        node->AddComponent<Image>()->SetSprite(sprites[i % 52]);
        node->AddComponent<Orbit>()->phase = static_cast<float>(i);
        ++nodes;
    }
    // The rest: panels and holders that draw nothing, as a HUD and its windows have.
    GameObject* holder = table;
    for (int i = 0; nodes < 300; ++i) {
        GameObject* node = GameObject::Create("Holder", i % 10 == 0 ? table : holder);
        holder = node;
        ++nodes;
    }
}

}  // namespace platform::bench
