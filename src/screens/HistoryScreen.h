#pragma once

#include <vector>

#include "persistence/GameHistory.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform
class IHistoryCharts;

// The history page of the statistics window: the last games of one mode as a list, and three charts made
// from the same rows. It replaces the statistics page while it shows.
class HistoryScreen : public platform::Component {
public:
    struct Row {
        platform::GameObject* node = nullptr;
        platform::Text* date = nullptr;
        platform::Text* deal = nullptr;
        platform::Text* result = nullptr;
        platform::Text* score = nullptr;
        platform::Text* time = nullptr;
    };
    static constexpr int ModeCount = 6;

    platform::GameObject* statsPage = nullptr;
    platform::GameObject* historyPage = nullptr;
    // Shown instead of the list and the charts when the mode has no games.
    platform::GameObject* emptyState = nullptr;
    platform::GameObject* filled = nullptr;
    std::vector<Row> rows;
    platform::RectTransform* listContent = nullptr;
    float rowHeight = 44;
    std::vector<platform::Image*> tabs;
    platform::Color tabColor{0.36f, 0.42f, 0.49f, 1};
    platform::Color selectedTabColor{0.15f, 0.55f, 0.3f, 1};
    platform::Text* summary = nullptr;
    platform::Image* winRateChart = nullptr;
    platform::Image* timeChart = nullptr;
    platform::Image* scoreChart = nullptr;
    platform::Vector2 chartSize{940, 210};
    IHistoryCharts* charts = nullptr;

    int mode = 0;
    // What the page shows now (read by tests).
    const HistoryPage& Page() const { return page_; }

    // Shows the page, at the mode of the current settings.
    void Open();
    // Back to the statistics page.
    void Close();
    // The page shows in place of the statistics page.
    bool IsOpen() const;
    void SelectMode(int value);
    void Refresh();

private:
    HistoryPage page_;
};
