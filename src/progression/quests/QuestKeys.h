#pragma once
// The custom quests' saved keys: the running cycle's state, its reward and
// experience, the counters every quest kind counts (each with its "InLoc"
// twin for the chosen street), the lists of levels already counted, and the
// once-per-cycle analytics flags.

#include "core/savedkeys/SavedKeys.h"

inline constexpr SavedKey kQuestKeyList[] = {
    {"totalNoOfAngryCustServed"},
    {"totalNoOfAngryCustServedInLoc"},
    {"totalDrinksServed"},
    {"totalDrinksServedInLoc"},
    {"uniqueLevels"},
    {"uniqueLevelsInLoc"},
    {"anyLevel"},
    {"anyLevelInLoc"},
    {"totalCustServed"},
    {"totalCustServedInLoc"},
    {"served2orMoreOrder"},
    {"served2orMoreOrderInLoc"},
    {"servedWithin3Sec"},
    {"servedWithin3SecInLoc"},
    {"uniqueLevelsWith2Stars"},
    {"uniqueLevelsWith2StarsInLoc"},
    {"uniqueLevelsWith3Stars"},
    {"uniqueLevelsWith3StarsInLoc"},
    {"noOfCustGaveTips"},
    {"noOfCustGaveTipsInLoc"},
    {"uniqueLevelsCompletedWithoutMissingCust"},
    {"uniqueLevelsCompletedWithoutMissingCustInLoc"},
    {"tipsFromAllCustUniqueLevel"},
    {"tipsFromAllCustInLocUniqueLevel"},
    {"strUniqueLevels"},
    {"strTipsFromAllCustUniqueLevel"},
    {"strUniqueLevelsCompletedWithoutMissingCust"},
    {"strUniqueLevelsWith2Stars"},
    {"strUniqueLevelsWith3Stars"},
    {"isEligibleForQuest"},
    {"isQuestStarted"},
    {"isQuestEnded"},
    {"isQuestCalloutShown"},
    {"startQuestTimer"},
    {"currentRunningQuestReward"},
    {"currentQuestXP"},
    {"questCleared1Fired"},
    {"questCleared2Fired"},
    {"questCleared3Fired"},
};
inline constexpr SavedKeyTable kQuestKeys{"CustomQuests", kQuestKeyList};
