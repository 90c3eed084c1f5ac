/*
 * Builds the daily challenge calendar and the medal collection as windows of nodes, placed by the
 * numbers in calendar_layout. BuildCalendarScreen makes one CalendarScreen and three layouts
 * around it; each layout's buttons call that screen, and its CalendarLayoutView holds pointers to
 * the parts that change. Texts, medals and marks get empty or starting values here and wait for
 * the screen to fill them. Art is optional: where a sprite is absent, the helpers draw a flat
 * colour instead. Both windows are returned switched off.
 */
#include "content/windows/CalendarWindow.h"

#include <functional>
#include <memory>
#include <string>

#include "content/art/UiSprites.h"
#include "content/windows/CalendarLayout.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowsLayout.h"
#include "content/windows/WindowParts.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "screens/CalendarScreen.h"
#include "screens/CalendarViews.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/SmartOrientationCalendar.h"
#include "screens/UIAnimation.h"
#include "table/ImageSettings.h"
#include "table/SoundButton.h"

namespace C = calendar_layout;
namespace L = windows_layout;
using namespace platform;
using window_parts::Node;
using window_parts::Stretch;

namespace {

// The week starts on Monday, so indices 5 and 6 are the weekend, which BuildLayout colours red
// with d >= 5. The days put into the cells have to follow the same column order.
constexpr const char* kWeekdays[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
constexpr Color kDayInk{0.17f, 0.19f, 0.22f, 1};
constexpr Color kPastInk{0.72f, 0.74f, 0.78f, 1};
constexpr Color kGreen{0.12f, 0.5f, 0.26f, 1};

// Gives null when the sprites are not registered, so callers test the result before taking a
// sprite from it.
std::shared_ptr<UiSprites> Ui() {
    return Resources::Has("UiSprites") ? UiSprites::Load() : nullptr;
}

std::vector<SpritePtr> Medals() {
    return Resources::Has("ImageSettings") ? Resources::Load<ImageSettings>("ImageSettings")->medal
                                           : std::vector<SpritePtr>{};
}

// A kind beyond the list, or an empty list, gives a null sprite, and Picture then shows its
// fallback colour.
SpritePtr MedalSprite(std::size_t kind) {
    auto medals = Medals();
    return kind < medals.size() ? medals[kind] : nullptr;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int font, Color color,
            Vector2 position, Vector2 size, bool bold = false) {
    auto* label = Node(name, parent, position, size)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(font);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Text lets presses through, so a caption does not cover the button it lies on.
    label->SetRaycastTarget(false);
    if (bold) {
        label->SetFontStyle(FontStyle::Bold);
    }
    return label;
}

Image* Picture(GameObject* node, const SpritePtr& sprite, Color fallback, bool catches = false) {
    auto* image = node->AddComponent<Image>();
    // The fallback colour is used just when there is no sprite; with one, the image's tint is left
    // alone. A caller that wants a tinted sprite sets the colour itself, as ArrowButton does.
    if (sprite) {
        image->SetSprite(sprite);
    } else {
        image->SetColor(fallback);
    }
    image->SetRaycastTarget(catches);
    return image;
}

// The dimmed backdrop that keeps presses off the table, and a panel with its title band.
GameObject* Frame(GameObject* parent, const std::string& name, const std::string& title, Vector2 size,
                  Vector2 centre = {0, 0}) {
    GameObject* layout = Stretch(name, parent);
    Picture(Stretch("Backdrop", layout), nullptr, L::Backdrop, true);
    // The callers find this node by the name "Panel", and the collection also looks up
    // "Header/Title" below it, so these names must stay as they are.
    GameObject* panel = Node("Panel", layout, centre, size);
    Picture(panel, window_art::Panel(size), {0.98f, 0.97f, 0.94f, 1}, true);
    const Vector2 band{size.x - 60, L::HeaderHeight};
    // The band's top edge lies 24 below the panel's: on a panel 1440 high the top is at 720 and
    // the band starts at 696. Its width leaves 30 on either side.
    GameObject* header = Node("Header", panel, {0, size.y / 2 - L::HeaderHeight / 2 - 24}, band);
    Picture(header, window_art::Header(band), {0.15f, 0.55f, 0.3f, 1});
    Label(header, "Title", title, L::TitleFont, L::HeadInk, {0, 0}, {size.x - 100, L::HeaderHeight}, true);
    return layout;
}

GameObject* NamedButton(GameObject* parent, const std::string& name, const std::string& caption, int skin,
                        Vector2 position, Vector2 size, std::function<void()> action) {
    GameObject* node = Node(name, parent, position, size);
    Picture(node, window_art::ButtonSkins(size).at(skin), {0.2f, 0.5f, 0.8f, 1}, true);
    node->AddComponent<Button>()->onClick.AddListener(std::move(action));
    node->AddComponent<SoundButton>();
    Label(node, "Label", caption, L::ButtonFont, L::HeadInk, {0, 0}, size, true);
    return node;
}

GameObject* ArrowButton(GameObject* parent, const std::string& name, bool next, Vector2 position, Vector2 size,
                        std::function<void()> action) {
    auto ui = Ui();
    GameObject* node = Node(name, parent, position, size);
    // The colour is set again because Picture skips it when a sprite is given; this way the round
    // button is green with or without art.
    Picture(node, ui ? ui->buttonRound : nullptr, {0.15f, 0.55f, 0.3f, 1}, true)->SetColor({0.15f, 0.55f, 0.3f, 1});
    node->AddComponent<Button>()->onClick.AddListener(std::move(action));
    node->AddComponent<SoundButton>();
    // The group lets the arrow and its glyph be faded or disabled together.
    node->AddComponent<CanvasGroup>();
    GameObject* glyph = Node("Arrow", node, {0, 0}, {size.y * 0.6f, size.y * 0.6f});
    Picture(glyph, ui ? ui->iconBack : nullptr, L::HeadInk);
    // One left-pointing glyph serves both arrows; turned by half a circle it points to the next
    // month.
    if (next) {
        glyph->Transform().SetLocalEulerZ(180);
    }
    return node;
}

// Makes one day of the grid. The cell knows just its index, which it passes to the screen on a
// press; which day that stands for is left to the screen.
GameObject* BuildCell(GameObject* grid, int index, Vector2 position, const C::Arrangement& a,
                      CalendarScreen* screen) {
    auto ui = Ui();
    GameObject* node = Node("Cell" + std::to_string(index), grid, position, a.cellSize);
    auto* cell = node->AddComponent<CellView>();
    cell->boardCurrent = ui ? ui->dayCell : nullptr;
    cell->boardComplete = ui ? ui->dayCellWon : nullptr;
    cell->colorDayShow = kDayInk;
    cell->colorDayHide = kPastInk;
    // Starts with the ordinary board; the one for a completed day is kept in boardComplete. With
    // no sprites both are null and the flat colour shows.
    cell->background = Picture(node, cell->boardCurrent, {0.95f, 0.96f, 0.98f, 1}, true);
    cell->group = node->AddComponent<CanvasGroup>();
    cell->button = node->AddComponent<Button>();
    cell->button->onClick.AddListener([screen, index] { screen->OnCellCick(index); });
    node->AddComponent<SoundButton>();
    // The medal is square and sized by the shorter side, so it fits cells that are not square: an
    // upright cell of 124 x 104 gives 104 * 0.62, about 64.
    const float side = std::min(a.cellSize.x, a.cellSize.y);
    GameObject* medal = Node("Medal", node, {0, 0}, {side * C::MedalShare, side * C::MedalShare});
    Picture(medal, MedalSprite(3), L::Gold);
    // Two animations share one id, one for each axis, so playing "MedalPop" on both scales the
    // medal evenly. The OutBack curve goes a little past full size before it settles at 1.
    for (UIAnimationType type : {UIAnimationType::ScaleX, UIAnimationType::ScaleY}) {
        auto* pop = medal->AddComponent<UIAnimation>();
        pop->id = "MedalPop";
        pop->type = type;
        pop->fromValue = 0.2f;
        pop->toValue = 1.0f;
        pop->duration = C::MedalPopSeconds;
        pop->style = UIAnimationStyle::Custom;
        pop->animationCurve = [](float p) { return platform::Evaluate(platform::Ease::OutBack, p); };
    }
    medal->SetActive(false);
    cell->medalObj = medal;
    cell->dateText = Label(node, "Date", "", a.dayFont, kDayInk, {0, 4}, a.cellSize, true);
    // The mark's centre lies 18 above the cell's bottom edge, at -34 in a cell 104 high. It is 2.4
    // times as wide as high, a short bar under the number.
    GameObject* today = Node("Today", node, {0, -a.cellSize.y / 2 + 18}, {C::TodayDotSize * 2.4f, C::TodayDotSize});
    Picture(today, nullptr, kGreen);
    today->SetActive(false);
    cell->todayObj = today;
    // At 1.08 the halo of a 124 wide cell is about 134 wide. It reaches 5 past each side and so
    // stays within the gap of 8 between cells.
    GameObject* halo = Node("Halo", node, {0, 0}, {a.cellSize.x * C::HaloScale, a.cellSize.y * C::HaloScale});
    cell->haloImage = Picture(halo, ui ? ui->dayHalo : nullptr, {0.18f, 0.7f, 0.42f, 0.5f});
    halo->SetActive(false);
    cell->haloObj = halo;
    return node;
}

// Runs once per arrangement with the same screen, so a control added here appears in all three
// layouts and needs room in each of them.
CalendarLayoutView* BuildLayout(GameObject* window, const std::string& name, const C::Arrangement& a,
                                CalendarScreen* screen) {
    GameObject* layout = Frame(window, name, "DAILY CHALLENGE", a.panelSize, a.panelCentre);
    GameObject* panel = layout->Find("Panel");
    auto* view = layout->AddComponent<CalendarLayoutView>();
    view->calendarObj = panel;

    // The title fills the space between the arrows less 10 on each side: upright that is 2 * 400 -
    // 120 - 20 = 660.
    view->infoMonthYearText = Label(panel, "MonthYear", "", a.titleFont, kDayInk, a.monthRow,
                                    {2 * a.arrowGap - a.arrowSize.x - 20, a.arrowSize.y}, true);
    view->arrowPrev = ArrowButton(panel, "PrevMonthButton", false, {a.monthRow.x - a.arrowGap, a.monthRow.y},
                                  a.arrowSize, [screen] { screen->OnPrevMonthClick(); });
    view->arrowNext = ArrowButton(panel, "NextMonthButton", true, {a.monthRow.x + a.arrowGap, a.monthRow.y},
                                  a.arrowSize, [screen] { screen->OnNextMonthClick(); });

    const float stepX = a.cellSize.x + a.cellGap;
    const float stepY = a.cellSize.y + a.cellGap;
    // The last column and row have no gap after them, so one gap is taken off: upright the grid is
    // 7 * 132 - 8 = 916 wide and 6 * 112 - 8 = 664 high. The height allows for six rows, since a
    // month can touch six weeks.
    const Vector2 gridSize{7 * stepX - a.cellGap, 6 * stepY - a.cellGap};
    GameObject* grid = Node("Grid", panel, a.gridCentre, gridSize);
    // The names use the same column formula as the cells below, so a change to one has to be made
    // in the other.
    for (int d = 0; d < 7; ++d) {
        Label(grid, std::string("Weekday ") + kWeekdays[d], kWeekdays[d], a.weekdayFont,
              d >= 5 ? Color{0.75f, 0.25f, 0.2f, 1} : L::SoftInk,
              {-gridSize.x / 2 + a.cellSize.x / 2 + d * stepX, gridSize.y / 2 + a.weekdayRowAbove},
              {a.cellSize.x, 50}, true);
    }
    // Cells run row by row from the top left. Upright, index 9 is column 2 of row 1 and its centre
    // is at (-132, 168). The order in cellObj is the same index the cell reports when pressed.
    for (int i = 0; i < CalendarLayoutView::CellCount; ++i) {
        const int column = i % 7;
        const int row = i / 7;
        const Vector2 centre{-gridSize.x / 2 + a.cellSize.x / 2 + column * stepX,
                             gridSize.y / 2 - a.cellSize.y / 2 - row * stepY};
        view->cellObj.push_back(BuildCell(grid, i, centre, a, screen));
    }

    view->dateTimeText = Label(panel, "SelectedDay", "", a.dateFont, kGreen, a.dateText, {a.rankingSize.x, 70}, true);

    GameObject* ranking = Node("Ranking", panel, a.ranking, a.rankingSize);
    Picture(ranking, nullptr, {0.17f, 0.19f, 0.22f, 0.06f});
    // Positions count from the panel's centre, so the row is laid out from its left edge. Upright
    // that is -470: the medal is centred at -375 and the bar at -20, which leaves 30 before the
    // medal and 30 between medal and bar.
    const float left = -a.rankingSize.x / 2;
    GameObject* medal = Node("MonthMedal", ranking, {left + 30 + C::RankMedalSize / 2, 0},
                             {C::RankMedalSize, C::RankMedalSize});
    view->rankMedalImage = Picture(medal, MedalSprite(0), L::Gold);
    const float textX = left + 60 + C::RankMedalSize + C::RankBarWidth / 2;
    // The name and the progress share the line above the bar and end flush with it. The name takes
    // 340 from the left, the progress 160 from the right, with 20 between them.
    view->rankMedalText =
        Label(ranking, "MonthMedalName", "NONE", C::RankFont, kDayInk, {textX - 90, 50}, {C::RankBarWidth - 180, 56}, true);
    view->rankProgressText =
        Label(ranking, "Progress", "0/31", C::RankFont, kGreen, {textX + C::RankBarWidth / 2 - 80, 50}, {160, 56}, true);
    GameObject* bar = Node("ProgressBar", ranking, {textX, -30}, {C::RankBarWidth, C::RankBarHeight});
    Picture(bar, nullptr, {0.17f, 0.19f, 0.22f, 0.15f});
    view->rectWidthFill = &bar->Transform();
    GameObject* fillNode = Stretch("Fill", bar);
    Image* fill = Picture(fillNode, nullptr, {0.18f, 0.7f, 0.42f, 1});
    // As a filled image the bar shows a share of its width through the fill amount, so progress
    // does not resize the node.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    view->rankFills.push_back(fill);
    // The marks take medals 1 to 3; medal 0 is the one shown at the start, next to the name
    // "NONE".
    for (int k = 0; k < 3; ++k) {
        GameObject* mark = Node("Mark " + std::to_string(k + 1), bar, {0, 0}, {C::RankMarkSize, C::RankMarkSize});
        Picture(mark, MedalSprite(static_cast<std::size_t>(k + 1)), L::Gold);
        view->rectMedals.push_back(&mark->Transform());
    }
    // Called once the bar and the three marks are stored in the view; until then the marks lie on
    // top of each other in the middle of the bar.
    view->PlaceMedalMarks();

    // The middle button stands on the row's centre and the others one step to each side. Upright
    // the step is 290 + 28 = 318, so the row reaches 463 each way in a panel that reaches 510.
    const float bw = a.buttonSize.x;
    const float step = bw + a.buttonGap;
    NamedButton(panel, "CalendarBackButton", "Back", 0, {a.buttonRow.x - step, a.buttonRow.y}, a.buttonSize,
                [screen] { screen->BackToMenu(); });
    NamedButton(panel, "MedalsButton", "Medals", 4, {a.buttonRow.x, a.buttonRow.y}, a.buttonSize,
                [screen] { screen->OnCollection(); });
    NamedButton(panel, "CalendarPlayButton", "Play", 1, {a.buttonRow.x + step, a.buttonRow.y}, a.buttonSize,
                [screen] { screen->OnPlay(); });
    return view;
}

}  // namespace

GameObject* BuildCalendarScreen(GameObject* holder) {
    GameObject* window = Stretch("CalendarScreen", holder);
    // Switched off before it is filled, so a half-built window is not shown.
    window->SetActive(false);
    // The screen first: the layouts' buttons call it, and it draws on all three at once.
    auto* screen = window->AddComponent<CalendarScreen>();
    auto* views = window->AddComponent<ViewCollection>();
    auto* portrait = BuildLayout(window, "PortraitLayout", C::Portrait, screen);
    auto* landscape = BuildLayout(window, "LandscapeLayout", C::Landscape, screen);
    auto* tablet = BuildLayout(window, "LandscapeLayoutiPad", C::TabletLandscape, screen);
    // The screen gets the three layouts as one view, so the hidden ones are kept up to date and
    // are ready when the orientation changes.
    views->collection = {portrait, landscape, tablet};
    screen->view = views;
    screen->medalSprites = Medals();
    // The switcher works on the layout nodes themselves. The upright one is left on and the other
    // two are turned off, so that one layout is active at the start.
    auto* switcher = window->AddComponent<SmartOrientationCalendar>();
    switcher->portraitLayout = &portrait->Owner();
    switcher->landscapeLayout = &landscape->Owner();
    switcher->landscapeLayoutiPad = &tablet->Owner();
    landscape->Owner().SetActive(false);
    tablet->Owner().SetActive(false);
    return window;
}

// Builds the medal window with a single layout for every orientation.
GameObject* BuildCollectionScreen(GameObject* holder) {
    GameObject* window = Stretch("CollectionScreen", holder);
    window->SetActive(false);
    GameObject* layout = Frame(window, "Layout", "MEDALS", C::CollectionSize);
    GameObject* panel = layout->Find("Panel");
    auto* collection = window->AddComponent<CollectionWindowScreen>();
    collection->headText = panel->Find("Header/Title")->GetComponent<Text>();
    // Medals run three to a row in columns at -300, 0 and 300: index 4 is the middle of the second
    // row, at (0, -90). medalImage and monthText are filled together, so one index gives a medal
    // and its month.
    for (int i = 0; i < CollectionWindowScreen::MedalCount; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        const Vector2 centre{(column - 1) * C::CollectionColumnGap, C::CollectionRowTop - row * C::CollectionRowGap};
        GameObject* medal = Node("Medal " + std::to_string(i + 1), panel, centre, C::CollectionMedal);
        collection->medalImage.push_back(Picture(medal, MedalSprite(0), L::Gold));
        // The label's centre is 40 below the medal's lower edge; being 60 high, it leaves a gap of
        // 10.
        collection->monthText.push_back(Label(panel, "Month " + std::to_string(i + 1), "", C::CollectionLabelFont,
                                              kDayInk, {centre.x, centre.y - C::CollectionMedal.y / 2 - 40},
                                              {C::CollectionColumnGap - 10, 60}, true));
    }
    // The row is measured up from the panel's bottom edge, so it keeps its distance from that edge
    // if the panel's height changes.
    GameObject* row = Node("Buttons", panel, {0, -C::CollectionSize.y / 2 + L::ButtonRowBottom + L::ButtonRowHeight / 2},
                           {C::CollectionSize.x - 60, L::ButtonRowHeight});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = L::ButtonSpacing;
    group->childAlignment = TextAnchor::MiddleCenter;
    // The group sets the buttons' sizes but does not stretch them to fill the row, so they stay
    // together in the middle however many there are.
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // The row is left empty here: the screen receives it together with the name of the button to
    // use.
    collection->buttonsRT = &row->Transform();
    collection->buttonPref = "ChoiceButton";
    return window;
}
