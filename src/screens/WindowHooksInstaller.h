#pragma once

// Fills the game's window hooks (control/WindowHooks.h) with the pop-up manager's windows and the ads
// controller: the win, result, daily result and dialog windows, closing, the statistics, settings and
// calendar windows, and the interstitial and rewarded ads.
void InstallWindowHooks();
