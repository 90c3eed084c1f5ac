#pragma once

#include <string_view>

#include "platform/Component.h"

class CardItemsDeck;
class HUDController;
class PopUpManager;
class ResultButtonIniter;

// Keyboard play on a desktop: each key does what its on-screen button does, and only while a tap could
// press that button: no window covers the table, the button is shown and enabled (not while a playback
// shows its own row, nor once the game is won) and no full-screen tap catcher is up; the draw keys, as a
// tap on the stock, also wait while a catcher lies over the table. Escape stays the back key (the
// window's own handling) everywhere.
//   Ctrl+Z, Backspace  undo          H  hint               Space, D  draw from the stock
//   N  the game menu                 A  auto-complete (when offered)
//   F1  the manual                   F11, Alt+Enter  full screen
//   Enter  the default choice of the dialog on top (the deal-number window's OK)
class KeyboardShortcuts : public platform::Component {
public:
    HUDController* hud = nullptr;
    PopUpManager* popUps = nullptr;
    CardItemsDeck* deck = nullptr;

    void Update() override;
    // No window or dialog is open over the table.
    bool TableInFront() const;
    // A tap on the HUD button of that name would press it now.
    bool CanPress(std::string_view button) const;
    // A tap on the table would reach its cards: no tap catcher is up.
    bool TableTakesTaps() const;
    // The button Enter presses: the first choice of the dialog (or the deal-number window) on top of the
    // windows; none when neither is on top.
    ResultButtonIniter* DefaultChoice() const;
};
