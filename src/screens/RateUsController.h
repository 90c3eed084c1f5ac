#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

// What the rate-us prompt remembers between launches.
struct StoredData {
    int gameLaunchTimes = 0;
    int lastShowedDay = 0;  // day of the month, 1..31; 0 before the first prompt
    bool userAccessNextShow = true;

    static constexpr const char* launchKey = "launchCount";
    static constexpr const char* lastShowedKey = "lastShowedDay";
    static constexpr const char* userAccessKey = "userAccess";

    // Reads each key that exists.
    void Load();
    void Save() const;
};

// The deployment's store identifier (the "RateUsSettings" asset).
struct RateUsSettings {
    std::string appStoreId;
};

// From the third launch on, at most every other day of the month, asks the player to review the game.
class RateUsController : public platform::Component {
public:
    static constexpr const char* StorePagePrefix = "market://details?id=";

    // The application's store identifier (a deployment setting).
    std::string appStoreId;
    StoredData data;
    // When set, the prompt is checked once per launch as soon as this holds (the saved game is restored).
    std::function<bool()> restoreFinished;

    // The component in the scene, or a new object "RateUsController" with one.
    static RateUsController* instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Once per launch, when the saved game has been restored.
    void CheckRatePopUp();
    void PopUpReviewApp(bool ask);
    std::string StorePageUrl() const { return StorePagePrefix + appStoreId; }

private:
    static RateUsController* _instance;
    platform::Routine StartRoutineBody();
    void OpenStorePage();
};
