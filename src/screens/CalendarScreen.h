#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "daily/CalendarStore.h"
#include "daily/MonthRecord.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/DialogChoice.h"

class AbstractCalendarView;
class AdsController;
class ContinueModeGame;
class GameFlowDispatcher;
class IHudView;
class PopUpManager;

// The daily-challenge window: one month's days, their medals, the month's medal and progress; a day is
// picked and played from here.
class CalendarScreen : public platform::Component {
public:
    static constexpr int CellCount = 42;

    AbstractCalendarView* view = nullptr;
    int firstCellOffset = 0;
    int shownMonth = 0;
    int shownYear = 0;
    CalendarStore::DayValues medalRanking{};
    std::unique_ptr<CalendarStore> store;
    std::vector<MonthRecord> months;
    bool rankingFlag = false;
    std::string editedName;
    bool isOpen = false;
    int selectedCell = -1;

    // Medal pictures by MedalKind (none, bronze, silver, gold).
    std::vector<platform::SpritePtr> medalSprites;
    // What play and back reach; the scene wires them, and any may be none.
    IHudView* hud = nullptr;
    PopUpManager* popUps = nullptr;
    GameFlowDispatcher* flow = nullptr;
    ContinueModeGame* savedGame = nullptr;
    AdsController* ads = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the window for today's month, marking a day just won first.
    void Open();
    void RefreshMonth();

    void OnPlay();
    void OnCellCick(int cell);
    void OnNextMonthClick();
    void OnPrevMonthClick();
    void BackToMenu();
    void OnRanking(bool flag);
    void OnEdit();
    void OnCollection();
    void OnTournament();

    // The six months ending with the shown one, oldest first: their medal pictures and "MMM YYYY" labels.
    std::vector<CollectionWindowScreen::Medal> CollectionMedals() const;
    // The choice under the medals.
    std::vector<DialogChoice> CollectionChoices();

private:
    // The game on the table as the window found it: picking a day rewrites these, and back puts them back.
    struct TableGame {
        bool isCalendarGame = false;
        std::array<std::string, 2> calendarData;
        int day = 0, month = 0, year = 0, tryEarnPoints = 0;
        bool oneCard = false;
    };
    TableGame found;
    void LayOutDays();
    void ShowMedals();
    void ShowArrows();
    void ShowRankingPanel();
    void ShowDate(int day);
    bool IsPlayable(int day) const;
};
