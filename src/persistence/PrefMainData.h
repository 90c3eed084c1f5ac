#pragma once

#include <string>

#include "platform/JsonUtility.h"

// The settings record stored under "Setting": {"settings":{...}} with the members in this order.
// The nine statistics strings are always written empty and never read; the statistics have their own key.
struct PrefMainData {
    struct RecordPref {
        bool isSoundSet = true;
        bool isStandardSet = true;
        bool isVegasSet = false;
        bool isComulativeVegasSet = false;
        bool isOneCardSet = false;
        bool isAutoTapMoveSet = true;
        bool isAutoHintSet = true;
        bool isHandSet = false;
        bool isScoreSet = true;
        bool isMoveTimeSet = true;
        bool isEffectSet = true;
        bool isAutoCompleteSet = true;
        bool isCongratsScreenSet = true;
        int visualPlayBackgroundSet = 0;
        int visualCardBacksSet = 0;
        int visualCardFacesSet = 1;
        int orientationType = 1;
        std::string data1;
        std::string data2;
        int scoreComulativeVegasOne = 0;
        int scoreComulativeVegasThree = 0;
        int countDeckTurn = 0;
        std::string moves;
        std::string topScore;
        std::string gamesPlayed;
        std::string gamesWon;
        std::string winRate;
        std::string shortestTime;
        std::string currentWinningStreak;
        std::string currentLosingStreak;
        std::string maxWinningStreak;
        int danceCurrentCounter = 0;
    };

    RecordPref settings;
};

SOLITAIRE_JSON_RECORD(PrefMainData::RecordPref, isSoundSet, isStandardSet, isVegasSet, isComulativeVegasSet,
                      isOneCardSet, isAutoTapMoveSet, isAutoHintSet, isHandSet, isScoreSet, isMoveTimeSet,
                      isEffectSet, isAutoCompleteSet, isCongratsScreenSet, visualPlayBackgroundSet,
                      visualCardBacksSet, visualCardFacesSet, orientationType, data1, data2,
                      scoreComulativeVegasOne, scoreComulativeVegasThree, countDeckTurn, moves, topScore,
                      gamesPlayed, gamesWon, winRate, shortestTime, currentWinningStreak, currentLosingStreak,
                      maxWinningStreak, danceCurrentCounter)
SOLITAIRE_JSON_RECORD(PrefMainData, settings)
