#pragma once

#include <filesystem>
#include <string>

#include "persistence/ADLockData.h"

// The stored-data steps of the start-up, run by the splash screen before the table scene loads.
// Today's date comes from CalendarDate::Today.
class StartupInitializer {
public:
    // `persistentDataPath` is the application's data folder, emptied by ResetAll.
    StartupInitializer(std::string deviceUniqueIdentifier, PlayBackgrounds backgrounds,
                       std::filesystem::path persistentDataPath);

    // Loads the settings and resets the per-run state; the deal stored with the settings is dropped,
    // so the first game of every run is a new deal.
    void LoadSettings();
    // Creates "Name" from the device identifier when missing, then takes the player name from it.
    void EnsurePlayerName();
    // Creates "StartCallendarDate" one month before today when missing, then takes the start date from it.
    void EnsureCalendarStart();
    // Diagnostics: forgets every stored key and data file and starts over with fixed options (unsaved).
    void ResetAll();

private:
    std::string deviceUniqueIdentifier_;
    PlayBackgrounds backgrounds_;
    std::filesystem::path persistentDataPath_;
};
