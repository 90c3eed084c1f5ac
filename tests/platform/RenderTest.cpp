#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/ScrollRect.h"
#include "platform/TestHarness.h"
#include "platform/Text.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace platform;

namespace {
constexpr uint32_t kGreen = 0xFF1E6B35;

int Channel(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

void ExpectColor(uint32_t got, uint32_t want, int tolerance = 3) {
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(Channel(got, shift), Channel(want, shift), tolerance)
            << std::hex << "got 0x" << got << " want 0x" << want;
    }
}

// A sprite of one premultiplied colour.
SpritePtr Solid(uint32_t premultipliedArgb, int w = 8, int h = 8) {
    return std::make_shared<Sprite>("solid",
                                    PixelBuffer{w, h, std::vector<uint32_t>(w * h, premultipliedArgb)});
}

class Render : public ::testing::Test {
protected:
    // window: a window's surface drawn in software (offscreen video driver), else the offscreen surface.
    explicit Render(bool window = false) : h{{.width = 200, .height = 400, .window = window}} {}
    TestHarness h;
    GameObject* canvas = nullptr;
    GameObject* table = nullptr;

    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({100, 200});  // 2 pixels per unit
        table = GameObject::Create("Table", canvas);
        table->Transform().SetAnchors({0, 0}, {1, 1});
        table->Transform().SetSizeDelta({0, 0});
        auto* bg = table->AddComponent<Image>();
        bg->SetColor(Color::FromBytes(0x1e, 0x6b, 0x35));
    }
    // A box in reference units, centred at (x, y) from the canvas centre.
    Image* Box(float x, float y, float w, float hgt, GameObject* parent = nullptr) {
        GameObject* node = GameObject::Create("Box", parent ? parent : table);
        node->Transform().SetSizeDelta({w, hgt});
        node->Transform().SetAnchoredPosition({x, y});
        return node->AddComponent<Image>();
    }
};
}  // namespace

TEST_F(Render, TheCanvasScalesReferenceUnitsToPixels) {
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    Image* box = Box(-25, 50, 10, 10);
    box->SetColor({1, 0, 0, 1});
    h.Step();
    // (-25, 50) units from the centre of a 200 x 400 screen: pixel (50, 300) world.
    ExpectColor(h.PixelAt({50, 300}), 0xFFFF0000);
    ExpectColor(h.PixelAt({50 + 12, 300}), kGreen);  // 10 units = 20 pixels wide: 10 each side
    ExpectColor(h.PixelAt({50 + 8, 300}), 0xFFFF0000);
}

TEST_F(Render, SpritesAreUnpremultipliedTintedAndFadedByGroups) {
    // Half-transparent white, premultiplied: 0x80808080. Over green it must lighten, not darken.
    Box(-25, 0, 20, 20)->SetSprite(Solid(0x80808080));
    Image* tinted = Box(25, 0, 20, 20);
    tinted->SetSprite(Solid(0xFFFFFFFF));
    tinted->SetColor({0, 0, 1, 1});
    Image* faded = Box(0, 60, 20, 20);
    faded->SetColor({1, 1, 1, 1});
    faded->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    h.Step();
    uint32_t half = h.PixelAt({50, 200});
    ExpectColor(half, 0xFF8EB59A, 4);  // green halfway to white
    ExpectColor(h.PixelAt({150, 200}), 0xFF0000FF);
    ExpectColor(h.PixelAt({100, 320}), 0xFF8EB59A, 4);
}

TEST_F(Render, DrawOrderIsSiblingOrderAndRotationTurnsTheQuad) {
    Image* under = Box(0, 0, 40, 40);
    under->SetColor({1, 0, 0, 1});
    Image* over = Box(0, 0, 40, 10);
    over->SetColor({0, 0, 1, 1});
    h.Step();
    ExpectColor(h.PixelAt({100, 200}), 0xFF0000FF);
    ExpectColor(h.PixelAt({100, 230}), 0xFFFF0000);  // above the thin bar: the red box
    over->Owner().Transform().SetLocalEulerZ(90);    // the bar now stands upright
    h.Step();
    ExpectColor(h.PixelAt({100, 230}), 0xFF0000FF);
    ExpectColor(h.PixelAt({130, 200}), 0xFFFF0000);
    over->Owner().SetAsFirstSibling();  // first drawn: under the red box and the table
    h.Step();
    ExpectColor(h.PixelAt({100, 230}), 0xFFFF0000);
}

TEST_F(Render, FilledAndSlicedImagesCoverTheirParts) {
    Image* fill = Box(0, 50, 40, 20);
    fill->SetColor({1, 1, 0, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);
    // A 12 x 12 sprite: a 4-pixel red frame around white, sliced 4 on every side.
    PixelBuffer framed{12, 12, std::vector<uint32_t>(144, 0xFFFF0000)};
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            framed.argb[y * 12 + x] = 0xFFFFFFFF;
        }
    }
    auto sprite = std::make_shared<Sprite>("framed", framed);
    sprite->border = {4, 4, 4, 4};
    Image* sliced = Box(0, -50, 60, 40);
    sliced->SetSprite(sprite);
    sliced->SetType(Image::Type::Sliced);
    h.Step();
    ExpectColor(h.PixelAt({100 - 20, 300}), 0xFFFFFF00);  // left half filled
    ExpectColor(h.PixelAt({100 + 20, 300}), kGreen);      // right half empty
    // The frame stays 4 units (8 pixels) wide however big the box; the middle stretches white.
    ExpectColor(h.PixelAt({100, 100}), 0xFFFFFFFF);
    ExpectColor(h.PixelAt({100 - 60 + 3, 100}), 0xFFFF0000);
    ExpectColor(h.PixelAt({100 - 60 + 12, 100}), 0xFFFFFFFF, 40);
}

TEST_F(Render, ThePiecesOfASlicedImageMeetWithoutSeamsOnFractionalPlaces) {
    auto sprite = std::make_shared<Sprite>("white", PixelBuffer{12, 12, std::vector<uint32_t>(144, 0xFFFFFFFF)});
    sprite->border = {4, 4, 4, 4};
    for (float offset : {0.15f, 0.3f, 0.45f}) {
        Image* sliced = Box(offset, offset, 60.35f + offset, 40.2f + offset);
        sliced->SetSprite(sprite);
        sliced->SetType(Image::Type::Sliced);
        h.Step();
        int seams = 0;
        for (int x = 100 - 55; x <= 100 + 55; ++x) {  // across the middle row, and down the middle column
            seams += Channel(h.PixelAt({static_cast<float>(x), 200}), 8) < 250;
        }
        for (int y = 200 - 35; y <= 200 + 35; ++y) {
            seams += Channel(h.PixelAt({100, static_cast<float>(y)}), 8) < 250;
        }
        EXPECT_EQ(seams, 0) << "offset " << offset;
        GameObject::Destroy(&sliced->Owner());
        h.Step();
    }
}

TEST_F(Render, AScreenshotIsAPngOfTheFrame) {
    Box(0, 0, 20, 20)->SetColor({1, 0, 0, 1});
    h.Step();
    auto file =
        std::filesystem::temp_directory_path() / ("engine-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(h.Screenshot(file));
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 200);
    EXPECT_EQ(cairo_image_surface_get_height(png), 400);
    auto* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    auto at = [&](int x, int y) { return *reinterpret_cast<uint32_t*>(data + y * stride + x * 4); };
    ExpectColor(at(100, 200), 0xFFFF0000);
    ExpectColor(at(5, 5), kGreen);
    cairo_surface_destroy(png);
    std::filesystem::remove(file);
}

TEST_F(Render, AnUnchangedLabelIsRasterisedOnce) {
    GameObject* node = GameObject::Create("Label", table);
    node->Transform().SetSizeDelta({100, 30});
    auto* text = node->AddComponent<Text>();
    text->SetText("Score: 0");
    text->SetFontSize(12);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(TextAnchor::MiddleCenter);
    h.Step(10);
    EXPECT_EQ(text->RenderCount(), 1);
    text->SetColor({1, 1, 0, 1});  // colour is applied when drawing
    h.Step(3);
    EXPECT_EQ(text->RenderCount(), 1);
    text->SetText("Score: 5");
    h.Step(3);
    EXPECT_EQ(text->RenderCount(), 2);
    Vector2 size = text->PreferredSize();
    EXPECT_GT(size.x, 30);
    EXPECT_GT(size.y, 10);
    // Some pixel of the label is drawn in its colour near the middle of the screen.
    bool found = false;
    for (int x = 60; x < 140 && !found; ++x) {
        for (int y = 190; y < 210 && !found; ++y) {
            uint32_t p = h.PixelAt({static_cast<float>(x), static_cast<float>(y)});
            found = Channel(p, 16) > 200 && Channel(p, 8) > 200 && Channel(p, 0) < 100;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Render, ParticlesLiveTheirLifetimeAndKeepTheLoopAwake) {
    GameObject* node = GameObject::Create("Salute", table);
    auto* emitter = node->AddComponent<ParticleEmitter>();
    emitter->burstCount = 12;
    emitter->lifetime = 0.5f;
    emitter->Play();
    h.Step();
    EXPECT_EQ(emitter->AliveCount(), 12);
    EXPECT_FALSE(h.GetEngine().LastFrameWasStill());
    h.StepSeconds(0.6);
    EXPECT_EQ(emitter->AliveCount(), 0);
    h.Step(2);
    EXPECT_TRUE(h.GetEngine().LastFrameWasStill());
}

TEST_F(Render, ASpriteThatGoesAwayFreesItsTextureAndItsScaledCopies) {
    Image* box = Box(0, 0, 20, 20);  // an 8 x 8 sprite drawn 40 x 40: the renderer keeps a scaled copy
    box->SetSprite(Solid(0xFFFF0000));
    Renderer& renderer = *h.GetEngine().GetRenderer();
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
    }
    int cached = renderer.CachedTextureCount();
    EXPECT_EQ(renderer.ScaledCopyCount(), 1);
    box->SetSprite(Solid(0xFF00FF00));  // the red one has no owner left; its texture's address may be reused
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
        ExpectColor(h.PixelAt({100, 200}), 0xFF00FF00);
    }
    EXPECT_EQ(renderer.CachedTextureCount(), cached);
    EXPECT_EQ(renderer.ScaledCopyCount(), 1);
}

namespace {
// A card-like picture: rounded transparent corners, a half-transparent rim, and a different colour
// in every pixel inside, so that a piece copied from the wrong place shows.
SpritePtr Card(int w = 60, int h = 84, int radius = 6) {
    PixelBuffer card{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0)};
    const int r = radius;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int cx = std::min(x, w - 1 - x), cy = std::min(y, h - 1 - y);
            bool corner = cx < r && cy < r && (r - cx) * (r - cx) + (r - cy) * (r - cy) > r * r;
            if (corner) {
                continue;
            }
            if (cx == 0 || cy == 0) {
                card.argb[static_cast<size_t>(y) * w + x] = 0x80404040;  // premultiplied grey at half
            } else {
                uint32_t r = (x * 4) & 0xFF, g = (y * 3) & 0xFF;
                card.argb[static_cast<size_t>(y) * w + x] = 0xFF000000 | r << 16 | g << 8 | 0x80;
            }
        }
    }
    return std::make_shared<Sprite>("card", card);
}
}  // namespace

// Both places the software renderer draws into: the offscreen surface and a window's own surface.
class RenderInEitherPath : public Render, public ::testing::WithParamInterface<bool> {
protected:
    RenderInEitherPath() : Render(GetParam()) {}
};

// Leaving out what is covered, copying opaque parts and keeping scaled copies must not change a
// single pixel of the frame.
TEST_P(RenderInEitherPath, DrawingShortcutsLeaveTheFrameExactlyAsDrawingEverything) {
    ASSERT_EQ(h.GetEngine().GetRenderer()->DrawsIntoWindowSurface(), GetParam());
    table->GetComponent<Image>()->SetSprite(Solid(0xFF1E6B35, 200, 400));
    auto card = Card();
    std::vector<Image*> column, fan;
    Image* badge = nullptr;
    for (int i = 0; i < 6; ++i) {  // a column, each card 12 pixels lower, on fractional positions
        column.push_back(Box(-30, 60 - i * 6.1f, 30, 42));
        column.back()->SetSprite(card);
    }
    for (int i = 0; i < 4; ++i) {  // a fan to the right, the last one tinted and with a half-clear badge
        Image* fanned = Box(5 + i * 8.3f, 60, 30, 42);
        fanned->SetSprite(card);
        fan.push_back(fanned);
        if (i == 3) {
            fanned->SetColor({1, 0.5f, 0.5f, 1});
            badge = Box(0, 0, 12, 12, &fanned->Owner());
            badge->SetSprite(Solid(0x80800000, 24, 24));
        }
    }
    Image* faded = Box(-30, -40, 30, 42);
    faded->SetSprite(card);
    faded->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box(-24, -46, 30, 42)->SetSprite(card);  // half over the faded one
    Image* window = Box(25, -30, 30, 30);    // a clipped view with a card poking out of it
    window->SetColor({0.2f, 0.2f, 0.6f, 1});
    window->Owner().AddComponent<RectMask2D>();
    Box(14, 14, 30, 42, &window->Owner())->SetSprite(card);
    Image* stretched = Box(25, -75, 45, 63);  // drawn half as big again
    stretched->SetSprite(card);
    Image* turned = Box(-25, -80, 30, 42);
    turned->SetSprite(card);
    turned->Owner().Transform().SetLocalEulerZ(20);
    Box(-20, -76, 30, 42)->SetSprite(card);  // over the turned one

    GameObject* label = GameObject::Create("Label", table);
    label->Transform().SetSizeDelta({60, 14});
    label->Transform().SetAnchoredPosition({-10, 90});
    auto* text = label->AddComponent<Text>();
    text->SetText("Score: 0");
    text->SetFontSize(10);

    Renderer& renderer = *h.GetEngine().GetRenderer();
    const int64_t screen = 200 * 400;
    auto drawn = [&] {
        GameObject::NoteChange();
        h.Step();
    };
    // The frame as drawn, then the same positions drawn whole without any shortcut.
    auto expectSameAsWhole = [&](const char* after) {
        std::vector<uint32_t> quick = renderer.ReadPixels();
        int64_t quickPixels = renderer.PixelsLastFrame();
        renderer.SetDrawShortcuts(false);
        renderer.DrawFrame(h.GetEngine().RootsInDrawOrder());
        std::vector<uint32_t> whole = renderer.ReadPixels();
        renderer.SetDrawShortcuts(true);
        ASSERT_EQ(quick.size(), whole.size());
        int differing = 0;
        for (size_t i = 0; i < quick.size(); ++i) {
            if ((quick[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF) && differing++ < 3) {
                ADD_FAILURE() << after << ": pixel " << i % 200 << "," << i / 200 << std::hex << " 0x" << quick[i]
                              << " instead of 0x" << whole[i];
            }
        }
        EXPECT_EQ(differing, 0) << after;
        EXPECT_LT(quickPixels, renderer.PixelsLastFrame()) << after;
    };

    for (int frame = 0; frame < 3; ++frame) {  // a scaled copy is kept once it is drawn alike twice
        drawn();
    }
    EXPECT_GE(renderer.ScaledCopyCount(), 1);
    EXPECT_EQ(renderer.RedrawnAreaLastFrame(), 0);  // nothing changed: nothing drawn again
    expectSameAsWhole("the first frames");

    // Each change is drawn over the last frame, where only what changed is drawn again.
    std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a card moved", [&] { column[5]->Owner().Transform().SetAnchoredPosition({-27, 27}); }},
        {"a tint", [&] { faded->SetColor({0.5f, 1, 0.5f, 1}); }},
        {"a card raised", [&] { fan[1]->Owner().SetAsLastSibling(); }},
        {"a label's text", [&] { text->SetText("Score: 10"); }},
        {"a card gone", [&] { GameObject::Destroy(&column[2]->Owner()); }},
        {"a new picture", [&] { stretched->SetSprite(Card()); }},
        // The old sprite goes with its texture, whose address the new one may well get.
        {"a picture in place of one alike", [&] { badge->SetSprite(Solid(0xFF0000FF, 24, 24)); }},
    };
    for (auto& [what, change] : changes) {
        drawn();  // a frame drawn with the shortcuts to start from
        change();
        drawn();
        EXPECT_GT(renderer.RedrawnAreaLastFrame(), 0) << what;
        EXPECT_LT(renderer.RedrawnAreaLastFrame(), screen / 2) << what;
        expectSameAsWhole(what);
    }
}

// A rounded card drawn larger than its picture is kept at that size with what is known of its
// opaque body, so a card lying exactly under it is left out, not drawn and then covered.
TEST_F(Render, AScaledCardCoversWhatLiesUnderItsBody) {
    auto card = Card();
    Image* under = Box(0, 0, 45, 63);  // 90 x 126 pixels from a 60 x 84 picture
    under->SetSprite(card);
    Image* over = Box(0, 0, 45, 63);
    over->SetSprite(card);
    Renderer& renderer = *h.GetEngine().GetRenderer();
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
    }
    ASSERT_EQ(renderer.ScaledCopyCount(), 1);
    renderer.InvalidateFrame();
    GameObject::NoteChange();
    h.Step();
    const int64_t screen = 200 * 400, cardArea = 90 * 126;
    // The screen and the top card whole, and of the card under it no more than its rim and corners.
    EXPECT_LT(renderer.PixelsLastFrame(), screen + cardArea + cardArea / 4);
}

// On a tablet the background overfills the tall screen; the cards' copies are kept beside it.
TEST(RenderTablet, ScaledCopiesHaveRoomForAnOverfilledBackgroundAndTheCards) {
    TestHarness h{{.width = 1536, .height = 2048}};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto place = [&](float w, float hgt) {
        GameObject* node = GameObject::Create("Picture", root);
        node->Transform().SetSizeDelta({w, hgt});
        return node->AddComponent<Image>();
    };
    place(1536, 2730)->SetSprite(Solid(0xFF1E6B35, 720, 1280));  // the screen's width, cut top and bottom
    place(208, 291)->SetSprite(Card());
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
    }
    EXPECT_EQ(h.GetEngine().GetRenderer()->ScaledCopyCount(), 2);
}

// A portrait background enveloping a wide window stands far beyond the screen, above and below: it is
// scaled only where it shows, and kept at that size like any picture drawn again, with each row of the
// screen from the same row of the picture as before.
TEST(RenderWide, APictureOverfillingTheScreenIsScaledOnlyWhereItShows) {
    constexpr int kW = 2400, kH = 1080, kPicW = 1080, kPicH = 2400, kShownH = 5333;
    TestHarness h{{.width = kW, .height = kH}};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // A shade of its own in every row, so that rows taken from the wrong place show.
    PixelBuffer rows{kPicW, kPicH, std::vector<uint32_t>(static_cast<size_t>(kPicW) * kPicH)};
    for (int y = 0; y < kPicH; ++y) {
        const uint32_t g = static_cast<uint32_t>(y * 255 / (kPicH - 1));
        std::fill_n(rows.argb.begin() + static_cast<ptrdiff_t>(y) * kPicW, kPicW, 0xFF000000u | g << 8 | 0x40);
    }
    GameObject* node = GameObject::Create("Picture", root);
    node->Transform().SetSizeDelta({kW, kShownH});  // the screen's width, cut top and bottom
    node->AddComponent<Image>()->SetSprite(std::make_shared<Sprite>("rows", rows));
    Renderer& renderer = *h.GetEngine().GetRenderer();
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
    }
    EXPECT_EQ(renderer.ScaledCopyCount(), 1) << "kept at the size it shows";
    renderer.InvalidateFrame();
    GameObject::NoteChange();
    h.Step();
    const int64_t screen = int64_t{kW} * kH;
    EXPECT_LE(renderer.PixelsLastFrame(), screen + screen / 50) << "no more than the screen drawn";
    const std::vector<uint32_t> pixels = renderer.ReadPixels();
    for (int y : {0, 300, 540, 800, kH - 1}) {
        const double row = (y + (kShownH - kH) / 2.0) * kPicH / kShownH;
        EXPECT_NEAR(Channel(pixels[static_cast<size_t>(y) * kW + kW / 2], 8), row * 255 / (kPicH - 1), 2.5)
            << "screen row " << y;
    }
}

// A card as big as a tablet's is blended only at its rounded corners and half-clear rim: the strips
// beside its widest opaque block are copied through its tallest one, and the frame is as drawn whole.
TEST(RenderTablet, ARoundedCardIsBlendedOnlyAtItsCornersAndRim) {
    TestHarness h{{.width = 1536, .height = 2048}};
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto place = [&](float x, float y, float w, float hgt) {
        GameObject* node = GameObject::Create("Picture", root);
        node->Transform().SetSizeDelta({w, hgt});
        node->Transform().SetAnchoredPosition({x, y});
        return node->AddComponent<Image>();
    };
    place(0, 0, 1536, 2048)->SetSprite(Solid(0xFF1E6B35, 1536, 2048));
    const int w = 208, hgt = 291, radius = 16;
    place(-300, 100, w, hgt)->SetSprite(Card(w, hgt, radius));
    Renderer& renderer = *h.GetEngine().GetRenderer();
    for (int frame = 0; frame < 3; ++frame) {
        GameObject::NoteChange();
        h.Step();
    }
    renderer.InvalidateFrame();
    GameObject::NoteChange();
    h.Step();
    std::vector<uint32_t> quick = renderer.ReadPixels();
    const int64_t cornersAndRim = 4 * radius * radius + 2 * (w + hgt);
    EXPECT_GT(renderer.BlendedPixelsLastFrame(), 0);
    EXPECT_LT(renderer.BlendedPixelsLastFrame(), cornersAndRim);
    renderer.SetDrawShortcuts(false);
    renderer.DrawFrame(h.GetEngine().RootsInDrawOrder());
    std::vector<uint32_t> whole = renderer.ReadPixels();
    ASSERT_EQ(quick.size(), whole.size());
    int differing = 0;
    for (size_t i = 0; i < quick.size(); ++i) {
        differing += (quick[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

// What an opaque cover over the whole screen hides is not drawn, however it moves: the frame is
// left as shown until the cover itself changes or goes.
TEST_P(RenderInEitherPath, AnOpaqueCoverLeavesTheFrameAloneWhileWhatIsBeneathMoves) {
    Image* card = Box(-20, 0, 30, 42);
    card->SetColor({0.9f, 0.1f, 0.1f, 1});
    GameObject* coverNode = GameObject::Create("Cover", canvas);
    coverNode->Transform().SetAnchors({0, 0}, {1, 1});
    coverNode->Transform().SetSizeDelta({0, 0});
    auto* cover = coverNode->AddComponent<Image>();
    cover->SetColor({0.1f, 0.1f, 0.3f, 1});
    h.Step(2);
    Renderer& renderer = *h.GetEngine().GetRenderer();
    const int64_t presented = renderer.FramesPresented();
    for (int i = 1; i <= 5; ++i) {  // a deal going on beneath the cover
        card->Owner().Transform().SetAnchoredPosition({-20.0f + 8 * i, 5.0f * i});
        card->SetColor({0.9f, 0.1f * i, 0.1f, 1});
        h.Step();
        EXPECT_EQ(renderer.RedrawnAreaLastFrame(), 0) << "frame " << i;
        EXPECT_EQ(renderer.DrawCallsLastFrame(), 0) << "frame " << i;
    }
    EXPECT_EQ(renderer.FramesPresented(), presented);
    ExpectColor(h.PixelAt({100, 200}), 0xFF1A1A4D);

    cover->SetColor({0.1f, 0.3f, 0.1f, 1});  // the cover's own change is drawn
    h.Step();
    EXPECT_EQ(renderer.FramesPresented(), presented + 1);
    ExpectColor(h.PixelAt({100, 200}), 0xFF1A4D1A);

    coverNode->SetActive(false);  // lifted: the card is where it went
    h.Step();
    EXPECT_EQ(renderer.FramesPresented(), presented + 2);
    ExpectColor(h.PixelAt({120, 250}), 0xFFE6801A);
}

INSTANTIATE_TEST_SUITE_P(Paths, RenderInEitherPath, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WindowSurface") : std::string("Offscreen");
                         });
