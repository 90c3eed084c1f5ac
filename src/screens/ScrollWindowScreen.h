#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "screens/DialogChoice.h"
#include "screens/ResultLine.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform
class SolitaireStageViewHelperClass;

// The result window of a daily-challenge game: the day's date, the win logo and its buttons.
class ScrollWindowScreen : public platform::Component {
public:
    static const std::array<std::string, 12> monthNames;

    platform::RectTransform* mainWindowRT = nullptr;
    platform::GameObject* winLogoObj = nullptr;
    platform::Text* dateText = nullptr;
    std::string linePref;
    std::string buttonPref;
    platform::RectTransform* buttonsRT = nullptr;

    std::optional<ResultLine> head;
    std::vector<ResultLine> lines;
    bool scoreFlag = false;
    std::vector<DialogChoice> choices;
    bool hasHead = false;
    bool isWon = false;
    std::vector<platform::GameObject*> createdButtons;
    // The scene name of the window's first button (its way back to the calendar); empty keeps its label.
    std::string returnButtonName;
    // The table that records this month's medal after a won day; none skips it.
    SolitaireStageViewHelperClass* tableView = nullptr;

    void Init(std::optional<ResultLine> headValue, std::vector<ResultLine> linesValue, bool flag,
              std::vector<DialogChoice> choicesValue);
    void Build();
    // "MARCH 7" for the 7th of month 3; empty for a month outside 1 to 12.
    static std::string DateText(int month, int day);
};
