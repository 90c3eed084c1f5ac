// The daily-challenge calendar on the real "Stage" scene and store, with today fixed through the clock seam.
#include "StageFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "control/StageManager.h"
#include "control/ScoreKeeper.h"
#include "daily/CalendarStore.h"
#include "logic/CommandFactory.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "persistence/CalendarDate.h"
#include "persistence/GameSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "screens/CalendarScreen.h"
#include "screens/CalendarViews.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/PopUpManager.h"
#include "screens/UIAnimation.h"

using platform::GameObject;

namespace {

// Cells count from 0 and days from 1, so a day sits in cell firstCellOffset + day - 1; the 15th of
// a month with offset 4 is cell 18. A test calls StartOn first, opens the window, mostly with
// OpenFromMenu, and reads the cells through the small queries below.
class CalendarTest : public StageTest {
protected:
    void SetToday(CalendarDate date) {
        // The date is captured by value, as the source is called long after this function has
        // returned.
        CalendarDate::SetTodaySource([date] { return date; });
    }
    // Fixes today before the app starts, since a new installation takes its start date from it.
    void StartOn(CalendarDate today) {
        SetToday(today);
        // Copied first, because configure is then replaced by a function that calls the earlier
        // one; reading the member inside it would make it call itself.
        auto before = configure;
        configure = [before](GameSettings& s) {
            if (before) {
                before(s);
            }
            // The dance after the win window is not what these tests look at.
            s.isCongratsScreenSet = false;
        };
        StartApp();
    }
    // Relies on the global search passing over inactive objects.
    static bool Active(const std::string& name) { return GameObject::FindGlobal(name) != nullptr; }
    GameObject* Window() const { return PopUpManager::Instance()->calendarScreen; }
    CalendarScreen& Screen() const { return *Window()->GetComponent<CalendarScreen>(); }
    // The portrait layout, on screen in these tests.
    CalendarLayoutView& Layout() const {
        return *Window()->Find("PortraitLayout")->GetComponent<CalendarLayoutView>();
    }
    CellView& Cell(int i) const { return *Layout().cellViews.at(i); }
    // Needs full opacity and touch both, so a cell halfway through a fade does not count as shown.
    bool Shown(int i) const { return Cell(i).group->Alpha() == 1.0f && Cell(i).group->BlocksRaycasts(); }
    bool Playable(int i) const { return Shown(i) && Cell(i).isActive; }
    bool Halo(int i) const { return Cell(i).haloObj->ActiveSelf(); }
    bool Medal(int i) const { return Cell(i).medalObj->ActiveSelf(); }
    bool MedalPlaying(int i) const {
        for (UIAnimation* a : UIAnimation::GetAnimationsById(Cell(i).medalObj, "MedalPop")) {
            if (a->IsPlaying()) {
                return true;
            }
        }
        return false;
    }
    std::string Title() const { return Layout().infoMonthYearText->GetText(); }
    // Lists the cells in rising order, so comparing with a single index also proves that no second
    // cell has the halo.
    std::vector<int> HaloCells() const {
        std::vector<int> cells;
        for (int i = 0; i < CalendarLayoutView::CellCount; ++i) {
            if (Halo(i)) {
                cells.push_back(i);
            }
        }
        return cells;
    }

    // From the main menu, as a player opens it.
    void OpenFromMenu() {
        // The menu is asked for by this flag and gets two frames to appear before its button is
        // pressed.
        Settings().isMenu = true;
        harness->Step(2);
        Press("DailyButton");
        // A failed assertion leaves only this helper; the calling test runs on from there.
        ASSERT_TRUE(harness->StepUntil([&] { return Window()->ActiveSelf(); }, 60));
        harness->Step(2);
    }
    void CloseCalendar() {
        Press("CalendarBackButton");
        ASSERT_TRUE(harness->StepUntil([&] { return !Window()->ActiveSelf(); }, 60));
    }

    // Plays the dealt daily game to its end: the stored solution until the table completes itself, then
    // the auto-complete button, the win window, and the daily result window.
    void WinTheDealtGame() {
        StageManager& m = Manager();
        WaitSettled();
        // A player's first action starts the game (and with it the auto-complete check).
        TapStock();
        // Takes the draw back, so that the table is the fresh deal again and the stored solution
        // fits from its first command.
        Press("UndoButton");
        WaitSettled();
        // The commands depend on the one-card setting as well as on the solution, so both come
        // from the game in progress.
        auto commands = m.commandFactory->CreateSolutionCommands(m.gameLogic->solution, Settings().isOneCardSet);
        std::size_t played = 0;
        // Ends early once the rest can complete itself. If the commands run out before that, the
        // wait for the button below fails.
        while (!m.gameLogic->CanAutoComplete() && played < commands.size()) {
            m.history.Execute(commands[played++], true);
            WaitSettled();
        }
        ASSERT_TRUE(harness->StepUntil([&] { return Active("AutoCompleteButton"); }, 200));
        Press("AutoCompleteButton");
        ASSERT_TRUE(harness->StepUntil([&] { return m.scoreKeeper->isWon; }, 5000));
        ASSERT_TRUE(harness->StepUntil([&] { return Active("ReturnToCalendarButton"); }, 2000));
    }
    // Reads the raw stored number: 1 for won, 0 for written but not won, -1 when the key is
    // missing. Keys count days from 0, so the 9th is asked for as 8.
    int StoredValue(int day, int month, int year) const {
        return platform::PlayerPrefs::GetInt(CalendarStore::DayValueKey(day - 1, month, year), -1);
    }
};

// January 15 less one month crosses the year: the start is December 15, 2026, and that date bounds
// both the previous arrow and the playable cells.
TEST_F(CalendarTest, ANewInstallationPlaysFromAMonthBackToTodayAndThePreviousArrowStopsThere) {
    StartOn({2027, 1, 15});
    ASSERT_EQ(Settings().startYear, 2026);
    ASSERT_EQ(Settings().startMonth, 12);
    ASSERT_EQ(Settings().startDay, 15);
    OpenFromMenu();
    EXPECT_EQ(Title(), "JANUARY 2027");
    // The 1st of January 2027 is a Friday: the fifth column, Monday first.
    EXPECT_EQ(Screen().firstCellOffset, 4);
    for (int c = 0; c < CalendarLayoutView::CellCount; ++c) {
        // Cell 4 is day 1, cell 18 is day 15 and cell 34 is day 31; cells 0 to 3 give days below 1
        // and stay hidden, as do those from 35 on.
        const int day = c - 4 + 1;
        EXPECT_EQ(Shown(c), day >= 1 && day <= 31) << "cell " << c;
        EXPECT_EQ(Playable(c), day >= 1 && day <= 15) << "cell " << c;
        EXPECT_EQ(Cell(c).todayObj->ActiveSelf(), day == 15) << "cell " << c;
    }
    EXPECT_EQ(HaloCells(), std::vector<int>{18}) << "the latest unwon day, today";
    EXPECT_EQ(Layout().dateTimeText->GetText(), "January 15");
    EXPECT_TRUE(Active("PrevMonthButton"));
    EXPECT_FALSE(Active("NextMonthButton")) << "today's month is the last";

    Press("PrevMonthButton");
    harness->Step(2);
    EXPECT_EQ(Title(), "DECEMBER 2026");
    EXPECT_EQ(Screen().firstCellOffset, 1);  // a Tuesday
    for (int day = 1; day <= 31; ++day) {
        // All of December is in the past, so the start day alone limits play: cell 15, the 15th,
        // is the first.
        EXPECT_EQ(Playable(1 + day - 1), day >= 15) << "December " << day;
    }
    EXPECT_FALSE(Active("PrevMonthButton")) << "the start month is the first";
    EXPECT_TRUE(Active("NextMonthButton"));
    Press("NextMonthButton");
    harness->Step(2);
    EXPECT_EQ(Title(), "JANUARY 2027");
}

// The 1st is a Sunday, the seventh column, so the offset is 6 and day 31 lands in cell 6 + 30 =
// 36.
TEST_F(CalendarTest, AMonthOfThirtyOneDaysFromASundayFillsCellsSixToThirtySixAndItsFirstOpeningWritesItsDays) {
    StartOn({2026, 3, 20});
    ASSERT_FALSE(CalendarStore(Settings()).HasMonth(3, 2026));
    OpenFromMenu();
    EXPECT_EQ(Title(), "MARCH 2026");
    for (int c = 0; c < CalendarLayoutView::CellCount; ++c) {
        EXPECT_EQ(Shown(c), c >= 6 && c <= 36) << "cell " << c;
    }
    EXPECT_EQ(Cell(6).date, 1);
    EXPECT_EQ(Cell(36).date, 31);
    for (int day = 1; day <= 31; ++day) {
        // Zero and not the -1 of a missing key shows that opening the month stored its days.
        EXPECT_EQ(StoredValue(day, 3, 2026), 0) << "March " << day << " is written, not won";
    }
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(CalendarStore::DayValueKey(0, 4, 2026))) << "April is not shown";
}

TEST_F(CalendarTest, TheRankingPanelShowsTheMonthsMedalFromItsWonDays) {
    StartOn({2026, 3, 31});
    struct Case {
        int won;
        const char* medal;
    };
    // The thresholds are 10, 20 and 28 days.
    for (const Case& c : {Case{0, "NONE"}, Case{9, "NONE"}, Case{10, "BRONZE"}, Case{19, "BRONZE"},
                          Case{20, "SILVER"}, Case{27, "SILVER"}, Case{28, "GOLD"}, Case{31, "GOLD"}}) {
        // The pairs 9 and 10, 19 and 20, 27 and 28 lie on the two sides of each threshold. Values
        // start at zero each time, so no count carries over.
        CalendarStore::DayValues values{};
        for (int d = 0; d < c.won; ++d) {
            values[d] = 1;
        }
        // Written while the window is closed: the panel shows the stored days as of the window's
        // opening, which is why each case opens and closes it.
        CalendarStore(Settings()).SetDayValues(3, 2026, values);
        OpenFromMenu();
        EXPECT_EQ(Layout().rankMedalText->GetText(), c.medal) << c.won << " days";
        EXPECT_EQ(Layout().rankProgressText->GetText(), std::to_string(c.won) + "/31");
        EXPECT_FLOAT_EQ(Layout().rankFills[0]->FillAmount(), c.won / 31.0f);
        CloseCalendar();
    }
}

TEST_F(CalendarTest, AMonthWithEveryPlayableDayWonPreselectsNoneAndPlayStartsNothing) {
    StartOn({2027, 1, 15});
    CalendarStore::DayValues values{};
    // Days 1 to 15 are the playable ones; the later days stay unwon, yet must not be preselected,
    // as they lie ahead.
    for (int d = 0; d < 15; ++d) {
        values[d] = 1;
    }
    CalendarStore(Settings()).SetDayValues(1, 2027, values);
    Settings().cellCurrentDay = 0;  // no day of this month was picked
    // Kept to prove afterwards that Play dealt nothing.
    const auto cards = LogicCards();
    OpenFromMenu();
    EXPECT_TRUE(HaloCells().empty());
    for (int day = 1; day <= 15; ++day) {
        EXPECT_TRUE(Medal(4 + day - 1)) << "January " << day;
        // The medal springs up for a day won just now, not for one found won in the store.
        EXPECT_FALSE(MedalPlaying(4 + day - 1));
    }
    Press("CalendarPlayButton");
    harness->Step(5);
    EXPECT_TRUE(Window()->ActiveSelf()) << "nothing to play: the calendar stays";
    EXPECT_FALSE(Settings().isCalendarGame);
    EXPECT_EQ(LogicCards(), cards);
}

TEST_F(CalendarTest, WinningADayMarksItAnimatesItsMedalOnceAndAReplayChangesNothing) {
    StartOn({2027, 1, 15});
    OpenFromMenu();
    Press("Cell12");  // the 9th
    harness->Step(2);
    EXPECT_EQ(HaloCells(), std::vector<int>{12});
    // Picking the cell already puts the day's deal into the settings, before Play is pressed. It
    // is copied here to compare the replay with.
    const std::array<std::string, 2> deal = Settings().calendarData;
    EXPECT_EQ(deal, CalendarStore(Settings()).GetDeal(9, 1, 2027));
    Press("CalendarPlayButton");
    ASSERT_TRUE(harness->StepUntil([&] { return !Window()->ActiveSelf(); }, 60));
    WaitSettled();
    EXPECT_TRUE(Settings().isCalendarGame);
    // The second string is the solution; the number of its moves is compared, not the moves
    // themselves.
    EXPECT_EQ(Manager().gameLogic->solution.size(), DealParser::ParseSolution(deal[1]).size());

    WinTheDealtGame();
    EXPECT_EQ(StoredValue(9, 1, 2027), 1);
    Press("ReturnToCalendarButton");
    ASSERT_TRUE(harness->StepUntil([&] { return Window()->ActiveSelf(); }, 120));
    harness->Step(2);
    EXPECT_TRUE(Medal(12));
    EXPECT_TRUE(MedalPlaying(12)) << "the day just won springs up";
    EXPECT_FALSE(MedalPlaying(11));
    EXPECT_EQ(Layout().rankProgressText->GetText(), "1/31");
    EXPECT_EQ(HaloCells(), std::vector<int>{18}) << "today is the latest day still to win";

    CloseCalendar();
    OpenFromMenu();
    EXPECT_TRUE(Medal(12)) << "still won at the next opening";
    EXPECT_FALSE(MedalPlaying(12)) << "and not animated again";

    // The won day can be played again; winning it again changes neither the day nor the month.
    Press("Cell12");
    Press("CalendarPlayButton");
    ASSERT_TRUE(harness->StepUntil([&] { return !Window()->ActiveSelf(); }, 60));
    EXPECT_EQ(Settings().calendarData, deal);
    WinTheDealtGame();
    Press("ReturnToCalendarButton");
    ASSERT_TRUE(harness->StepUntil([&] { return Window()->ActiveSelf(); }, 120));
    EXPECT_EQ(StoredValue(9, 1, 2027), 1);
    EXPECT_EQ(CalendarStore(Settings()).GetMonthRecord(1, 2027).points, 1);
}

TEST_F(CalendarTest, TheHudMenusDailyChallengeLeavesTheGameForTheCalendar) {
    // The app starts in a game here, so the calendar is reached through the HUD's menu and not
    // through the main menu.
    StartOn({2027, 1, 15});
    Press("NewButton");
    ASSERT_TRUE(harness->StepUntil([&] { return Active("MenuRow0"); }, 120));
    Press("MenuRow0");  // "Daily Challenge"
    ASSERT_TRUE(harness->StepUntil([&] { return Window()->ActiveSelf(); }, 120));
    EXPECT_EQ(Title(), "JANUARY 2027");
}

TEST_F(CalendarTest, TheMedalCollectionShowsTheSixMonthsEndingWithTheShownOne) {
    StartOn({2027, 1, 15});
    CalendarStore::DayValues gold{};
    gold.fill(1);
    CalendarStore(Settings()).SetDayValues(11, 2026, gold);
    OpenFromMenu();
    Press("MedalsButton");
    GameObject* window = PopUpManager::Instance()->collectionScreen;
    ASSERT_TRUE(harness->StepUntil([&] { return window->ActiveSelf(); }, 60));
    auto& collection = *window->GetComponent<CollectionWindowScreen>();
    const std::vector<std::string> labels{"AUG 2026", "SEP 2026", "OCT 2026", "NOV 2026", "DEC 2026", "JAN 2027"};
    // Index 3 is November 2026 and gets sprite 3, the gold one; the other months have no wins and
    // get sprite 0.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(collection.monthText[i]->GetText(), labels[i]);
        EXPECT_EQ(collection.medalImage[i]->GetSprite(), Screen().medalSprites[i == 3 ? 3 : 0]) << labels[i];
    }
    Press("Return to Callendar");
    ASSERT_TRUE(harness->StepUntil([&] { return !window->ActiveSelf(); }, 60));
    EXPECT_TRUE(Window()->ActiveSelf()) << "back on the calendar";
    // A second opening keeps one button.
    Press("MedalsButton");
    ASSERT_TRUE(harness->StepUntil([&] { return window->ActiveSelf(); }, 60));
    EXPECT_EQ(collection.createdButtons.size(), 1u);
}

// Needs no stage. A month may have one digit or two, but not three, the year needs four, and the
// day must exist: February 29 passes in 2024 and fails in 2023.
TEST(CalendarDateParse, ReadsADayAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        bool ok;
        CalendarDate date;
    };
    for (const Case& c : {Case{"2027-01-15", true, {2027, 1, 15}}, Case{"2024-2-29", true, {2024, 2, 29}},
                          Case{"2023-02-29", false, {}}, Case{"2027-13-01", false, {}}, Case{"2027-01-00", false, {}},
                          Case{"27-01-15", false, {}}, Case{"2027/01/15", false, {}}, Case{"2027-01-15x", false, {}},
                          Case{"", false, {}}, Case{"2027-001-15", false, {}}}) {
        const auto parsed = CalendarDate::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.date) << c.text;
        }
    }
}

}  // namespace

namespace {

// Back from the calendar never leaves the player at an empty table: after a daily game that ended, or
// one left through the HUD's choice, there is a game to play under the calendar.
TEST_F(CalendarTest, BackFromTheCalendarAfterADailyGameLeavesAGameOnTheTable) {
    StartOn({2027, 1, 15});
    OpenFromMenu();
    Press("CalendarPlayButton");  // today, preselected
    ASSERT_TRUE(harness->StepUntil([&] { return !Window()->ActiveSelf(); }, 60));
    WinTheDealtGame();
    Press("ReturnToCalendarButton");
    ASSERT_TRUE(harness->StepUntil([&] { return Window()->ActiveSelf(); }, 120));
    CloseCalendar();
    WaitSettled();
    EXPECT_EQ(ViewCards().size(), 52u);
    EXPECT_TRUE(Differences().empty());
    EXPECT_FALSE(Manager().gameLogic->IsWon()) << "a game to play, not the one just won";
    EXPECT_FALSE(Settings().isCalendarGame);
}

// Picking a day and going back leaves the ordinary game on the table as it was: neither its deal nor its
// kind is the picked day's, whether the calendar's back button or the device's back key closes it.
TEST_F(CalendarTest, PickingADayAndGoingBackLeavesTheGameOnTheTableAsItWas) {
    StartOn({2027, 1, 15});
    // Taken before a day is picked, since picking overwrites this deal in the settings.
    const std::array<std::string, 2> deal = Settings().calendarData;
    const auto cards = LogicCards();
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    const Way ways[] = {{"the back button", [&] { Press("CalendarBackButton"); }},
                        {"the back key", [&] { harness->PressBack(); }}};
    // The second round starts from what the first one restored, so the first way of closing must
    // leave a table the second can use.
    for (const Way& way : ways) {
        OpenFromMenu();
        Press("Cell10");
        harness->Step(2);
        // Makes sure the pick changed the kind of game; without it the checks below would pass
        // with nothing undone.
        ASSERT_TRUE(Settings().isCalendarGame) << way.name;
        way.close();
        ASSERT_TRUE(harness->StepUntil([&] { return !Window()->ActiveSelf(); }, 60)) << way.name;
        EXPECT_FALSE(Settings().isCalendarGame) << way.name;
        EXPECT_EQ(Settings().calendarData, deal) << way.name;
        EXPECT_EQ(LogicCards(), cards) << way.name;
    }
}

}  // namespace
