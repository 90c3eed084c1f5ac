/*
 * Draws the current ad state on a canvas of its own and passes presses back to the SDK. Install
 * makes the canvas, Build creates a hidden banner strip and a hidden full-screen page, and Present
 * fills, shows or hides them from the snapshot the SDK hands over. The buttons never touch the
 * nodes: they call AdsSdk, which changes its state and calls Present again. Update matches the
 * canvas to the screen's orientation before it steps the SDK, so what is presented in that step
 * lands on the right scale.
 */
#include "platform/AdsHousePresenter.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr const char* kRootName = "House Ads";
// A density-independent pixel in the canvas's units: the screen's shorter side spans 360 of them, as a
// device's does whichever way it is held, so a banner is as tall on a phone on its side as upright.
constexpr float kUnitsPerDp = 3.0f;
// 360 pixels of kUnitsPerDp units each: 360 × 3 = 1080. Changing one of the two constants means
// changing the other.
constexpr float kShorterSideUnits = 1080;

struct Promo {
    const char* headline;
    const char* body;
    const char* strip;
    Color felt;
};

// The creative number picks an entry by position. PromoSprite sizes its cache from this array, so
// an added promo needs no other change.
const std::array<Promo, 3> kPromos = {{
    {"Daily Challenge", "A new deal every day.\nWin a month of them for a gold medal.",
     "Daily Challenge: a new deal every day", Color::FromBytes(22, 110, 60)},
    {"Fresh Looks", "Unlock new backgrounds\nby watching a short video.", "New backgrounds to unlock",
     Color::FromBytes(30, 70, 140)},
    {"Every Deal Can Be Won", "Stuck? Ask for a hint,\nor watch the solution play.",
     "Stuck? Every deal can be won", Color::FromBytes(120, 40, 90)},
}};

// Creative numbers keep counting up, so they wrap round the list: creative 4 of 3 promos gives 4 %
// 3 = 1, "Fresh Looks".
const Promo& PromoOf(int creative) {
    return kPromos[static_cast<size_t>(creative) % kPromos.size()];
}

// Leaves a closed path for the caller to fill or stroke. Cairo joins each arc to the one before
// with a straight line, which makes the sides; r must be at most half the shorter side. The new
// sub-path stops a line being drawn from wherever the last path ended.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Three fanned cards on felt: our own picture, drawn at start-up size.
PixelBuffer PaintPromo(int size, Color felt) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* gradient =
        cairo_pattern_create_radial(size / 2.0, size / 2.0, size * 0.1, size / 2.0, size / 2.0, size * 0.75);
    // The felt is lighter in the middle and darker at the rim. The brightest channel among the
    // promos, 140 of 255, becomes 182 at × 1.3, so no colour is clipped at full brightness.
    cairo_pattern_add_color_stop_rgb(gradient, 0, felt.r * 1.3, felt.g * 1.3, felt.b * 1.3);
    cairo_pattern_add_color_stop_rgb(gradient, 1, felt.r * 0.6, felt.g * 0.6, felt.b * 0.6);
    // A new ARGB surface starts transparent, so the area outside the rounded corners stays clear.
    RoundedRect(cr, 0, 0, size, size, size * 0.06);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);

    const double w = size * 0.34, h = size * 0.48;
    const double angles[] = {-0.35, 0.0, 0.35};
    const bool red[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Each card turns about a point below it, as in a held hand. At size 512 that point is at
        // y 420; the second translate lifts the card 51 above it, so the upright card spans about
        // y 123 to 369. The left card is drawn first and the right one ends on top. Save and
        // restore keep one card's turn from adding to the next.
        cairo_translate(cr, size / 2.0, size * 0.82);
        cairo_rotate(cr, angles[i]);
        cairo_translate(cr, -w / 2, -h - size * 0.1);
        RoundedRect(cr, 0, 0, w, h, w * 0.1);
        cairo_set_source_rgb(cr, 0.98, 0.98, 0.96);
        // Preserving the path lets the same outline be stroked below as the card's edge.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, size * 0.006);
        cairo_stroke(cr);
        // A diamond pip in the middle of each card.
        cairo_move_to(cr, w / 2, h * 0.3);
        cairo_line_to(cr, w * 0.72, h / 2);
        cairo_line_to(cr, w / 2, h * 0.7);
        cairo_line_to(cr, w * 0.28, h / 2);
        cairo_close_path(cr);
        if (red[i]) {
            cairo_set_source_rgb(cr, 0.8, 0.1, 0.15);
        } else {
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface must be flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);

    PixelBuffer pixels;
    pixels.width = size;
    pixels.height = size;
    pixels.argb.resize(static_cast<size_t>(size) * size);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copied row by row because cairo's stride may be longer than size × 4 bytes, while the rows
    // of the target follow each other without gaps.
    for (int y = 0; y < size; ++y) {
        std::memcpy(&pixels.argb[static_cast<size_t>(y) * size], data + static_cast<ptrdiff_t>(y) * stride,
                    static_cast<size_t>(size) * 4);
    }
    // The pixel data belongs to the surface, so this has to come after the copy.
    cairo_surface_destroy(surface);
    return pixels;
}

SpritePtr PromoSprite(int creative) {
    // One sprite per promo, made on first use and shared from then on. Creatives 1 and 4 get the
    // same sprite. The painter captures the felt by value, since it can be called after this
    // function has returned.
    static std::array<SpritePtr, kPromos.size()> sprites;
    SpritePtr& sprite = sprites[static_cast<size_t>(creative) % kPromos.size()];
    if (!sprite) {
        const Color felt = PromoOf(creative).felt;
        sprite =
            std::make_shared<Sprite>("House Ad Promo", 512, 512, [felt] { return PaintPromo(512, felt); });
    }
    return sprite;
}

// Where the two anchors differ on an axis the node stretches with its parent, and the size is
// added to that span: anchors 0 to 1 with a width of -80 leave 40 units free on each side. Where
// they are equal, the size is the node's own.
GameObject* Node(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                 Vector2 position, Vector2 size) {
    GameObject* node = GameObject::Create(name, parent);
    RectTransform& rt = node->Transform();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return node;
}

Text* Label(GameObject* node, const std::string& text, int size, Color color, TextAnchor alignment,
            FontStyle style = FontStyle::Normal) {
    Text* label = node->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFontStyle(style);
    // A label lies over the button it names, so it must let the press through to the image behind
    // it.
    label->SetRaycastTarget(false);
    // Marks and one-line labels must never break.
    if (text.find('\n') == std::string::npos && !text.empty()) {
        // Decided once, from the first text. Labels created empty and filled later by Present keep
        // the default wrapping.
        label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    }
    return label;
}

// Pass true for surfaces that must take a press (strip, page backdrop, close button) and false for
// decoration, which would otherwise block the button under it.
Image* Fill(GameObject* node, Color color, bool catchesPresses) {
    Image* image = node->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(catchesPresses);
    return image;
}

const Color kMarkColour = Color::FromBytes(255, 204, 0);
const Color kInk = Color::FromBytes(30, 30, 30);

// The installed presenter and the engine it was installed in.
Ref<AdsHousePresenter> g_installed;

}  // namespace

AdsHousePresenter* AdsHousePresenter::Install() {
    if (!Engine::Exists()) {
        Log::Error("Ads: no engine runs, so house ads cannot be shown");
        return nullptr;
    }
    // The reference yields null once the presenter is gone, and a new one is then built.
    if (AdsHousePresenter* existing = g_installed.Get()) {
        return existing;
    }
    GameObject* root = GameObject::Create(kRootName);
    GameObject::DontDestroyOnLoad(root);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(CanvasSortingOrder);
    // The scaler goes on before the presenter, because FollowShorterSide, called from Awake, gives
    // up when it finds none.
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    // A square reference lets one number serve both orientations: matching the width or the height
    // makes that side 1080 units. On a 1920 × 1080 screen matched by height, the canvas is 1920 ×
    // 1080 units.
    scaler->SetReferenceResolution({kShorterSideUnits, kShorterSideUnits});
    scaler->SetMatchWidthOrHeight(0);
    AdsHousePresenter* presenter = root->AddComponent<AdsHousePresenter>();
    g_installed = presenter;
    return presenter;
}

// The SDK holds a plain pointer, so it must be cleared before this object goes, also when
// OnDestroy has not run. After OnDestroy the test fails and nothing happens. The comparison keeps
// a presenter set in the meantime.
AdsHousePresenter::~AdsHousePresenter() {
    if (AdsSdk::Presenter() == this) {
        AdsSdk::SetPresenter(nullptr);
    }
}

// Build comes first, since FollowShorterSide resizes the promo inside the page that Build creates.
void AdsHousePresenter::Awake() {
    Build();
    FollowShorterSide();
}

void AdsHousePresenter::OnEnable() {
    // The SDK calls Present at once from here, so a state that already exists is drawn without
    // waiting for the next frame.
    AdsSdk::SetPresenter(this);
}

void AdsHousePresenter::OnDestroy() {
    if (AdsSdk::Presenter() == this) {
        AdsSdk::SetPresenter(nullptr);
    }
}

void AdsHousePresenter::Update() {
    FollowShorterSide();
    // Unscaled time keeps loads and reward countdowns running while the game's time scale is
    // slowed or zero.
    AdsSdk::Update(Time::UnscaledDeltaTime());
}

void AdsHousePresenter::FollowShorterSide() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    // A square screen counts as upright.
    const bool landscape = Screen::Width() > Screen::Height();
    const float match = landscape ? 1.0f : 0.0f;
    // Exact comparison works because the match is set to just 0 or 1. Install starts it at 0 and
    // Build lays the promo out upright, so returning early on an upright screen leaves both in
    // agreement. The layout below runs only when the orientation flips.
    if (scaler->MatchWidthOrHeight() == match) {
        return;
    }
    scaler->SetMatchWidthOrHeight(match);
    scaler->Apply();
    // On its side the page is 1080 units high: a smaller promo keeps clear of the marks at the top and
    // leaves room for the words under it.
    if (GameObject* promo = page_ ? page_->Find("Ad Promo") : nullptr) {
        RectTransform& rt = promo->Transform();
        // On its side, measured from the page's centre with the top at 540, the promo spans -120
        // to 400. That fits between the "Advertisement" tag, which ends at 408, and the headline,
        // which starts at -245.
        rt.SetSizeDelta(landscape ? Vector2{520, 520} : Vector2{760, 760});
        rt.SetAnchoredPosition({0, landscape ? 140.0f : 200.0f});
    }
}

void AdsHousePresenter::Build() {
    GameObject& root = Owner();

    // The banner strip; placed by PlaceBanner.
    GameObject* banner = Node("Ad Banner", &root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    Fill(banner, Color::FromBytes(250, 250, 245), true);
    // The press is only reported: the SDK opens the page if it can, and its call to Present shows
    // it.
    banner->AddComponent<Button>()->onClick.AddListener([] { AdsSdk::ClickBanner(); });
    GameObject* mark = Node("Ad Banner Mark", banner, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {80, 56});
    Fill(mark, kMarkColour, false);
    Label(Node("Ad Banner Mark Text", mark, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Ad", 36, kInk,
          TextAnchor::MiddleCenter, FontStyle::Bold);
    // Shifted right to clear the mark, which ends 96 units from the left: the text starts at 70 +
    // 56 = 126 and stops 14 short of the right edge.
    GameObject* stripText = Node("Ad Banner Text", banner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {56, 0}, {-140, 0});
    bannerText_ = Label(stripText, "", 40, kInk, TextAnchor::MiddleCenter);
    // Both the strip and the page start hidden; Present alone shows them.
    banner->SetActive(false);
    banner_ = banner;

    // The full-screen page. Its backdrop catches every press, so nothing beneath reacts.
    GameObject* page = Node("Ad Screen", &root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fill(page, Color(0.07f, 0.06f, 0.09f, 1), true);
    GameObject* tag = Node("Ad Label", page, {0, 1}, {0, 1}, {0, 1}, {40, -60}, {400, 72});
    Fill(tag, kMarkColour, false);
    Label(Node("Ad Label Text", tag, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Advertisement", 40, kInk,
          TextAnchor::MiddleCenter, FontStyle::Bold);
    GameObject* promo =
        Node("Ad Promo", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {760, 760});
    Fill(promo, Color(1, 1, 1, 1), false);
    headline_ = Label(Node("Ad Headline", page, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -300}, {-80, 110}),
                      "", 72, Color(1, 1, 1, 1), TextAnchor::MiddleCenter, FontStyle::Bold);
    body_ = Label(Node("Ad Body", page, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -450}, {-80, 160}), "", 44,
                  Color(0.85f, 0.85f, 0.85f, 1), TextAnchor::MiddleCenter);
    // Shares the top right corner with the close button. The two take turns: the SDK makes a
    // rewarded ad closable in the same step that marks the reward earned, and Present then empties
    // this text.
    countdown_ = Label(Node("Ad Countdown", page, {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {420, 72}), "", 40,
                       Color(1, 1, 1, 1), TextAnchor::MiddleRight);
    // 140 units are 46 of the 360 points across the shorter side: a fingertip, as every control has.
    GameObject* close = Node("Ad Close", page, {1, 1}, {1, 1}, {1, 1}, {-40, -50}, {240, 140});
    Fill(close, Color(1, 1, 1, 1), true);
    // The SDK refuses to close an ad that is not yet closable; when it agrees, its call to Present
    // hides the page.
    close->AddComponent<Button>()->onClick.AddListener([] { AdsSdk::CloseFullScreenAd(); });
    Label(Node("Ad Close Text", close, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Close \xE2\x9C\x95",
          40, kInk, TextAnchor::MiddleCenter, FontStyle::Bold);
    close_ = close;
    page->SetActive(false);
    page_ = page;
}

// Turns the SDK's size and position into anchors. A strip 50 pixels high becomes 150 units.
void AdsHousePresenter::PlaceBanner(const AdsPresentation::Strip& strip) {
    const float height = static_cast<float>(strip.size.height) * kUnitsPerDp;
    const float width = static_cast<float>(strip.size.width) * kUnitsPerDp;
    float y = 0;   // anchor row: 0 bottom, 1 top, 0.5 middle
    float x = -1;  // -1: the full width; else the anchor column
    switch (strip.position) {
        case AdPosition::Top:
            y = 1;
            break;
        case AdPosition::Bottom:
            y = 0;
            break;
        case AdPosition::TopLeft:
            y = 1, x = 0;
            break;
        case AdPosition::TopRight:
            y = 1, x = 1;
            break;
        case AdPosition::BottomLeft:
            y = 0, x = 0;
            break;
        case AdPosition::BottomRight:
            y = 0, x = 1;
            break;
        case AdPosition::Center:
            y = 0.5f, x = 0.5f;
            break;
    }
    RectTransform& rt = banner_->Transform();
    // Top and Bottom ignore the given width and stretch across the canvas; the other positions use
    // it. In both cases the pivot equals the anchor, so a zero offset puts the strip flush with
    // its edge or corner: at Top, y = 1 makes it hang down from the upper edge.
    if (x < 0) {
        rt.SetAnchors({0, y}, {1, y});
        rt.SetPivot({0.5f, y});
        rt.SetSizeDelta({0, height});
    } else {
        rt.SetAnchors({x, y}, {x, y});
        rt.SetPivot({x, y});
        rt.SetSizeDelta({width, height});
    }
    rt.SetAnchoredPosition({0, 0});
}

// Takes the whole state each time, not a change, and runs at the end of every SDK step, so
// repeating it with the same state must be harmless.
void AdsHousePresenter::Present(const AdsPresentation& presentation) {
    // The SDK may present before Build has run or after the nodes are gone.
    if (!page_ || !banner_) {
        return;
    }
    // Placed and filled before it is activated, so it does not appear with the previous banner's
    // text or place.
    if (presentation.banner) {
        PlaceBanner(*presentation.banner);
        bannerText_->SetText(PromoOf(presentation.banner->creative).strip);
    }
    banner_->SetActive(presentation.banner.has_value());

    if (const auto& screen = presentation.fullScreen) {
        const Promo& promo = PromoOf(screen->creative);
        // Spares setting the sprite again on every frame. The field starts at -1, which no
        // creative from the SDK equals, so the first ad always sets it.
        if (promoCreative_ != screen->creative) {
            promoCreative_ = screen->creative;
            page_->Find("Ad Promo")->GetComponent<Image>()->SetSprite(PromoSprite(screen->creative));
        }
        headline_->SetText(promo.headline);
        body_->SetText(promo.body);
        if (screen->format == AdFormat::Rewarded) {
            // Rounded up, so a started second counts in full: 2.5 seconds left reads "Reward in 3
            // s" and 0.2 reads "Reward in 1 s".
            countdown_->SetText(
                screen->rewardEarned
                    ? std::string()
                    : "Reward in " + std::to_string(static_cast<int>(std::ceil(screen->secondsLeft))) + " s");
        } else {
            countdown_->SetText("");
        }
        // For a rewarded ad this stays false until the countdown is over.
        close_->SetActive(screen->closable);
        page_->SetActive(true);
    } else {
        page_->SetActive(false);
    }
}

}  // namespace platform
