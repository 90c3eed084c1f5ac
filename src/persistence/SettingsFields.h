#pragma once

#include <type_traits>

#include "persistence/OrientationType.h"

// The settings kept under "Setting", in their stored order (the order is part of the stored text). The
// GameSettings members, the stored record PrefMainData::RecordPref and the store's copies both ways are
// all made from this one list, so a new stored setting is one line here.
//
// SETTING(type, member, stored, fallback, firstStart)
//     GameSettings::member, kept under the name `stored`. `fallback` is the value of a new settings object
//     and of a record that lacks the member. firstStart Reset: a first start sets the fallback; Kept: a
//     first start keeps the asset's value.
// DEAL_LINE(index, stored)
//     line `index` of GameSettings::calendarData, the deal on the table; empty after a first start.
// EMPTY(stored)
//     a text always written empty and never read: the statistics have their own key.
#define SOLITAIRE_STORED_SETTINGS(SETTING, DEAL_LINE, EMPTY)                                    \
    SETTING(bool, isSoundSet, isSoundSet, true, Reset)                                          \
    SETTING(bool, isStandardSet, isStandardSet, true, Reset)                                    \
    SETTING(bool, isVegasSet, isVegasSet, false, Reset)                                         \
    SETTING(bool, isCumulativeVegasSet, isComulativeVegasSet, false, Reset)                     \
    SETTING(bool, isOneCardSet, isOneCardSet, false, Reset)                                     \
    SETTING(bool, isAutoTapMoveSet, isAutoTapMoveSet, true, Reset)                              \
    SETTING(bool, isAutoHintSet, isAutoHintSet, true, Reset)                                    \
    SETTING(bool, isHandSet, isHandSet, false, Reset)                                           \
    SETTING(bool, isScoreSet, isScoreSet, true, Reset)                                          \
    SETTING(bool, isMoveTimeSet, isMoveTimeSet, true, Reset)                                    \
    SETTING(bool, isEffectSet, isEffectSet, true, Reset)                                        \
    SETTING(bool, isAutoCompleteSet, isAutoCompleteSet, true, Kept)                             \
    SETTING(bool, isCongratsScreenSet, isCongratsScreenSet, true, Reset)                        \
    SETTING(int, visualPlayBackgroundSet, visualPlayBackgroundSet, 0, Reset)                    \
    SETTING(int, visualCardBacksSet, visualCardBacksSet, 0, Reset)                              \
    SETTING(int, visualCardFacesSet, visualCardFacesSet, 1, Reset)                              \
    SETTING(OrientationType, orientationType, orientationType, OrientationType::Portrait, Kept) \
    DEAL_LINE(0, data1)                                                                         \
    DEAL_LINE(1, data2)                                                                         \
    SETTING(int, scoreComulativeVegasOne, scoreComulativeVegasOne, 0, Reset)                    \
    SETTING(int, scoreComulativeVegasThree, scoreComulativeVegasThree, 0, Reset)                \
    SETTING(int, countDeckTurn, countDeckTurn, 0, Kept)                                         \
    EMPTY(moves)                                                                                \
    EMPTY(topScore)                                                                             \
    EMPTY(gamesPlayed)                                                                          \
    EMPTY(gamesWon)                                                                             \
    EMPTY(winRate)                                                                              \
    EMPTY(shortestTime)                                                                         \
    EMPTY(currentWinningStreak)                                                                 \
    EMPTY(currentLosingStreak)                                                                  \
    EMPTY(maxWinningStreak)                                                                     \
    SETTING(int, danceCurrentCounter, danceCurrentCounter, 0, Reset)                            \
    SETTING(bool, isWinnableIndicatorSet, isWinnableIndicatorSet, true, Reset)

// How a setting's value is kept: as itself, or an enum as its number.
namespace stored_settings {

enum class FirstStart { Reset, Kept };

template <class T>
struct StoredType {
    using type = T;
};
template <>
struct StoredType<OrientationType> {
    using type = int;
};
template <class T>
using StoredAs = typename StoredType<T>::type;

template <class T>
T ToStored(const T& value) {
    return value;
}
inline int ToStored(OrientationType value) {
    return static_cast<int>(value);
}

template <class T>
void FromStored(const T& stored, T& member) {
    member = stored;
}
// A number the program has no orientation for keeps the one in use.
inline void FromStored(int stored, OrientationType& member) {
    if (stored >= 0 && stored <= 2) {
        member = static_cast<OrientationType>(stored);
    }
}

template <FirstStart When, class T>
void ApplyFirstStart(T& member, const std::type_identity_t<T>& fallback) {
    if constexpr (When == FirstStart::Reset) {
        member = fallback;
    }
}

}  // namespace stored_settings
