#pragma once

#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "platform/Resources.h"

// The deployment's ad configuration (the "AdsControllerSettings" asset): unit identifiers, the banner's
// place and the four switches. The controller copies them when it wakes.
struct AdsControllerSettings {
    platform::AdPosition bannerPosition = platform::AdPosition::Bottom;
    std::string openAdUnitIdAndroid;
    std::string bannerUnitIdAndroid;
    std::string interstitialUnitIdAndroid;
    std::string rewardedUnitIdAndroid;
    std::string appIdIos;
    std::string bannerUnitIdIos;
    std::string interstitialUnitIdIos;
    std::string rewardedUnitIdIos;
    bool showGUI = false;
    bool showBanner = true;
    bool showOpenAD = true;
    bool firstShowOpenAD = false;

    static std::shared_ptr<AdsControllerSettings> Load() {
        return platform::Resources::Load<AdsControllerSettings>("AdsControllerSettings");
    }
};
