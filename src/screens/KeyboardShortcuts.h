#pragma once

#include "platform/Component.h"

class CardItemsDeck;
class HUDController;
class PopUpManager;
class ResultButtonIniter;

// Keyboard play on a desktop: each key does what its on-screen button does. The table's keys act only
// when no window covers the table; Escape stays the back key (the window's own handling) everywhere.
//   Ctrl+Z, Backspace  undo          H  hint               Space, D  draw from the stock
//   N  the game menu                 A  auto-complete (when offered)
//   F1  the manual                   F11, Alt+Enter  full screen
//   Enter  the default choice of the dialog on top
class KeyboardShortcuts : public platform::Component {
public:
    HUDController* hud = nullptr;
    PopUpManager* popUps = nullptr;
    CardItemsDeck* deck = nullptr;

    void Update() override;
    // No window or dialog is open over the table.
    bool TableInFront() const;
    // The button Enter presses: the first choice of the dialog on top of the windows; none when no
    // dialog is on top.
    ResultButtonIniter* DefaultChoice() const;
};
