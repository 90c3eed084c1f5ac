/*
 * Builds the list of background unlock records from the current settings, either empty of progress
 * or carrying over the ad counts of a stored record, matched by index.
 */
#include "persistence/ADLockData.h"

#include <algorithm>

ADLockData ADLockData::Fresh(const PlayBackgrounds& backgrounds) {
    ADLockData data;
    // A negative count would turn into a huge size_t, so it is held to 0.
    data.backGroundLockData.resize(static_cast<size_t>(std::max(0, backgrounds.count)));
    for (int i = 0; i < static_cast<int>(data.backGroundLockData.size()); ++i) {
        if (const auto* defaults = backgrounds.DefaultsOf(i)) {
            data.backGroundLockData[i].TakeDefaults(*defaults);
        }
    }
    return data;
}

ADLockData ADLockData::Fitted(const ADLockData& stored, const PlayBackgrounds& backgrounds) {
    const int storedCount = static_cast<int>(stored.backGroundLockData.size());
    if (storedCount == backgrounds.count) {
        ADLockData data = stored;
        for (int i = 0; i < storedCount; ++i) {
            if (const auto* defaults = backgrounds.DefaultsOf(i)) {
                data.backGroundLockData[i].TakeDefaults(*defaults);
            }
        }
        return data;
    }
    // Going from 10 backgrounds to 8 keeps the progress of indices 0 to 7; going to 12 starts 10
    // and 11 at 0.
    ADLockData data = Fresh(backgrounds);
    const int common = std::min(storedCount, static_cast<int>(data.backGroundLockData.size()));
    for (int i = 0; i < common; ++i) {
        data.backGroundLockData[i].TakeProgress(stored.backGroundLockData[i]);
    }
    return data;
}
