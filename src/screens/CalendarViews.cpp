/*
 * Turns the calendar screen's calls into changes of texts, pictures and visibility.
 * CalendarLayoutView collects the CellView of each grid object in InitView, which has to run
 * before the cell calls have an effect; those look the cell up through Cell and do nothing when it
 * is absent. A cell is reset with CellViewHideComponents first and then given its date, state and
 * medal, since the reset wipes all three. ViewCollection passes the same calls on to several views
 * and lets the first one answer questions.
 */
#include "screens/CalendarViews.h"

#include <stdexcept>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/UIAnimation.h"

namespace {
constexpr platform::Color kGreyDate{0.5f, 0.5f, 0.5f, 1};
// Playing and stopping must use the same id, or a running pop would survive the reset of its cell.
constexpr const char* kMedalPop = "MedalPop";

// Accepts a missing node, and skips SetActive when the node already has the wanted state.
void SetShown(platform::GameObject* node, bool on) {
    if (node != nullptr && node->ActiveSelf() != on) {
        node->SetActive(on);
    }
}

// Hides by transparency and by refusing input, while the object itself stays active.
void SetGroup(platform::CanvasGroup* group, bool on) {
    if (group != nullptr) {
        group->SetAlpha(on ? 1.0f : 0.0f);
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

// "p/d" gives p / d; anything else 0.
float ShareOf(const std::string& progress) {
    const auto slash = progress.find('/');
    if (slash == std::string::npos) {
        return 0;
    }
    try {
        // "12/31" gives about 0.39. Text that is not a number makes stof throw, which ends in 0
        // below, and zero days give 0 instead of a division by zero.
        const float points = std::stof(progress.substr(0, slash));
        const float days = std::stof(progress.substr(slash + 1));
        return days > 0 ? points / days : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

// Null stands both for an index outside the grid and for a grid object without a CellView, so
// callers need only one check.
CellView* CalendarLayoutView::Cell(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(cellViews.size())) {
        return nullptr;
    }
    return cellViews[cell];
}

void CalendarLayoutView::FixedUpdate() {
    // Repeated on each physics step, so the marks follow the bar when its width changes.
    PlaceMedalMarks();
}

void CalendarLayoutView::PlaceMedalMarks() {
    if (rectWidthFill == nullptr) {
        return;
    }
    const float width = rectWidthFill->SizeDelta().x;
    for (std::size_t i = 0; i < rectMedals.size() && i < 3; ++i) {
        if (rectMedals[i] != nullptr) {
            // Positions count from the middle of the bar: at a width of 400 the marks land at -80,
            // 40 and 200, the last one on the right end.
            rectMedals[i]->SetAnchoredPosition({width * MarkShares[i] - width / 2, 0});
        }
    }
}

void CalendarLayoutView::ShowMainPanel(bool on) {
    SetShown(calendarObj, on);
}

void CalendarLayoutView::InitView() {
    cellViews.clear();
    for (platform::GameObject* cell : cellObj) {
        // A missing object or component still adds a null entry, which keeps the indexes of
        // cellViews equal to those of cellObj.
        cellViews.push_back(cell != nullptr ? cell->GetComponent<CellView>() : nullptr);
    }
    for (int i = 0; i < static_cast<int>(cellViews.size()); ++i) {
        CellViewHideComponents(i);
    }
}

// Only the groups change here: a hidden cell keeps its date and isActive until it is reset or set
// again.
void CalendarLayoutView::HideAllCells() {
    for (int i = 0; i < static_cast<int>(cellObj.size()); ++i) {
        CellObjSetActive(i, false);
    }
}

void CalendarLayoutView::CellObjSetActive(int cell, bool on) {
    if (CellView* c = Cell(cell)) {
        SetGroup(c->group, on);
    }
}

// Brings a cell back to a blank state whatever it showed before. The date text is shown again
// because a medal hides it, and a date of -1 means that the cell holds no day.
void CalendarLayoutView::CellViewHideComponents(int cell) {
    CellView* c = Cell(cell);
    if (c == nullptr) {
        return;
    }
    if (c->background != nullptr) {
        c->background->SetSprite(c->boardCurrent);
    }
    if (c->dateText != nullptr) {
        c->dateText->SetColor(kGreyDate);
        SetShown(&c->dateText->Owner(), true);
    }
    SetShown(c->haloObj, false);
    SetShown(c->todayObj, false);
    if (c->medalObj != nullptr) {
        // The pop is stopped before the scale is set back; otherwise it could go on changing the
        // scale, and a pop cut off midway would leave the medal at the wrong size.
        UIAnimation::StopAllById(c->medalObj, kMedalPop);
        c->medalObj->Transform().SetLocalScale({1, 1, 1});
        SetShown(c->medalObj, false);
    }
    c->isActive = false;
    c->date = -1;
    if (c->button != nullptr) {
        c->button->SetInteractable(false);
    }
}

void CalendarLayoutView::CellViewSetDate(int cell, int day) {
    if (CellView* c = Cell(cell)) {
        c->date = day;
        if (c->dateText != nullptr) {
            c->dateText->SetText(std::to_string(day));
        }
    }
}

// Keeps the button, the text colour and isActive in step. CalendarScreen reads isActive back to
// decide whether a day may be picked, so the three should change together.
void CalendarLayoutView::CellViewSetActiveCell(int cell, bool on) {
    if (CellView* c = Cell(cell)) {
        if (c->button != nullptr) {
            c->button->SetInteractable(on);
        }
        if (c->dateText != nullptr) {
            c->dateText->SetColor(on ? c->colorDayShow : c->colorDayHide);
        }
        c->isActive = on;
    }
}

// The medal takes the place of the date. isActive is left alone, so a won day can still be picked.
void CalendarLayoutView::CellViewShowGoldMedal(int cell) {
    if (CellView* c = Cell(cell)) {
        if (c->dateText != nullptr) {
            SetShown(&c->dateText->Owner(), false);
        }
        if (c->background != nullptr) {
            c->background->SetSprite(c->boardComplete);
        }
        SetShown(c->medalObj, true);
    }
}

void CalendarLayoutView::CellViewAnimateGoldMedal(int cell) {
    // The medal is made visible first, so that the pop plays on an active object.
    CellViewShowGoldMedal(cell);
    CellView* c = Cell(cell);
    if (c != nullptr && c->medalObj != nullptr) {
        UIAnimation::PlayAllById(c->medalObj, kMedalPop);
    }
}

void CalendarLayoutView::CellViewShowHalo(int cell, bool on) {
    if (CellView* c = Cell(cell)) {
        SetShown(c->haloObj, on);
    }
}

bool CalendarLayoutView::CellViewIsActiveCell(int cell) {
    CellView* c = Cell(cell);
    return c != nullptr && c->isActive;
}

// Gives -1 for a cell that does not exist, the same value as for a cell without a day.
int CalendarLayoutView::CellViewGetDate(int cell) {
    CellView* c = Cell(cell);
    return c != nullptr ? c->date : -1;
}

void CalendarLayoutView::CellViewShowToday(int cell, bool on) {
    if (CellView* c = Cell(cell)) {
        SetShown(c->todayObj, on);
    }
}

void CalendarLayoutView::ShowMonthYear(const std::string& text) {
    if (infoMonthYearText != nullptr) {
        infoMonthYearText->SetText(text);
    }
}

void CalendarLayoutView::ShowArrows(bool prev, bool next) {
    SetShown(arrowPrev, prev);
    SetShown(arrowNext, next);
}

// This layout does not use the name or the flag. Without a medal picture the image keeps the one
// it had.
void CalendarLayoutView::ShowRankingPanel(const std::string& /*name*/, bool /*flag*/,
                                          const platform::SpritePtr& medalImage, const std::string& medalName,
                                          const std::string& progress) {
    if (rankProgressText != nullptr) {
        rankProgressText->SetText(progress);
    }
    if (rankMedalText != nullptr) {
        rankMedalText->SetText(medalName);
    }
    if (rankMedalImage != nullptr && medalImage) {
        rankMedalImage->SetSprite(medalImage);
    }
    // The fill is read back from the progress text, so the "points/days" form matters here:
    // "15/30" fills half the bar, between the marks at 0.3 and 0.6.
    const float share = ShareOf(progress);
    for (platform::Image* fill : rankFills) {
        if (fill != nullptr) {
            fill->SetFillAmount(share);
        }
    }
}

void CalendarLayoutView::ShowDate(const std::string& text) {
    if (dateTimeText != nullptr) {
        dateTimeText->SetText(text);
    }
}

// The collection.

void ViewCollection::ShowMainPanel(bool on) {
    // The entries are called without a null check, here and in the other forwarding methods, so
    // the list must hold real views only.
    for (auto* v : collection) v->ShowMainPanel(on);
}
void ViewCollection::InitView() {
    for (auto* v : collection) v->InitView();
}
void ViewCollection::HideAllCells() {
    for (auto* v : collection) v->HideAllCells();
}
void ViewCollection::CellObjSetActive(int cell, bool on) {
    for (auto* v : collection) v->CellObjSetActive(cell, on);
}
void ViewCollection::CellViewHideComponents(int cell) {
    for (auto* v : collection) v->CellViewHideComponents(cell);
}
void ViewCollection::CellViewSetDate(int cell, int day) {
    for (auto* v : collection) v->CellViewSetDate(cell, day);
}
void ViewCollection::CellViewSetActiveCell(int cell, bool on) {
    for (auto* v : collection) v->CellViewSetActiveCell(cell, on);
}
void ViewCollection::CellViewShowGoldMedal(int cell) {
    for (auto* v : collection) v->CellViewShowGoldMedal(cell);
}
void ViewCollection::CellViewAnimateGoldMedal(int cell) {
    for (auto* v : collection) v->CellViewAnimateGoldMedal(cell);
}
void ViewCollection::CellViewShowHalo(int cell, bool on) {
    for (auto* v : collection) v->CellViewShowHalo(cell, on);
}
// Cell states are sent to all the views alike, so the first can answer for the rest. With no view
// there is no answer to give, hence the exception.
bool ViewCollection::CellViewIsActiveCell(int cell) {
    if (collection.empty()) {
        throw std::logic_error("CellViewIsActiveCell error");
    }
    return collection.front()->CellViewIsActiveCell(cell);
}
int ViewCollection::CellViewGetDate(int cell) {
    if (collection.empty()) {
        throw std::logic_error("CellViewGetDate error");
    }
    return collection.front()->CellViewGetDate(cell);
}
void ViewCollection::CellViewShowToday(int cell, bool on) {
    for (auto* v : collection) v->CellViewShowToday(cell, on);
}
void ViewCollection::ShowMonthYear(const std::string& text) {
    for (auto* v : collection) v->ShowMonthYear(text);
}
void ViewCollection::ShowArrows(bool prev, bool next) {
    for (auto* v : collection) v->ShowArrows(prev, next);
}
void ViewCollection::ShowRankingPanel(const std::string& name, bool flag, const platform::SpritePtr& medalImage,
                                      const std::string& medalName, const std::string& progress) {
    for (auto* v : collection) v->ShowRankingPanel(name, flag, medalImage, medalName, progress);
}
void ViewCollection::ShowDate(const std::string& text) {
    for (auto* v : collection) v->ShowDate(text);
}
