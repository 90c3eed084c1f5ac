/*
 * Gives windows already built for portrait a second arrangement for landscape. Each function looks
 * up the window's nodes by name, adds a WindowArrangement to the window and hands it the landscape
 * places, sizes and pictures, the nodes that belong to one orientation only, and the button rows.
 * Most go through Frame first, which handles the panel and its title band. Several places are
 * derived from a node's current position or size, so the functions have to run after the window is
 * built and while it still has its portrait layout. Positions are mostly measured from the panel's
 * centre with y upwards.
 */
#include "content/windows/LandscapeWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/windows/LandscapeWindowsLayout.h"
#include "content/windows/WindowArrangement.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowParts.h"
#include "content/windows/WindowsLayout.h"
#include "content/windows/WindowsTexts.h"
#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "screens/HistoryScreen.h"

namespace LL = landscape_layout;
namespace L = windows_layout;
using namespace platform;
using namespace window_parts;

namespace landscape_windows {

namespace {

// Returns null for a null parent or a path that is not there, so lookups can be chained. Callers
// that read the result or add it to buttonRows test it first.
RectTransform* Rt(GameObject* parent, const std::string& path) {
    GameObject* node = parent != nullptr ? parent->Find(path) : nullptr;
    return node != nullptr ? &node->Transform() : nullptr;
}

// The arrangement of one panel of the window, with its frame (panel picture, title band) in landscape size.
WindowArrangement* Frame(GameObject* window, GameObject* panel, Vector2 size) {
    // Every call adds another component, so a window should be arranged once.
    auto* arrangement = window->AddComponent<WindowArrangement>();
    arrangement->panel = &panel->Transform();
    arrangement->landscapeSize = size;
    arrangement->portraitFit = panel->GetComponent<ShrinkToFitParent>();
    // The panel stays at its present position and only its size changes; the picture is painted
    // anew for that size instead of being stretched.
    arrangement->Place(&panel->Transform(), panel->Transform().AnchoredPosition(), size);
    arrangement->Repaint(panel->GetComponent<Image>(), window_art::Panel(size));
    const Vector2 band{size.x - 60, L::HeaderHeight};
    if (GameObject* header = panel->Find("Header")) {
        // Puts the upper edge of the band 24 units below the panel's upper edge. ArrangeScroll
        // uses the same 24 to find where the body begins, so the two have to change together.
        arrangement->Place(&header->Transform(), {0, size.y / 2 - L::HeaderHeight / 2 - 24}, band);
        arrangement->Repaint(header->GetComponent<Image>(), window_art::Header(band));
        arrangement->Place(Rt(header, "Title"), {0, 0}, {size.x - 100, L::HeaderHeight});
    }
    return arrangement;
}

}  // namespace

// Turns the separate groups of the portrait window into one table: eight rows of statistics, six
// columns of modes. The value texts are moved rather than copied, so there is still one text for
// each figure; only stripes, row names and column heads are new nodes.
void ArrangeStats(GameObject* window) {
    GameObject* panel = window->Find("Panel");
    if (panel == nullptr) {
        return;
    }
    const Vector2 size = LL::StatsSize;
    WindowArrangement* a = Frame(window, panel, size);
    const float left = -size.x / 2 + LL::PanelInset;
    const float tableTop = size.y / 2 - LL::StatsTableTop;
    const float rowsTop = tableTop - LL::StatsHeadHeight;
    const float tableBottom = rowsTop - 8 * LL::StatsRowHeight;
    const float tableWidth = LL::StatsNameWidth + 6 * LL::StatsColumnWidth;
    // The centre of a row in panel coordinates; row 0 lies half a row below rowsTop.
    auto rowY = [&](int row) { return rowsTop - (row + 0.5f) * LL::StatsRowHeight; };

    // Stripes under every other row, then the statistics' names once, in a column of their own.
    for (int row = 0; row < 8; ++row) {
        GameObject* stripe = Node("Stripe " + std::to_string(row), panel, {left + tableWidth / 2, rowY(row)},
                                  {tableWidth, LL::StatsRowHeight});
        // Moves the stripe behind the panel's other children, since later siblings are drawn over
        // earlier ones. Left at the end, it would tint the figures.
        stripe->SetAsFirstSibling();
        auto* image = stripe->AddComponent<Image>();
        image->SetColor(row % 2 == 0 ? Color{0.17f, 0.19f, 0.22f, 0.06f} : Color{0, 0, 0, 0});
        // The stripes are decoration and must not catch touches.
        image->SetRaycastTarget(false);
        a->landscapeOnly.push_back(stripe);
        // The label is 8 units narrower than its column and its centre 8 further right, so the
        // text starts 12 units inside the stripe (8 + 8/2).
        Text* name =
            Label(panel, std::string("Name ") + texts::StatNames[row], texts::StatNames[row], L::StatsRowFont,
                  L::SoftInk, TextAnchor::MiddleLeft, {left + LL::StatsNameWidth / 2 + 8, rowY(row)},
                  {LL::StatsNameWidth - 8, LL::StatsRowHeight});
        a->landscapeOnly.push_back(&name->Owner());
    }
    // Each mode's group becomes a column: its name on top, its figures in the rows.
    const float columnCentreY = (tableTop + tableBottom) / 2;
    for (int mode = 0; mode < 6; ++mode) {
        GameObject* box = panel->Find("Mode " + std::to_string(mode));
        if (box == nullptr) {
            continue;
        }
        // The centre of the mode's column: half a column past the names for mode 0, one and a half
        // for mode 1.
        const float x = left + LL::StatsNameWidth + (mode + 0.5f) * LL::StatsColumnWidth;
        // The box spans the whole table height, head included. Its children are placed from its
        // centre, which is why columnCentreY is taken off their y below.
        a->Place(&box->Transform(), {x, columnCentreY}, {LL::StatsColumnWidth - 8, tableTop - tableBottom});
        if (GameObject* title = box->Find("Mode")) {
            a->portraitOnly.push_back(title);
        }
        // "Draw 1 - Cumulative Vegas" as "Draw 1", "Cumulative", "Vegas": a line a word after the dash.
        std::string head = texts::ModeTitles[mode];
        // Only the text from the dash onwards is split at spaces, so "Draw 1" stays on one line. A
        // title without a dash is left as it is.
        if (const auto dash = head.find(" - "); dash != std::string::npos) {
            head.replace(dash, 3, "\n");
            std::replace(head.begin() + static_cast<std::ptrdiff_t>(dash), head.end(), ' ', '\n');
        }
        Text* heading =
            Label(box, "Head", head, L::StatsGroupTitleFont, {0.12f, 0.45f, 0.24f, 1},
                  TextAnchor::MiddleCenter, {0, tableTop - LL::StatsHeadHeight / 2 - columnCentreY},
                  {LL::StatsColumnWidth, LL::StatsHeadHeight}, true);
        a->landscapeOnly.push_back(&heading->Owner());
        for (int row = 0; row < 8; ++row) {
            // The names inside each group would repeat the shared column on the left, so they show
            // in portrait only.
            if (GameObject* name = box->Find(texts::StatNames[row])) {
                a->portraitOnly.push_back(name);
            }
            // rowY is in panel coordinates; subtracting the box's centre brings the figure level
            // with the stripe and name of its row.
            a->Place(Rt(box, std::string(texts::StatNames[row]) + " Value"), {0, rowY(row) - columnCentreY},
                     {LL::StatsColumnWidth - 28, LL::StatsRowHeight});
        }
    }
    // The medals on the left of the foot, the buttons on its right.
    const float footY = -size.y / 2 + LL::PanelInset + LL::TouchHeight / 2;
    const float iconX = LL::StatsMedalsX;
    const float countWidth = 140;
    // From the icon's centre: half the icon, a gap of 20, then half the count's width, so the
    // count begins 20 units right of the icon.
    const float countX = iconX + LL::StatsMedalIcon.x / 2 + 20 + countWidth / 2;
    a->Place(Rt(panel, "Crown"), {iconX, footY}, LL::StatsMedalIcon);
    a->Place(Rt(panel, "Crowns"), {countX, footY}, {countWidth, LL::StatsMedalIcon.y});
    // The second pair repeats the first, shifted by one step, so icon and count keep the same
    // distance.
    a->Place(Rt(panel, "Trophy"), {iconX + LL::StatsMedalStep, footY}, LL::StatsMedalIcon);
    a->Place(Rt(panel, "Trophies"), {countX + LL::StatsMedalStep, footY}, {countWidth, LL::StatsMedalIcon.y});
    // Three buttons and the two gaps between them. The row's right edge then sits on the panel's
    // inset.
    const float rowWidth = 3 * LL::StatsButtonWidth + 2 * L::StatsButtonSpacing;
    if (RectTransform* row = Rt(panel, "Buttons")) {
        a->Place(row, {size.x / 2 - LL::PanelInset - rowWidth / 2, footY}, {rowWidth, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
}

// Besides moving nodes, this one needs the HistoryScreen itself, for its rows and its chart size.
// The rows must already exist here: those added later would get no landscape place from this
// function.
void ArrangeHistory(GameObject* window, HistoryScreen* history) {
    GameObject* panel = window->Find("HistoryPanel");
    if (panel == nullptr || history == nullptr) {
        return;
    }
    const Vector2 size = LL::HistoryPanelSize;
    WindowArrangement* a = Frame(window, panel, size);
    const float left = -size.x / 2 + LL::PanelInset;
    // The tabs in one row, Draw 1's three modes first as they read in the portrait grid.
    const float tabsY = size.y / 2 - LL::HistoryTabsTop - LL::HistoryTabSize.y / 2;
    const float tabsWidth = 6 * LL::HistoryTabSize.x + 5 * LL::HistoryTabGap;
    for (int mode = 0; mode < HistoryScreen::ModeCount; ++mode) {
        GameObject* tab = panel->Find("HistoryMode" + std::to_string(mode));
        if (tab == nullptr) {
            continue;
        }
        // Portrait counts the modes across a grid of two columns, while the row takes one column
        // after the other: modes 0, 2, 4 go to slots 0, 1, 2 and modes 1, 3, 5 to slots 3, 4, 5.
        const int slot = (mode % 2) * 3 + mode / 2;
        const float x =
            -tabsWidth / 2 + LL::HistoryTabSize.x / 2 + slot * (LL::HistoryTabSize.x + LL::HistoryTabGap);
        a->Place(&tab->Transform(), {x, tabsY}, LL::HistoryTabSize);
        a->Place(Rt(tab, "Label"), {0, 0}, {LL::HistoryTabSize.x - 12, LL::HistoryTabSize.y});
    }
    // The list on the left, under its summary and column names; the charts on the right.
    const float top = size.y / 2 - LL::HistoryContentTop;
    const float listX = left + LL::HistoryListWidth / 2;
    // Filling the panel from its centre lets the children below use panel coordinates directly.
    a->Place(Rt(panel, "HistoryFilled"), {0, 0}, size);
    // Centred between the top of the content and a line one touch height above the panel's lower
    // edge, which keeps it clear of the buttons.
    a->Place(Rt(panel, "HistoryEmpty"), {0, (top - size.y / 2) / 2 + LL::TouchHeight / 2},
             LL::HistoryEmptySize);
    // Summary and column names are 44 high each, with centres at 22 and 66 below the top. Together
    // they take 88, which is where the list starts.
    a->Place(Rt(panel, "HistoryFilled/Summary"), {listX, top - 22}, {LL::HistoryListWidth, 44});
    a->Place(Rt(panel, "HistoryFilled/Columns"), {listX, top - 66}, {LL::HistoryListWidth, 44});
    a->Place(Rt(panel, "HistoryFilled/HistoryList"), {listX, top - 88 - LL::HistoryListHeight / 2},
             {LL::HistoryListWidth, LL::HistoryListHeight});
    // The list's columns closer together, in the column names and in every row.
    auto columns = [&](GameObject* line, float y, float height) {
        // HistoryColumnX counts from the list's left edge to the column's left edge. Taking off
        // half the list and adding half the column gives the column's centre measured from the
        // middle of the line.
        for (int c = 0; c < 5; ++c) {
            a->Place(Rt(line, texts::HistoryColumns[c]),
                     {LL::HistoryColumnX[c] - LL::HistoryListWidth / 2 + LL::HistoryColumnWidth[c] / 2, y},
                     {LL::HistoryColumnWidth[c], height});
        }
    };
    if (GameObject* names = panel->Find("HistoryFilled/Columns")) {
        columns(names, 0, 44);
    }
    for (const HistoryScreen::Row& row : history->rows) {
        // Rows keep their position and height in the list; only the width changes.
        a->Place(&row.node->Transform(), row.node->Transform().AnchoredPosition(),
                 {LL::HistoryListWidth, row.node->Transform().SizeDelta().y});
        // Cells in a row sit half a row height down, while those of the column names sit at 0, so
        // the two calls cannot share one y.
        columns(row.node, -history->rowHeight / 2, history->rowHeight);
    }
    const float chartX = size.x / 2 - LL::PanelInset - LL::HistoryChartSize.x / 2;
    float chartY = top - LL::HistoryChartSize.y / 2;
    for (const char* chart : {"WinRateChart", "TimeChart", "ScoreChart"}) {
        a->Place(Rt(panel, std::string("HistoryFilled/") + chart), {chartX, chartY}, LL::HistoryChartSize);
        // The next chart's centre is one chart height and one gap lower.
        chartY -= LL::HistoryChartSize.y + LL::HistoryChartGap;
    }
    if (RectTransform* row = Rt(panel, "Buttons")) {
        a->Place(row, {listX, -size.y / 2 + LL::PanelInset + LL::TouchHeight / 2},
                 {LL::HistoryListWidth, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
    // Saved now, while chartSize still holds the portrait value; the callback needs it to go back.
    const Vector2 portraitChart = history->chartSize;
    // The callback keeps a plain pointer to the history screen, which therefore has to live as
    // long as the arrangement can call it.
    a->arranged = [history, portraitChart](bool landscape) {
        history->chartSize = landscape ? LL::HistoryChartSize : portraitChart;
        // A closed page only takes over the new size; repainting charts nobody sees would be
        // wasted work.
        if (history->IsOpen()) {
            history->Refresh();  // the charts are painted at the size they are shown
        }
    };
}

// Keeps the portrait table of this game against the best and shifts it by ResultTableX, which
// frees a column for the record line and the buttons.
void ArrangeResult(GameObject* window) {
    GameObject* panel = window->Find("Panel");
    if (panel == nullptr) {
        return;
    }
    const Vector2 size = LL::ResultSize;
    WindowArrangement* a = Frame(window, panel, size);
    // The figures keep their portrait table, moved left and a little closer in its rows.
    const float top = size.y / 2 - LL::ResultTableTop;
    const float dx = LL::ResultTableX;
    // Shifts a node sideways from where it is now and sets a new y, keeping its size. Since it
    // reads the current position, applying it twice to a node already moved would shift it twice.
    // Names that are not found are skipped.
    auto move = [&](const std::string& path, float y) {
        if (RectTransform* rt = Rt(panel, path)) {
            a->Place(rt, {rt->AnchoredPosition().x + dx, y}, rt->SizeDelta());
        }
    };
    for (const char* head : {"This Game", "Best", "DealCaption"}) {
        move(head, top);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = i == 0 ? "Score" : i == 1 ? "Time" : "Moves";
        // Rows follow at steps of ResultRowHeight below the headings, all raised by 20.
        const float y = top - (i + 1) * LL::ResultRowHeight + 20;
        if (RectTransform* stripe = Rt(panel, name + " Row")) {
            // The stripe is 16 lower than the row step, which leaves a gap of 16 between
            // neighbouring stripes.
            a->Place(stripe, {dx, y}, {stripe->SizeDelta().x, LL::ResultRowHeight - 16});
        }
        move(name, y);
        move("Current " + name, y);
        move("Best " + name, y);
    }
    // The record line and the buttons in the column on the right.
    a->Place(Rt(panel, "eff_HighScrore"), {LL::ResultColumnX, 40}, LL::ResultRecordSize);
    // The text lies centred in its parent and has the same size, so it follows wherever the parent
    // is placed.
    a->Place(Rt(panel, "eff_HighScrore/Record"), {0, 0}, LL::ResultRecordSize);
    if (RectTransform* row = Rt(panel, "Buttons")) {
        // ResultButtonsBottom is the distance from the panel's lower edge to the row's lower edge;
        // half the touch height leads to its centre.
        a->Place(row, {LL::ResultColumnX, -size.y / 2 + LL::ResultButtonsBottom + LL::TouchHeight / 2},
                 {LL::ResultRecordSize.x, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
}

// Splits the body into two columns: the date with the logo under it in one, the buttons in the
// other.
void ArrangeScroll(GameObject* window) {
    GameObject* panel = window->Find("Panel");
    if (panel == nullptr) {
        return;
    }
    const Vector2 size = LL::ScrollSize;
    WindowArrangement* a = Frame(window, panel, size);
    // The lower edge of the title band as Frame places it.
    const float bodyTop = size.y / 2 - 24 - L::HeaderHeight;
    const float dateY = bodyTop - LL::ScrollDateTop - LL::ScrollDateSize.y / 2;
    a->Place(Rt(panel, "Date"), {LL::ScrollDateX, dateY}, LL::ScrollDateSize);
    // Stacked from the date's centre: half the date, the gap, then half the logo.
    a->Place(
        Rt(panel, "WinLogo"),
        {LL::ScrollDateX, dateY - LL::ScrollDateSize.y / 2 - LL::ScrollLogoGap - LL::ScrollLogoSize.y / 2},
        LL::ScrollLogoSize);
    if (RectTransform* row = Rt(panel, "Buttons")) {
        // The middle between the body's top and the panel's lower edge, so the buttons are centred
        // in the body and not in the whole panel.
        a->Place(row, {LL::ScrollColumnX, (bodyTop - size.y / 2) / 2},
                 {LL::ScrollButtonsWidth, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
}

// Does not use Frame, because it works on a "Content" node with a band instead of a panel with a
// header.
void ArrangeWin(GameObject* window) {
    GameObject* content = window->Find("Content");
    if (content == nullptr) {
        return;
    }
    auto* a = window->AddComponent<WindowArrangement>();
    a->panel = &content->Transform();
    // The band and the words: what has to lie inside the safe area.
    a->landscapeSize = {LL::WinBandSize.x, LL::WinBandSize.y + 80};
    if (GameObject* band = content->Find("Band")) {
        a->Place(&band->Transform(), band->Transform().AnchoredPosition(), LL::WinBandSize);
        a->Repaint(band->GetComponent<Image>(), window_art::Header(LL::WinBandSize));
    }
}

// The dialog keeps the size L::DialogSize; beyond the frame, only its button row changes.
void ArrangeDialog(GameObject* window) {
    GameObject* panel = window->Find("Panel");
    if (panel == nullptr) {
        return;
    }
    WindowArrangement* a = Frame(window, panel, L::DialogSize);
    if (RectTransform* row = Rt(panel, "Buttons")) {
        // Place sets the centre, so the row moves up by half of what it gains in height and its
        // lower edge stays put: from 100 to 140 high, the centre rises by 20.
        a->Place(row, row->AnchoredPosition() + Vector2{0, (LL::TouchHeight - row->SizeDelta().y) / 2},
                 {row->SizeDelta().x, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
}

namespace {

// The height the text takes wrapped at that width, a little more rather than less: each paragraph's
// lines from its unwrapped width, one more for where a word does not fit, and the empty lines between.
float WrappedHeight(Text& measure, const std::string& text, float width) {
    // Takes the height of one line from a capital and a letter with a descender. This overwrites
    // the text of `measure`, so the caller has to set the real text afterwards.
    measure.SetText("Mg");
    const float line = measure.PreferredSize().y;
    float lines = 0;
    std::size_t start = 0;
    // The test includes the end of the text, so an empty text or one ending in a line break still
    // counts a last empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string paragraph = text.substr(start, end - start);
        if (paragraph.empty()) {
            lines += 1;
        } else {
            measure.SetText(paragraph);
            // At a width of 1000, a paragraph 2500 wide counts as floor(2.5) + 1 = 3 lines. The
            // width must be above zero.
            lines += std::floor(measure.PreferredSize().x / width) + 1;
        }
        // Steps over the line break; after the last paragraph it passes the end of the text and
        // stops the loop.
        start = end + 1;
    }
    // A tenth more for the spacing and one spare line: 10 lines of 30 give 330 + 30 = 360. Too
    // much only leaves blank space at the end, too little would cut off words.
    return lines * line * 1.1f + line;
}

}  // namespace

// Portrait shows the page's text as it is, while landscape gets a copy in a scrolling view. The
// copy is made once, here, so the words must be set before this call and later changes to the
// portrait text do not reach it.
void ArrangeTextPage(GameObject* window) {
    GameObject* panel = window->Find("Panel");
    GameObject* body = panel != nullptr ? panel->Find("Body") : nullptr;
    Text* words = body != nullptr ? body->GetComponent<Text>() : nullptr;
    // Covers a missing panel, body or text at once, so the code below can use all three.
    if (words == nullptr) {
        return;
    }
    const Vector2 size = LL::PageSize;
    WindowArrangement* a = Frame(window, panel, size);
    a->portraitOnly.push_back(body);
    const float buttonsY = -size.y / 2 + LL::PanelInset + LL::TouchHeight / 2;
    const float top = size.y / 2 - LL::PageBodyTop;
    const float bottom = buttonsY + LL::TouchHeight / 2 + LL::PageBodyGap;
    // The same words in a view that scrolls; it takes the drags over the text.
    GameObject* view = Node("BodyScroll", panel, {0, (top + bottom) / 2}, {LL::PageBodyWidth, top - bottom});
    view->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    // Cuts the content off at the view's edges; without it the text would run over the title and
    // the buttons.
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    RectTransform* rt = &content->Transform();
    // Anchored along the view's upper edge with the pivot at the top, so the content grows
    // downwards and starts at the first line.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    Text* text = Label(content, "Body", "", words->FontSize(), L::Ink, TextAnchor::UpperLeft, {0, 0},
                       {LL::PageBodyWidth, 10});
    const float height = WrappedHeight(*text, words->GetText(), LL::PageBodyWidth);
    // Has to follow the measuring, which leaves only the last piece it measured in this text.
    text->SetText(words->GetText());
    RectTransform& label = text->Transform();
    label.SetAnchors({0.5f, 1}, {0.5f, 1});
    label.SetPivot({0.5f, 1});
    label.SetSizeDelta({LL::PageBodyWidth, height});
    label.SetAnchoredPosition({0, 0});
    // With anchors at both sides the width is relative to the view, so 0 means exactly as wide;
    // the height is what the view can scroll through.
    rt->SetSizeDelta({0, height});
    scroll->SetContent(rt);
    a->landscapeOnly.push_back(view);
    if (RectTransform* row = Rt(panel, "Buttons")) {
        a->Place(row, {0, buttonsY}, {LL::PageBodyWidth, LL::TouchHeight});
        a->buttonRows.push_back(row);
    }
}

}  // namespace landscape_windows
