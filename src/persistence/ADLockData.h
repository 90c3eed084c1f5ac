#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/JsonUtility.h"

// What the image settings say of one play background: the rewarded ads that unlock it and its
// special overlay (0 = none).
struct BackGroundLockDefault {
    int needADCount = 0;
    int spId = 0;
};

// The play backgrounds as the loading of the settings needs them: how many there are and the
// defaults of each (a background past the end of `defaults` has none).
struct PlayBackgrounds {
    int count = 0;
    std::vector<BackGroundLockDefault> defaults;

    const BackGroundLockDefault* DefaultsOf(int index) const {
        return index >= 0 && index < static_cast<int>(defaults.size()) ? &defaults[index] : nullptr;
    }

    // From an image-settings object with `background` and `backGroundDefaultLockData`
    // (entries with `needADCount` and `spId`).
    template <class ImageSettingsLike>
    static PlayBackgrounds Of(const ImageSettingsLike& images) {
        PlayBackgrounds result;
        result.count = static_cast<int>(images.background.size());
        for (const auto& entry : images.backGroundDefaultLockData) {
            result.defaults.push_back({entry.needADCount, entry.spId});
        }
        return result;
    }
};

// The unlock progress of one play background.
struct ADBackGroundData {
    int playADCount = 0;
    int needADCount = 0;
    int spId = 0;

    bool IsLock() const { return playADCount < needADCount; }
    bool IsSp() const { return spId != 0; }
    int SpIndex() const { return spId - 1; }

    void AddPlayedAD() { playADCount += 1; }
    void TakeDefaults(const BackGroundLockDefault& defaults) {
        needADCount = defaults.needADCount;
        spId = defaults.spId;
    }
    void TakeProgress(const ADBackGroundData& other) { playADCount = other.playADCount; }
};
SOLITAIRE_JSON_RECORD(ADBackGroundData, playADCount, needADCount, spId)

// One entry per play background, stored under "ADLockData".
struct ADLockData {
    std::vector<ADBackGroundData> backGroundLockData;

    // One fresh entry per background, each with its defaults where there are some.
    static ADLockData Fresh(const PlayBackgrounds& backgrounds);
    // A stored record fitted to the current backgrounds: defaults re-applied, and when the number of
    // backgrounds changed, the progress of every index both know carried into a fresh record.
    static ADLockData Fitted(const ADLockData& stored, const PlayBackgrounds& backgrounds);
};
SOLITAIRE_JSON_RECORD(ADLockData, backGroundLockData)
