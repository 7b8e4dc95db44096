#pragma once
// The reset of all saved data: deletes the player's game data from the
// preference store so that every saved property reads its default again.
//
// ResetAllPlayerPrefData() deletes the two fixed key tables and the progress
// keys of every feature's saved-key table (SavedKeyTables), tells the features
// that keep progress under keys of their own (onResetAllPlayerPrefData, then
// ResetPreferenceSignal on the signal hub), and runs the deletion chain for the
// keys that carry an index (per street, per level, per achievement). Each chain
// operation deletes its keys and then runs the next one, so calling any of them
// runs the rest of the chain to its end. The bounds of the indexed families are
// the lengths of the lists in memory, as the game saves them.
//
// Only the analytics context fields (ResetFlurryData) and what the subscribers
// and the missions reset do change in memory: values already loaded keep their
// values until they are read from the store again. Deleting a key that is not
// stored does nothing. Static class, main thread only.

#include <array>
#include <string_view>

#include "engine/core/Event.h"

// Fired on the signal hub (no payload) at the end of the reset; the merge event
// module deletes its saved progression when it receives it.
struct ResetPreferenceSignal {};

class UnloadGlobal {
 public:
  UnloadGlobal() = delete;

  static constexpr size_t kAllKeysCount = 628;
  static constexpr size_t kAllKeysCount1 = 197;
  // The fixed keys, deleted exactly as written, first allKeys then allKeys1.
  static const std::array<std::string_view, kAllKeysCount> allKeys;
  static const std::array<std::string_view, kAllKeysCount1> allKeys1;

  // Raised after the two tables have been deleted. Features that keep their
  // progress under keys of their own subscribe while they exist and delete
  // those keys here.
  static inline engine::Event<> onResetAllPlayerPrefData;

  // The whole reset.
  static void ResetAllPlayerPrefData();
  // "DailyQuest_SubQuestPickCount_v3" followed by 0 to 50; nothing else. The
  // daily quests call it on their own when the game data is reset.
  static void DeleteAllDailyQuestRelatedKeys();

  // The deletion chain, in order.
  static void DeleteChalRemTimeForNotiInSec();
  static void DeleteNotificationDateForChallenge();
  static void DeleteCurrentLevelOfCities();
  static void DeleteChallangeCurrentLevelOfCities();
  static void DeleteEventCurrentLevelOfCities();
  static void DeleteStarsAchievedPerLevel();
  static void DeleteEventStarsAchievedPerLevel();
  static void DeleteChallangeStarsAchievedPerLevel();
  static void DeleteIsCityDataLoadedFromCloud();
  static void DeleteCloudSaveList();
  static void DeleteCityDetails();
  static void DeleteChallengeCityDetails();
  static void DeleteChallangedtimerEnd();
  static void DeleteLFiredUnlock();
  static void DeleteLFiredEnable();
  static void DeleteLFiredCompleted();
  static void DeleteChallTotCoins();
  static void DeleteChallTotGems();
  static void DeleteDailyBonus();
  static void DeleteChallangeTimer();
  static void DeleteLevelBonusIndex();
  // No key: the analytics context fields back to their start values, and the
  // text language back to "English" (which writes its saved key).
  static void ResetFlurryData();
  static void DeleteBundleVersionAfterReset();
  // No key of its own: the missions are reset.
  static void DeleteMissions();
  static void DeleteAchievements();
  static void DeleteUpgradeLevel();
  static void DeleteObject();
  static void DeleteOnClickParticipate2();
  static void ResetCityDataDownloaded();
  // The last operation; "IsAgreementPopUpShown" is the last key deleted.
  static void DeleteGPAchievements();

  // Drops the handlers of onResetAllPlayerPrefData.
  static void ResetForTests();
};
