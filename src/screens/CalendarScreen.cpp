/*
 * Works out which days of a month can be played, tells the view what to draw in each cell and
 * passes the picked day to the game through GameSettings. Open notes the game on the table,
 * credits a day just won and calls RefreshMonth, which the month arrows use too; it reads the
 * store again and redraws cells, medals, arrows and ranking in that order. The settings are shared
 * state: ShowMedals and OnCellCick write the pick there, OnPlay starts it, and OnDisable puts the
 * earlier game back unless play has cleared isOpen.
 */
#include "screens/CalendarScreen.h"

#include <cctype>

#include "ads/AdsController.h"
#include "control/GameFlowDispatcher.h"
#include "control/IHudView.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/CalendarDate.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Log.h"
#include "screens/CalendarViews.h"
#include "screens/PopUpManager.h"

namespace {

std::string Upper(std::string text) {
    for (char& c : text) {
        // toupper is undefined for negative values, which a plain char can hold, so the character
        // goes through unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Monday 0 .. Sunday 6, from a month-offset table that counts from Sunday.
int WeekdayMondayFirst(int year, int month, int day) {
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day shifts only the dates after
    // it. For 1 January 2024, y is 2023 and the sum is 2023 + 505 - 20 + 5 + 0 + 1 = 2514, which
    // leaves 1, a Monday.
    int y = month < 3 ? year - 1 : year;
    const int sundayFirst = (y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day) % 7;
    // Adding 6 instead of taking 1 away keeps Sunday from going negative: 0 becomes 6, and
    // Monday's 1 becomes 0.
    return (sundayFirst + 6) % 7;
}

const char* MedalName(MedalKind medal) {
    switch (medal) {
        case MedalKind::Bronze:
            return "BRONZE";
        case MedalKind::Silver:
            return "SILVER";
        case MedalKind::Gold:
            return "GOLD";
        case MedalKind::None:
        default:
            return "NONE";
    }
}

CalendarDate StartDate() {
    const GameSettings& s = GameSettings::Instance();
    return CalendarDate{s.startYear, s.startMonth, s.startDay};
}

}  // namespace

void CalendarScreen::OnEnable() {
    Open();
}

void CalendarScreen::Open() {
    GameSettings& s = GameSettings::Instance();
    isOpen = true;
    if (view == nullptr) {
        platform::Log::Error("CalendarScreen: no view to draw on");
        return;
    }
    view->ShowMainPanel(true);
    // Copied before anything below runs, because RefreshMonth ends up in ShowMedals, which may
    // already write another day into the settings.
    found = TableGame{s.isCalendarGame,   s.calendarData,          s.calendarGameDay,     s.calendarGameMonth,
                      s.calendarGameYear, s.calendarTryEarnPoints, s.calendarIsOneCardSet};
    store = std::make_unique<CalendarStore>(s);
    view->InitView();
    firstCellOffset = 0;
    const CalendarDate today = CalendarDate::Today();
    shownMonth = today.month;
    shownYear = today.year;
    // The month and day are checked before they serve as indexes. The win has to be stored before
    // RefreshMonth reads the month, or the new medal would not be drawn.
    if (s.isCalendarGame && s.isGameWon && s.calendarGameMonth >= 1 && s.calendarGameMonth <= 12 &&
        s.calendarGameDay >= 1 && s.calendarGameDay <= CalendarStore::MaxDays) {
        CalendarStore::DayValues values = store->GetDayValues(s.calendarGameMonth, s.calendarGameYear);
        // A day that already has a value keeps it, so winning it again changes nothing.
        if (values[s.calendarGameDay - 1] == 0) {
            values[s.calendarGameDay - 1] = s.calendarTryEarnPoints;
            store->SetDayValues(s.calendarGameMonth, s.calendarGameYear, values);
        }
    }
    RefreshMonth();
    PrefsStore::Save();
}

void CalendarScreen::RefreshMonth() {
    if (view == nullptr || !store) {
        return;
    }
    // A month without a record is stored as all zeros, so it exists from its first showing on.
    if (store->HasMonth(shownMonth, shownYear)) {
        medalRanking = store->GetDayValues(shownMonth, shownYear);
    } else {
        medalRanking.fill(0);
        store->SetDayValues(shownMonth, shownYear, medalRanking);
    }
    months = store->GetAllMonths();
    view->HideAllCells();
    view->ShowMonthYear(Upper(store->monthNames[shownMonth - 1]) + " " + std::to_string(shownYear));
    // Must come before ShowMedals, which relies on the firstCellOffset and the active cells set
    // here.
    LayOutDays();
    ShowMedals();
    ShowArrows();
    rankingFlag = true;
    ShowRankingPanel();
}

bool CalendarScreen::IsPlayable(int day) const {
    const CalendarDate date{shownYear, shownMonth, day};
    const CalendarDate start = StartDate();
    const CalendarDate today = CalendarDate::Today();
    // Both ends count: with a start of 10 March and today 12 March, days 10, 11 and 12 can be
    // played. Today and the start day pass on their own, whatever the order of the two.
    return date == start || (date > start && date < today) || date == today;
}

void CalendarScreen::LayOutDays() {
    // The grid starts on Monday. If the 1st is a Wednesday the offset is 2, so day 1 goes to cell
    // 2 and day 31 to cell 32. The largest offset, 6, puts day 31 in cell 36, within the 42 cells.
    firstCellOffset = WeekdayMondayFirst(shownYear, shownMonth, 1);
    const CalendarDate today = CalendarDate::Today();
    const int days = CalendarDate::DaysInMonth(shownMonth, shownYear);
    for (int d = 1; d <= days; ++d) {
        const int c = firstCellOffset + d - 1;
        view->CellObjSetActive(c, true);
        // The reset comes first because it also wipes the date and the active state that the next
        // calls set.
        view->CellViewHideComponents(c);
        view->CellViewSetDate(c, d);
        view->CellViewSetActiveCell(c, IsPlayable(d));
        view->CellViewShowToday(c, today == CalendarDate{shownYear, shownMonth, d});
    }
}

void CalendarScreen::ShowMedals() {
    GameSettings& s = GameSettings::Instance();
    for (int c = 0; c < CellCount; ++c) {
        view->CellViewShowHalo(c, false);
    }
    const int days = CalendarDate::DaysInMonth(shownMonth, shownYear);
    int unwon = -1;
    for (int a = 0; a < days; ++a) {
        const int c = firstCellOffset + a;
        const int v = medalRanking[a];
        const bool won = v == 1 || v == 2;
        if (view->CellViewIsActiveCell(c)) {
            if (v == 0) {
                // Overwritten on each hit, so the latest playable day without a win is the one
                // left selected.
                unwon = a;
            }
            if (won) {
                view->CellViewShowGoldMedal(c);
            }
        }
        // The day just won gets its animation here, and the marks are then cleared so that a later
        // redraw of the month does not play it again.
        if (a + 1 == s.calendarGameDay && shownMonth == s.calendarGameMonth && shownYear == s.calendarGameYear &&
            s.isGameWon) {
            if (won) {
                view->CellViewAnimateGoldMedal(c);
            }
            s.calendarGameDay = 0;
            s.calendarGameMonth = 0;
            s.calendarGameYear = 0;
            s.isGameWon = false;
        }
    }
    // Done after the loop because the loop compares each day with calendarGameDay, which is
    // rewritten here. Only the date is chosen; the deal is fetched by OnCellCick, which OnPlay
    // calls.
    if (unwon >= 0) {
        const int c = firstCellOffset + unwon;
        view->CellViewShowHalo(c, true);
        s.cellCurrentDay = c;
        s.calendarGameDay = unwon + 1;
        s.calendarGameMonth = shownMonth;
        s.calendarGameYear = shownYear;
        selectedCell = c;
        ShowDate(unwon + 1);
    }
}

void CalendarScreen::ShowArrows() {
    const CalendarDate start = StartDate();
    const CalendarDate today = CalendarDate::Today();
    const CalendarDate shown{shownYear, shownMonth, 1};
    // Whole months are compared through their first days. With a start of 15 March, March itself
    // gets no back arrow, while April does.
    const bool prev = shown > CalendarDate{start.year, start.month, 1};
    const bool next = shown < CalendarDate{today.year, today.month, 1};
    view->ShowArrows(prev, next);
}

void CalendarScreen::ShowRankingPanel() {
    const MonthSummary summary = store->GetMonthSummary(shownMonth, shownYear, months);
    const auto index = static_cast<std::size_t>(summary.medal);
    // The medal kind is the index into medalSprites, so the list must keep that order; a kind
    // beyond its end gives no picture.
    platform::SpritePtr image = index < medalSprites.size() ? medalSprites[index] : nullptr;
    view->ShowRankingPanel(GameSettings::Instance().playerName, rankingFlag, image, MedalName(summary.medal),
                           std::to_string(summary.points) + "/" + std::to_string(summary.days));
}

void CalendarScreen::ShowDate(int day) {
    const int days = CalendarDate::DaysInMonth(shownMonth, shownYear);
    // A day past the end of the month is shown as its last day, such as 31 as 30 in April.
    if (day > days) {
        day = days;
    }
    view->ShowDate(store->monthNames[shownMonth - 1] + " " + std::to_string(day));
}

void CalendarScreen::OnCellCick(int cell) {
    // Inactive cells are refused here, which keeps days outside the playable range from being
    // picked.
    if (view == nullptr || !store || !view->CellViewIsActiveCell(cell)) {
        return;
    }
    GameSettings& s = GameSettings::Instance();
    if (selectedCell >= 0) {
        view->CellViewShowHalo(selectedCell, false);
    }
    view->CellViewShowHalo(cell, true);
    selectedCell = cell;
    if (popUps != nullptr) {
        popUps->PlayEffect("Creack");
    }
    const int d = view->CellViewGetDate(cell);
    s.cellCurrentDay = cell;
    s.calendarData = store->GetDeal(d, shownMonth, shownYear);
    s.isCalendarGame = true;
    s.calendarGameDay = d;
    s.calendarGameMonth = shownMonth;
    s.calendarGameYear = shownYear;
    // Open writes this value into the day's record after a win, and ShowMedals counts 1 as won.
    s.calendarTryEarnPoints = 1;
    s.calendarIsOneCardSet = s.isOneCardSet;
    ShowDate(d);
}

void CalendarScreen::OnPlay() {
    // With every day won and none picked there is no day to play: a game started now would take
    // whatever deal was last kept and mark a day it is not.
    if (view == nullptr || !view->CellViewIsActiveCell(GameSettings::Instance().cellCurrentDay)) {
        platform::Log::Info("Calendar: no day is selected; pick a day to play");
        return;
    }
    // Cleared before the pop-up closes, so that OnDisable does not put the earlier game back over
    // the picked day.
    isOpen = false;
    if (hud != nullptr) {
        hud->VisibleLayout(true);
    }
    if (popUps != nullptr) {
        popUps->Close();
    }
    if (savedGame != nullptr) {
        savedGame->ClearAllDataCard(true);
    }
    // Picks the cell again because a day preselected by ShowMedals has no deal in the settings
    // yet. This must happen before the flow starts the game.
    OnCellCick(GameSettings::Instance().cellCurrentDay);
    if (ads != nullptr) {
        ads->ShowRewardBasedVideo();
    }
    if (flow != nullptr) {
        flow->FromCalendarToGame();
    }
}

// The range is not checked here; ShowArrows limits it by hiding the arrow at the current month.
// December 2024 rolls over to January 2025.
void CalendarScreen::OnNextMonthClick() {
    if (++shownMonth > 12) {
        shownMonth = 1;
        ++shownYear;
    }
    RefreshMonth();
}

void CalendarScreen::OnPrevMonthClick() {
    if (--shownMonth < 1) {
        shownMonth = 12;
        --shownYear;
    }
    RefreshMonth();
}

void CalendarScreen::OnDisable() {
    // Closed without play (its back button or the device's back key): the day picked here is not the
    // game on the table.
    if (isOpen) {
        GameSettings& s = GameSettings::Instance();
        s.isCalendarGame = found.isCalendarGame;
        s.calendarData = found.calendarData;
        s.calendarGameDay = found.day;
        s.calendarGameMonth = found.month;
        s.calendarGameYear = found.year;
        s.calendarTryEarnPoints = found.tryEarnPoints;
        s.calendarIsOneCardSet = found.oneCard;
    }
    isOpen = false;
}

void CalendarScreen::BackToMenu() {
    StageManager* manager = flow != nullptr ? flow->stageManager : nullptr;
    // A daily game that was won is over: going back to it would leave the player at a finished table.
    const bool ended = manager != nullptr && manager->gameLogic && manager->gameLogic->IsWon();
    if (hud != nullptr) {
        hud->VisibleLayout(true);
    }
    if (popUps != nullptr) {
        popUps->Close();
    }
    // A won game implies that flow is set, so it needs no check. The settings are cleared after
    // Close, since OnDisable may write the found values back.
    if (ended) {
        GameSettings& s = GameSettings::Instance();
        s.isCalendarGame = false;
        s.calendarData = {};
        flow->FromManagerToNewGame();
    }
}

void CalendarScreen::OnRanking(bool flag) {
    rankingFlag = flag;
    if (view != nullptr && store) {
        ShowRankingPanel();
    }
}

void CalendarScreen::OnEdit() {
    editedName = GameSettings::Instance().playerName;
}

std::vector<CollectionWindowScreen::Medal> CalendarScreen::CollectionMedals() const {
    // A reader of its own makes this independent of the store that Open creates.
    CalendarStore reader(GameSettings::Instance());
    std::vector<CollectionWindowScreen::Medal> medals;
    int month = shownMonth;
    int year = shownYear;
    // Five steps back and then forward again: with March 2024 shown, the list starts at "OCT 2023"
    // and its sixth entry is "MAR 2024".
    for (int i = 0; i < 5; ++i) {
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
    for (int i = 0; i < CollectionWindowScreen::MedalCount; ++i) {
        const MedalKind medal = reader.GetMonthRecord(month, year).medal;
        const auto index = static_cast<std::size_t>(medal);
        platform::SpritePtr image = index < medalSprites.size() ? medalSprites[index] : nullptr;
        medals.emplace_back(image, Upper(reader.monthNames[month - 1].substr(0, 3)) + " " + std::to_string(year));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return medals;
}

std::vector<DialogChoice> CalendarScreen::CollectionChoices() {
    std::vector<DialogChoice> choices;
    // The action holds a plain pointer to this screen, so the screen must outlive the buttons made
    // from the choice.
    choices.emplace_back("Return to Callendar", 1, [this] {
        if (popUps != nullptr) {
            popUps->Close();
        }
    });
    return choices;
}

void CalendarScreen::OnCollection() {
    if (popUps != nullptr) {
        popUps->ShowCollection("MEDALS", CollectionMedals(), CollectionChoices());
    }
}

void CalendarScreen::OnTournament() {
    OnCollection();
}
