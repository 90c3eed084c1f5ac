#pragma once

namespace platform {
class GameObject;
}

// Registers the window assets ("WindowsSettings", "AdsControllerSettings", "RateUsSettings") with their
// designer values and the window templates ("ChoiceButton", "ResultLineView", "RuleWindow", "ManualWindow",
// "DialogWindow"). Safe to call again.
void RegisterWindowsContent();

// Builds the scene object "PopUpWindow": its own canvas over the table with the pop-up manager, the
// window stack, the back key, the statistics, dialog, win and result windows, and the main menu.
platform::GameObject* BuildPopUpWindow();

// Builds the scene object "AdsController" with its component.
platform::GameObject* BuildAdsController();
