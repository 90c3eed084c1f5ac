#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

// One day of the calendar grid.
class CellView : public platform::Component {
public:
    platform::Text* dateText = nullptr;
    platform::GameObject* haloObj = nullptr;
    // The mark of today's cell, whatever its state.
    platform::GameObject* todayObj = nullptr;
    // The won day's medal; it springs up once when the day has just been won.
    platform::GameObject* medalObj = nullptr;
    platform::Color colorDayShow{1, 1, 1, 1};
    platform::Color colorDayHide{0, 0, 0, 1};
    platform::SpritePtr boardComplete;
    platform::SpritePtr boardCurrent;
    platform::Image* background = nullptr;
    platform::Image* haloImage = nullptr;
    platform::Button* button = nullptr;
    platform::CanvasGroup* group = nullptr;
    int date = -1;
    bool isActive = false;
};

// What the calendar screen draws on; one layout, or several at once.
class AbstractCalendarView : public platform::Component {
public:
    virtual void ShowMainPanel(bool on) = 0;
    virtual void InitView() = 0;
    virtual void HideAllCells() = 0;
    virtual void CellObjSetActive(int cell, bool on) = 0;
    virtual void CellViewHideComponents(int cell) = 0;
    virtual void CellViewSetDate(int cell, int day) = 0;
    virtual void CellViewSetActiveCell(int cell, bool on) = 0;
    virtual void CellViewShowGoldMedal(int cell) = 0;
    virtual void CellViewAnimateGoldMedal(int cell) = 0;
    virtual void CellViewShowHalo(int cell, bool on) = 0;
    virtual bool CellViewIsActiveCell(int cell) = 0;
    virtual int CellViewGetDate(int cell) = 0;
    virtual void CellViewShowToday(int cell, bool on) = 0;
    virtual void ShowMonthYear(const std::string& text) = 0;
    virtual void ShowArrows(bool prev, bool next) = 0;
    virtual void ShowRankingPanel(const std::string& name, bool flag, const platform::SpritePtr& medalImage,
                                  const std::string& medalName, const std::string& progress) = 0;
    // The selected day ("January 15").
    virtual void ShowDate(const std::string& text) = 0;
};

// One arrangement of the calendar window: the grid, the title, the arrows, the ranking panel.
class CalendarLayoutView : public AbstractCalendarView {
public:
    static constexpr int CellCount = 42;
    // Where the three medal marks sit along the progress bar, as shares of the month's days.
    static constexpr float MarkShares[3] = {0.3f, 0.6f, 1.0f};

    std::vector<platform::GameObject*> cellObj;
    std::vector<CellView*> cellViews;
    platform::GameObject* calendarObj = nullptr;
    platform::Text* infoMonthYearText = nullptr;
    platform::GameObject* arrowPrev = nullptr;
    platform::GameObject* arrowNext = nullptr;
    platform::Text* rankProgressText = nullptr;
    platform::Text* rankMedalText = nullptr;
    platform::Image* rankMedalImage = nullptr;
    platform::Text* dateTimeText = nullptr;
    std::vector<platform::Image*> rankFills;
    platform::RectTransform* rectWidthFill = nullptr;
    std::vector<platform::RectTransform*> rectMedals;

    void FixedUpdate() override;

    void ShowMainPanel(bool on) override;
    void InitView() override;
    void HideAllCells() override;
    void CellObjSetActive(int cell, bool on) override;
    void CellViewHideComponents(int cell) override;
    void CellViewSetDate(int cell, int day) override;
    void CellViewSetActiveCell(int cell, bool on) override;
    void CellViewShowGoldMedal(int cell) override;
    void CellViewAnimateGoldMedal(int cell) override;
    void CellViewShowHalo(int cell, bool on) override;
    bool CellViewIsActiveCell(int cell) override;
    int CellViewGetDate(int cell) override;
    void CellViewShowToday(int cell, bool on) override;
    void ShowMonthYear(const std::string& text) override;
    void ShowArrows(bool prev, bool next) override;
    void ShowRankingPanel(const std::string& name, bool flag, const platform::SpritePtr& medalImage,
                          const std::string& medalName, const std::string& progress) override;
    void ShowDate(const std::string& text) override;

    // Places the medal marks along the bar at once (the physics step does it again).
    void PlaceMedalMarks();

private:
    CellView* Cell(int cell) const;
};

// Several layouts at once (one per orientation): every operation goes to each, the questions to the
// first. An empty collection raises "CellViewIsActiveCell error" or "CellViewGetDate error".
class ViewCollection : public AbstractCalendarView {
public:
    std::vector<AbstractCalendarView*> collection;

    void ShowMainPanel(bool on) override;
    void InitView() override;
    void HideAllCells() override;
    void CellObjSetActive(int cell, bool on) override;
    void CellViewHideComponents(int cell) override;
    void CellViewSetDate(int cell, int day) override;
    void CellViewSetActiveCell(int cell, bool on) override;
    void CellViewShowGoldMedal(int cell) override;
    void CellViewAnimateGoldMedal(int cell) override;
    void CellViewShowHalo(int cell, bool on) override;
    bool CellViewIsActiveCell(int cell) override;
    int CellViewGetDate(int cell) override;
    void CellViewShowToday(int cell, bool on) override;
    void ShowMonthYear(const std::string& text) override;
    void ShowArrows(bool prev, bool next) override;
    void ShowRankingPanel(const std::string& name, bool flag, const platform::SpritePtr& medalImage,
                          const std::string& medalName, const std::string& progress) override;
    void ShowDate(const std::string& text) override;
};
