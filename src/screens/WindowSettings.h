#pragma once

#include <memory>
#include <string>

#include "platform/Resources.h"

// The window templates, by template name (the "WindowsSettings" asset). Only the rules window is made
// from here; the other names stay empty until a screen uses them.
struct WindowSettings {
    std::string CenterPref, StatsPref, SettingsPref, CardBackPref, PlayBackgroundPref, ManualPref, RulePref,
        ControlPref, ScoringPref, DailyPref, TipsPref, ResultPref, ScrollPref, DialogPref, InputPref,
        CollectionPref, EarnMedalPref, MenuPref, CalendarPref, WinPref, CardFacePref;

    // Loaded once and kept; raises "Asset can't found" when the asset is not registered.
    static const WindowSettings& Get();
    // Forgets the kept asset (a test registers another).
    static void Forget();

private:
    static std::shared_ptr<WindowSettings>& Kept();
};
