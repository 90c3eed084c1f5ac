/*
 * Builds the settings window and the three collection windows (card backs, card faces,
 * backgrounds) as node trees, and registers the tile that the collections show. Frame gives each
 * window its backdrop, titled panel and a FitPanelToScreen, which keeps the panel above the ad
 * banner and shrinks it when the screen is too small. The settings window also has
 * ArrangeSettings, which reshapes the panel when the screen turns and passes the new size to the
 * fitter. Taps go from the buttons to the screen component on the same window, which is handed
 * pointers to the parts it has to update.
 */
#include "content/windows/SettingsContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ads/AdsController.h"
#include "content/art/UiSprites.h"
#include "content/windows/SettingsLayout.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowsLayout.h"
#include "content/windows/WindowParts.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "screens/AppearanceScreens.h"
#include "screens/PanelControl.h"
#include "screens/SettingsScreen.h"
#include "screens/SwitchScript.h"
#include "table/SoundButton.h"

namespace S = settings_layout;
namespace W = windows_layout;
using namespace platform;
using namespace window_parts;

namespace {

// Shrinks a panel that the screen cannot hold (a tablet's canvas is shorter in reference units).
// The banner's strip at the foot of the screen is kept clear, so that the back button stays in reach.
class FitPanelToScreen : public Component {
public:
    RectTransform* panel = nullptr;
    // The panel's size before scaling. It must follow the panel's real shape, since the scale is
    // worked out from it; ArrangeSettings::Apply rewrites it at each change of shape.
    Vector2 size;
    // May be null; no strip is then kept for a banner.
    AdsController* ads = nullptr;

    // Runs on the window, whose size stands for the screen, not on the panel. Position and scale
    // are compared with their current values first, so a settled panel is not written to again
    // each frame.
    void LateUpdate() override {
        if (panel == nullptr) {
            return;
        }
        // The banner's height comes in pixels and the panel is placed in canvas units, so it is
        // divided by the window's overall scale: 150 pixels at a scale of 1.5 are 100 units. A
        // scale of zero counts as no banner, which avoids a division by zero.
        const float unit = Owner().Transform().LossyScale().y;
        const float banner = ads != nullptr && unit > 0 ? ads->BannerHeightPixels() / unit : 0.0f;
        // Half the banner's height centres the panel in what is left above the strip: with a
        // banner of 100 units the free area's centre lies 50 above the window's.
        if (std::abs(panel->AnchoredPosition().y - banner / 2) > 0.5f) {
            panel->SetAnchoredPosition({0, banner / 2});
        }
        // ScreenMargin is a share of the window taken from each side, hence the 2: a share of 0.02
        // would leave 0.96 of the width and height. The banner is then taken from the height
        // alone.
        Vector2 room = Owner().Transform().Size() * (1 - 2 * S::ScreenMargin);
        room.y -= banner;
        float scale = 1;
        // With no room at all, as when the window has no size yet, the scale stays at 1 instead of
        // falling to zero or below. Otherwise the tighter direction decides and the panel is never
        // enlarged: 1000 x 1600 in a room of 1040 x 1200 gives min(1, 1.04, 0.75) = 0.75.
        if (room.x > 0 && room.y > 0) {
            scale = std::min({1.0f, room.x / size.x, room.y / size.y});
        }
        if (std::abs(panel->LocalScale().x - scale) > 1e-4f) {
            panel->SetLocalScale({scale, scale, 1});
        }
    }
};

void Sized(GameObject* node, Vector2 size) {
    auto* element = node->AddComponent<LayoutElement>();
    // Minimum and preferred size are equal, so a layout group short of room has no smaller size to
    // squeeze the node to.
    element->minWidth = size.x;
    element->preferredWidth = size.x;
    element->minHeight = size.y;
    element->preferredHeight = size.y;
}

// A click sound unless the handler gives its own feedback (the switches, choices and previews).
GameObject* Pressable(GameObject* node, std::function<void()> action, bool click = true) {
    node->AddComponent<Button>()->onClick.AddListener(std::move(action));
    if (click) {
        node->AddComponent<SoundButton>();
    }
    return node;
}

// A button with a skin and a bold caption.
GameObject* SkinButton(GameObject* parent, const std::string& name, const std::string& caption, int skin,
                       Vector2 size, int font, std::function<void()> action) {
    // Made at the parent's centre; callers that want it elsewhere move the returned node.
    GameObject* node = Node(name, parent, {0, 0}, size);
    Picture(node, window_art::ButtonSkins(size).at(skin), {0.2f, 0.5f, 0.8f, 1});
    Pressable(node, std::move(action));
    Label(node, "Label", caption, font, W::HeadInk, TextAnchor::MiddleCenter, {0, 0}, size, true);
    return node;
}

// The window: a backdrop, a panel with a title band, and the fitting of the panel to the screen.
GameObject* Frame(GameObject* window, const std::string& title, Vector2 size, AdsController* ads) {
    // The backdrop is created before the panel so that it lies behind it.
    GameObject* backdrop = Stretch("Backdrop", window);
    backdrop->AddComponent<Image>()->SetColor(W::Backdrop);
    GameObject* panel = Node("Panel", window, {0, 0}, size);
    Picture(panel, window_art::Panel(size), {0.98f, 0.97f, 0.94f, 1});
    const Vector2 bandSize{size.x - 60, W::HeaderHeight};
    // The band's top edge is 24 below the panel's, and 30 is left free on either side.
    // ArrangeSettings::Apply repeats these sums, and BuildSettingsScreen finds the nodes by the
    // path "Header/Title", so names and numbers have to change together.
    GameObject* band = Node("Header", panel, {0, size.y / 2 - W::HeaderHeight / 2 - 24}, bandSize);
    Picture(band, window_art::Header(bandSize), {0.15f, 0.55f, 0.3f, 1})->SetRaycastTarget(false);
    Label(band, "Title", title, W::TitleFont, W::HeadInk, TextAnchor::MiddleCenter, {0, 0},
          {size.x - 100, W::HeaderHeight}, true);
    auto* fit = window->AddComponent<FitPanelToScreen>();
    fit->panel = &panel->Transform();
    fit->size = size;
    fit->ads = ads;
    return panel;
}

// The settings panel in portrait (switches above, everything else below) or landscape (two columns),
// chosen by the shape of the screen the window fills.
class ArrangeSettings : public Component {
public:
    // The one pointer here that may be null. The others are used unchecked, so BuildSettingsScreen
    // sets them all before it calls Apply.
    FitPanelToScreen* fit = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* header = nullptr;
    RectTransform* title = nullptr;
    RectTransform* body = nullptr;
    RectTransform* switches = nullptr;
    GridLayoutGroup* grid = nullptr;
    RectTransform* choices = nullptr;
    RectTransform* back = nullptr;

    // Compares the window's shape with the one last applied and rebuilds only when it differs. A
    // square window counts as portrait.
    void LateUpdate() override {
        const Vector2 screen = Owner().Transform().Size();
        const bool wide = screen.x > screen.y;
        if (wide != wide_) {
            Apply(wide);
        }
    }

    // Sets everything that depends on the shape: panel, title band, body, switches, choices and
    // back button. The builder calls it once with false, because wide_ also starts as false and
    // LateUpdate would see no change on a portrait screen, leaving the body without a size.
    void Apply(bool wide) {
        wide_ = wide;
        const Vector2 size = wide ? S::LandscapePanelSize : S::PanelSize;
        panel->SetSizeDelta(size);
        if (fit != nullptr) {
            fit->size = size;
        }
        header->SetAnchoredPosition({0, size.y / 2 - W::HeaderHeight / 2 - 24});
        header->SetSizeDelta({size.x - 60, W::HeaderHeight});
        // Painted for this shape: stretched from the other, the rounded corners would turn oval.
        Repaint(*panel, window_art::Panel(size));
        Repaint(*header, window_art::Header({size.x - 60, W::HeaderHeight}));
        title->SetSizeDelta({size.x - 100, W::HeaderHeight});
        const int columns = wide ? S::LandscapeSwitchColumns : S::SwitchColumns;
        // Rounds up to whole rows: nine switches in two columns give (9 + 1) / 2 = 5 rows. The 9
        // is the number of Switch calls in BuildSettingsScreen; another switch there needs it
        // raised, or the choices may start too high in portrait.
        const int rows = (9 + columns - 1) / columns;
        // A block of n cells has n - 1 gaps between them, in either direction.
        const Vector2 switchSize{columns * S::SwitchCell.x + (columns - 1) * S::SwitchGap.x,
                                 rows * S::SwitchCell.y + (rows - 1) * S::SwitchGap.y};
        grid->constraintCount = columns;
        const float bodyWidth = wide ? S::LandscapeBodyWidth : S::BodyWidth;
        // The body reaches from BodyTop below the panel's top edge to 40 above its foot.
        const float bodyHeight = size.y - S::BodyTop - 40;
        body->SetSizeDelta({bodyWidth, bodyHeight});
        // Place takes the block's centre as x, so in landscape half the block's width is added to
        // bring it flush with the body's left edge: a 600-wide block in a 1600-wide body is
        // centred at -800 + 300 = -500.
        Place(*switches, wide ? -bodyWidth / 2 + switchSize.x / 2 : 0, 0, switchSize);
        if (wide) {
            // Flush with the body's right edge. The width stays S::BodyWidth in landscape too,
            // because the rows inside are built once at that width and are not resized.
            Place(*choices, bodyWidth / 2 - S::BodyWidth / 2, 0, {S::BodyWidth, bodyHeight});
        } else {
            // In portrait the choices start one RowGap below the last row of switches; the sign is
            // turned because y grows upwards.
            const float top = switchSize.y + S::RowGap;
            Place(*choices, 0, -top, {S::BodyWidth, bodyHeight - top});
        }
        // The back button belongs to the panel, not the body, but both are centred on the same x,
        // so the switches' centre serves for both. In landscape the button thus stands under the
        // switches.
        const float backX = wide ? -bodyWidth / 2 + switchSize.x / 2 : 0;
        back->SetAnchoredPosition({backX, -size.y / 2 + S::BackBottom + S::BackSize.y / 2});
    }

private:
    static void Repaint(RectTransform& rect, const platform::SpritePtr& sprite) {
        // Without a sprite the image keeps what it already shows.
        if (auto* image = rect.Owner().GetComponent<Image>(); image != nullptr && sprite) {
            image->SetSprite(sprite);
        }
    }
    static void Place(RectTransform& rect, float x, float y, Vector2 size) {
        // Anchor and pivot are at the top centre, so x is the offset of the rectangle's centre, y
        // that of its top edge, and a change of height grows downwards.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta(size);
    }

    // The shape last applied, not the one the screen has now.
    bool wide_ = false;
};

GameObject* NewWindow(const std::string& name, GameObject* holder) {
    // The window is switched off before anything is put in it, and nothing in these builders
    // switches it on again.
    GameObject* window = Stretch(name, holder);
    window->SetActive(false);
    return window;
}

VerticalLayoutGroup* Column(GameObject* node, float spacing) {
    auto* layout = node->AddComponent<VerticalLayoutGroup>();
    // Stacks from the top and gives the children the sizes their layout elements ask for, so a row
    // added to a column needs one, as Sized provides.
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return layout;
}

// One switch cell: its label on the left, the slider on the right; the whole cell takes the tap.
SwitchScript* Switch(GameObject* grid, const std::string& name, const std::string& caption,
                     std::function<void()> action) {
    auto ui = Ui();
    GameObject* cell = Node(name, grid, {0, 0}, S::SwitchCell);
    cell->AddComponent<Image>()->SetColor(S::TileBacking);
    Pressable(cell, std::move(action), false);
    Label(cell, "Label", caption, S::SwitchFont, W::Ink, TextAnchor::MiddleCenter, {0, S::SwitchLabelY},
          {S::SwitchCell.x - 12, 56});
    GameObject* track = Node("Track", cell, {0, S::SwitchTrackY}, S::TrackSize);
    // Built in the "on" look, with the knob KnobTravel to the right of the track's centre.
    // SwitchScript gets the track image, the knob and both sprites so that it can show the real
    // state. Without the sprite set, plain colours stand in and its two sprite fields are left
    // alone.
    auto* back = Picture(track, ui ? ui->switchTrackOn : nullptr, {0.22f, 0.7f, 0.35f, 1});
    back->SetRaycastTarget(false);
    GameObject* knob = Node("Knob", track, {S::KnobTravel, 0}, {S::TrackSize.y, S::TrackSize.y});
    Picture(knob, ui ? ui->switchKnob : nullptr, {1, 1, 1, 1})->SetRaycastTarget(false);
    auto* control = cell->AddComponent<SwitchScript>();
    control->buttonBackImage = back;
    control->switcherRT = &knob->Transform();
    if (ui) {
        control->backOnSprite = ui->switchTrackOn;
        control->backOffSprite = ui->switchTrackOff;
    }
    return control;
}

// A row: a caption, then its choices; each choice carries the marker that covers it when not chosen.
struct Choice {
    const char* name;
    const char* caption;
    std::function<void()> action;
};

std::vector<GameObject*> ChoiceRow(GameObject* parent, const std::string& name, const std::string& caption,
                                   const std::vector<Choice>& choices) {
    auto ui = Ui();
    GameObject* row = Node(name, parent, {0, 0}, {S::BodyWidth, S::ChoiceRowHeight});
    Sized(row, {S::BodyWidth, S::ChoiceRowHeight});
    Label(row, "Caption", caption, S::CaptionFont, S::Caption, TextAnchor::MiddleLeft,
          {-S::BodyWidth / 2 + S::CaptionWidth / 2 + 8, 0}, {S::CaptionWidth, S::ChoiceRowHeight}, true);
    const float room = S::BodyWidth - S::CaptionWidth;
    const int n = static_cast<int>(choices.size());
    // The buttons share the room right of the caption equally: three in 700 units with gaps of 12
    // are (700 - 24) / 3, about 225 wide. At least one choice is needed, since the count is the
    // divisor.
    const float width = (room - (n - 1) * S::ChoiceGap) / n;
    std::vector<GameObject*> markers;
    std::vector<Text*> labels;
    for (int i = 0; i < n; ++i) {
        const float x = -S::BodyWidth / 2 + S::CaptionWidth + width / 2 + i * (width + S::ChoiceGap);
        const Vector2 size{width, S::ChoiceHeight};
        GameObject* button = Node(choices[i].name, row, {x, 0}, size);
        Picture(button, window_art::ButtonSkins(size).at(1), {0.2f, 0.6f, 0.3f, 1});
        Pressable(button, choices[i].action, false);
        // Created between the button's picture and its label, so it covers the skin but not the
        // words. It takes no taps, which lets a covered choice still be pressed.
        GameObject* marker = Node("Marker", button, {0, 0}, size);
        Picture(marker, window_art::ButtonSkins(size).at(0), S::MarkerCover)->SetRaycastTarget(false);
        marker->GetComponent<Image>()->SetColor(S::MarkerCover);
        markers.push_back(marker);
        labels.push_back(Label(button, "Label", choices[i].caption, S::ChoiceFont, W::HeadInk,
                               TextAnchor::MiddleCenter, {0, 0}, size, true));
    }
    // The longest caption of a row of three ("Cumulative", "Landscape") keeps a margin inside its button;
    // the row's captions share its size.
    float widest = 0;
    for (Text* label : labels) {
        widest = std::max(widest, label->PreferredSize().x);
    }
    // If the widest caption does not fit, the font shrinks in proportion for the whole row: size
    // 40 with 205 units of room and a widest caption of 250 gives 32.8, cut to 32, so rounding
    // never makes it larger than the room allows.
    const float captionRoom = width - 2 * S::ChoiceMargin;
    if (widest > captionRoom) {
        for (Text* label : labels) {
            label->SetFontSize(static_cast<int>(S::ChoiceFont * captionRoom / widest));
        }
    }
    // In the order of the choices passed in; callers pick them by index.
    return markers;
}

Image* PreviewButton(GameObject* row, const std::string& name, const std::string& caption, float x,
                     std::function<void()> action) {
    GameObject* node = Node(name, row, {x, 0}, S::PreviewSize);
    node->AddComponent<Image>()->SetColor(S::TileBacking);
    Pressable(node, std::move(action), false);
    // The picture's top edge is 14 below the tile's. It is made without a sprite, and the returned
    // image lets the settings screen supply one.
    const float pictureY = S::PreviewSize.y / 2 - S::PreviewPicture.y / 2 - 14;
    GameObject* picture = Node("Picture", node, {0, pictureY}, S::PreviewPicture);
    auto* image = picture->AddComponent<Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    Label(node, "Label", caption, S::PreviewFont, W::Ink, TextAnchor::MiddleCenter,
          {0, -S::PreviewSize.y / 2 + 34}, {S::PreviewSize.x, 56}, true);
    return image;
}

GameObject* BuildSettingsScreen(GameObject* holder, AdsController* ads) {
    GameObject* window = NewWindow("SettingsScreen", holder);
    GameObject* panel = Frame(window, "SETTINGS", S::PanelSize, ads);
    // Added before the controls, since their handlers capture this pointer. Handlers and screen
    // belong to the same window.
    auto* screen = window->AddComponent<SettingsScreen>();
    screen->scoringBlockHeight = S::ScoringBlockHeight;
    screen->scoringBlockHeightCumulative = S::ScoringBlockHeightCumulative;

    // Body, Switches and Choices get no size here; ArrangeSettings::Apply gives them one at the
    // end of this function.
    GameObject* body = GameObject::Create("Body", panel);
    RectTransform& bodyRect = body->Transform();
    bodyRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    bodyRect.SetPivot({0.5f, 1});
    bodyRect.SetAnchoredPosition({0, -S::BodyTop});

    GameObject* switches = GameObject::Create("Switches", body);
    auto* grid = switches->AddComponent<GridLayoutGroup>();
    grid->cellSize = S::SwitchCell;
    grid->spacing = S::SwitchGap;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = S::SwitchColumns;
    grid->childAlignment = TextAnchor::UpperCenter;
    GameObject* choices = GameObject::Create("Choices", body);
    Column(choices, S::RowGap);
    // The grid fills in the order of these calls, so moving a line moves its switch on screen.
    screen->soundSwitch = Switch(switches, "soundSwitch", "Sound", [screen] { screen->OnSound(); });
    screen->effectsSwitch = Switch(switches, "effectsSwitch", "Effects", [screen] { screen->OnEffectSet(); });
    screen->viewScoreTimeSwitch =
        Switch(switches, "viewScoreTimeSwitch", "Score and time", [screen] { screen->OnViewScore(); });
    screen->handSwitch = Switch(switches, "handSwitch", "Left hand", [screen] { screen->OnHand(); });
    screen->autoCompleteSwitch =
        Switch(switches, "autoCompleteSwitch", "Auto complete", [screen] { screen->OnAutoCompleteSet(); });
    screen->playAutoHintSwitch =
        Switch(switches, "playAutoHintSwitch", "Auto hint", [screen] { screen->OnPlayAutoHint(); });
    screen->playAutoTapMoveSwitch =
        Switch(switches, "playAutoTapMoveSwitch", "Tap to move", [screen] { screen->OnPlayAutoTapMove(); });
    screen->CongratsScreenSwitch = Switch(switches, "CongratsScreenSwitch", "Win animation",
                                          [screen] { screen->OnAnimationCongratsScreen(); });
    screen->winnableSwitch =
        Switch(switches, "winnableSwitch", "Winnable indicator", [screen] { screen->OnWinnableIndicator(); });

    // True stands for one card and false for three, whatever the handler's name suggests. The
    // markers are stored in the same order: index 0 is one card.
    auto draw = ChoiceRow(choices, "Draw", "Draw",
                          {{"DrawOneButton", "One card", [screen] { screen->OnNumberOfSuits(true); }},
                           {"DrawThreeButton", "Three cards", [screen] { screen->OnNumberOfSuits(false); }}});
    screen->suitCardObjs = {draw[0], draw[1]};

    GameObject* scoring = Node("Scoring", choices, {0, 0}, {S::BodyWidth, S::ScoringBlockHeight});
    // The screen receives this element along with the two block heights set above, so it can
    // resize the block. The rows below move with it, as they share the column.
    screen->layoutElementPlay = scoring->AddComponent<LayoutElement>();
    screen->layoutElementPlay->minWidth = S::BodyWidth;
    screen->layoutElementPlay->minHeight = S::ScoringBlockHeight;
    Column(scoring, S::RowGap);
    auto scores = ChoiceRow(scoring, "ScoringRow", "Scoring",
                            {{"ScoringStandardButton", "Standard", [screen] { screen->OnScoring(0); }},
                             {"ScoringVegasButton", "Vegas", [screen] { screen->OnScoring(1); }},
                             {"ScoringCumulativeButton", "Cumulative", [screen] { screen->OnScoring(2); }}});
    screen->scroingObjs = {scores[0], scores[1], scores[2]};
    // The screen is given the whole row, not just the button, so hiding it leaves no empty row
    // behind.
    GameObject* resetRow = Node("ResetRow", scoring, {0, 0}, {S::BodyWidth, S::ChoiceRowHeight});
    Sized(resetRow, {S::BodyWidth, S::ChoiceRowHeight});
    SkinButton(resetRow, "ResetScoreButton", "Reset cumulative score", 3, S::ResetSize, S::ChoiceFont,
               [screen] { screen->OnScoringReset(); });
    screen->resetScore = resetRow;

    // Here a marker's index is not the value its handler sends: portrait, landscape and auto are
    // markers 0, 1 and 2 but send 1, 2 and 0. In the scoring row the two agree.
    auto orientation =
        ChoiceRow(choices, "Orientation", "Screen",
                  {{"OrientationPortraitButton", "Portrait", [screen] { screen->OnOrientation(1); }},
                   {"OrientationLandscapeButton", "Landscape", [screen] { screen->OnOrientation(2); }},
                   {"OrientationAutoButton", "Auto", [screen] { screen->OnOrientation(0); }}});
    screen->orientationObj = {orientation[0], orientation[1], orientation[2]};

    GameObject* previews = Node("Previews", choices, {0, 0}, {S::BodyWidth, S::PreviewRowHeight});
    Sized(previews, {S::BodyWidth, S::PreviewRowHeight});
    // Puts the outer previews flush with the row's ends: with a row of 960 and previews of 300 the
    // pitch is 330, and the left one spans -480 to -180.
    const float pitch = (S::BodyWidth - S::PreviewSize.x) / 2;
    screen->visualCardBackImage = PreviewButton(previews, "CardBacksButton", "Card back", -pitch,
                                                [screen] { screen->OnVisualCardBacksSet(); });
    screen->visualCardFaceImage = PreviewButton(previews, "CardFacesButton", "Card face", 0,
                                                [screen] { screen->OnVisualCardFacesSet(); });
    screen->visualPlayBackgroundImage = PreviewButton(previews, "PlayBackgroundButton", "Background", pitch,
                                                      [screen] { screen->OnVisualPlayBackground(); });

    GameObject* entries = Node("Entries", choices, {0, 0}, {S::BodyWidth, S::EntryRowHeight});
    Sized(entries, {S::BodyWidth, S::EntryRowHeight});
    const float entryWidth = (S::BodyWidth - 2 * S::ChoiceGap) / 3;
    const Vector2 entrySize{entryWidth, S::ChoiceHeight};
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> action;
    } links[] = {
        {"RulesButton", "Rules", [screen] { screen->OnHowToPlay(); }},
        {"StatisticsButton", "Statistics", [screen] { screen->ShowStats(); }},
        {"PrivacyPolicyButton", "Privacy policy", [screen] { screen->OnPrivacyAgreement(); }},
    };
    for (int i = 0; i < 3; ++i) {
        GameObject* link =
            SkinButton(entries, links[i].name, links[i].caption, 4, entrySize, S::EntryFont, links[i].action);
        // SkinButton leaves each link at the row's centre; i - 1 gives -1, 0 and 1 steps of a
        // width and a gap.
        link->Transform().SetAnchoredPosition({(i - 1) * (entryWidth + S::ChoiceGap), 0});
    }

    GameObject* back = SkinButton(panel, "SettingsBackButton", "Back", 0, S::BackSize, W::ButtonFont,
                                  [screen] { screen->OnBack(); });
    auto* arrange = window->AddComponent<ArrangeSettings>();
    // Frame has already added the fitter to this window, so it is looked up here rather than made
    // a second time.
    arrange->fit = window->GetComponent<FitPanelToScreen>();
    arrange->panel = &panel->Transform();
    arrange->header = &panel->Find("Header")->Transform();
    arrange->title = &panel->Find("Header/Title")->Transform();
    arrange->body = &bodyRect;
    arrange->switches = &switches->Transform();
    arrange->grid = grid;
    arrange->choices = &choices->Transform();
    arrange->back = &back->Transform();
    arrange->Apply(false);
    return window;
}

// The tile of a collection: the picture, the selection frame and mark, and the lock cover whose
// watch-ad button takes every tap on a locked tile.
GameObject* BuildPanelContent(GameObject* parent) {
    auto ui = Ui();
    GameObject* node = Node("PanelContent", parent, {0, 0}, S::CardTile);
    node->AddComponent<Image>()->SetColor(S::TileBacking);
    auto* tile = node->AddComponent<PanelControl>();
    // Choosing plays its own sound.
    tile->button = node->AddComponent<Button>();
    // The children are made from back to front: picture, selection frame, check mark, then the
    // lock cover over them all.
    GameObject* picture = Stretch("Picture", node, S::TileInset);
    tile->buttonImage = picture->AddComponent<Image>();
    tile->buttonImage->SetPreserveAspect(true);
    tile->buttonImage->SetRaycastTarget(false);
    GameObject* frame = Stretch("CheckMarkPanel", node);
    Picture(frame, ui ? ui->tileFrame : nullptr, {0.24f, 0.81f, 0.45f, 0.5f})->SetRaycastTarget(false);
    tile->checkMarkPanelObj = frame;
    GameObject* mark = GameObject::Create("CheckMark", node);
    RectTransform& markRect = mark->Transform();
    // Hung by its top right corner, 6 units in from the tile's, so it keeps its place on tiles of
    // another size.
    markRect.SetAnchors({1, 1}, {1, 1});
    markRect.SetPivot({1, 1});
    markRect.SetAnchoredPosition({-6, -6});
    markRect.SetSizeDelta(S::CheckMarkSize);
    Picture(mark, ui ? ui->buttonRound : nullptr, {0.24f, 0.81f, 0.45f, 1})->SetRaycastTarget(false);
    mark->GetComponent<Image>()->SetColor({0.24f, 0.81f, 0.45f, 1});
    GameObject* check = Stretch("Icon", mark, 12);
    Picture(check, ui ? ui->iconCheckMark : nullptr, {1, 1, 1, 1})->SetRaycastTarget(false);
    tile->checkMarkObj = mark;
    GameObject* cover = Stretch("LockCover", node);
    Picture(cover, ui ? ui->lockCover : nullptr, {0.02f, 0.03f, 0.06f, 0.62f});
    GameObject* watch = Stretch("WatchAdButton", cover);
    // Fully transparent: it is there to give the button an area to be tapped, while the cover
    // beneath stays visible.
    watch->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    tile->adBtn = watch->AddComponent<Button>();
    watch->AddComponent<SoundButton>();
    GameObject* caption = GameObject::Create("Label", watch);
    RectTransform& captionRect = caption->Transform();
    // Anchored along the whole bottom edge; a width of 0 then means as wide as the tile, and the
    // pivot at the bottom puts the caption 10 above the edge.
    captionRect.SetAnchors({0, 0}, {1, 0});
    captionRect.SetPivot({0.5f, 0});
    captionRect.SetAnchoredPosition({0, 10});
    captionRect.SetSizeDelta({0, 56});
    auto* text = caption->AddComponent<Text>();
    text->SetText("Watch ad");
    text->SetFontSize(S::WatchAdFont);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    tile->lockMaskObj = cover;
    // A new tile starts without its lock; PanelControl holds the cover and can switch it on.
    cover->SetActive(false);
    return node;
}

// Screen must offer parentConteinerRT and OnBack. The grid is left empty here: the screen gets its
// transform as the place for the tiles.
template <class Screen>
GameObject* BuildCollection(GameObject* holder, const std::string& name, const std::string& title,
                            Vector2 tileSize, int columns, AdsController* ads) {
    GameObject* window = NewWindow(name, holder);
    GameObject* panel = Frame(window, title, S::CollectionSize, ads);
    auto* screen = window->AddComponent<Screen>();
    GameObject* tiles = GameObject::Create("Tiles", panel);
    RectTransform& rect = tiles->Transform();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -S::TilesTop});
    // Wide enough for exactly the given columns: four tiles of 200 with gaps of 20 make 860. The
    // height is what remains between TilesTop and the back button, less 40 to keep them apart.
    rect.SetSizeDelta({columns * tileSize.x + (columns - 1) * S::TileGap,
                       S::CollectionSize.y - S::TilesTop - S::BackBottom - S::BackSize.y - 40});
    auto* grid = tiles->AddComponent<GridLayoutGroup>();
    grid->cellSize = tileSize;
    grid->spacing = {S::TileGap, S::TileGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    // rect refers to the node's own transform, not to a local copy, so the pointer stays good
    // after this function returns.
    screen->parentConteinerRT = &rect;
    GameObject* back = SkinButton(panel, "CollectionBackButton", "Back", 0, S::BackSize, W::ButtonFont,
                                  [screen] { screen->OnBack(); });
    back->Transform().SetAnchoredPosition({0, -S::CollectionSize.y / 2 + S::BackBottom + S::BackSize.y / 2});
    return window;
}

}  // namespace

// Has to run before a tile is requested from Resources under this name.
void RegisterSettingsContent() {
    Resources::RegisterTemplate(AppearanceCollection::TilePref, BuildPanelContent);
}

// Builds all four windows under one holder and returns them switched off. The ads pointer is kept
// by each window's fitter and read every frame, so the controller, if given, has to outlive the
// windows.
SettingsWindows BuildSettingsWindows(GameObject* holder, AdsController* ads) {
    SettingsWindows windows;
    windows.settings = BuildSettingsScreen(holder, ads);
    windows.cardBack =
        BuildCollection<CardBackScreen>(holder, "CardBackScreen", "CARD BACKS", S::CardTile, 4, ads);
    windows.cardFace =
        BuildCollection<CardFaceScreen>(holder, "CardFaceScreen", "CARD FACES", S::FaceTile, 4, ads);
    windows.playBackground = BuildCollection<PlayBackgroundScreen>(holder, "PlayBackgroundScreen",
                                                                   "BACKGROUNDS", S::BackgroundTile, 3, ads);
    return windows;
}
